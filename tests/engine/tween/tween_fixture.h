#pragma once
// A runtime with one object and helpers to run frames and record callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace tweentest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline eng::RuntimeOptions ManualClockOptions() {
    eng::RuntimeOptions options;
    options.clock = eng::Clock::Manual(0);
    return options;
}

class TweenFixture : public ::testing::Test {
protected:
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) rt.Step(dt);
    }
    float X() const { return obj.transform().localPosition().x; }
    // A callback that appends `what` to the event list.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }

    eng::Runtime rt{ManualClockOptions()};
    eng::GameObject& obj = rt.CreateObject("A");
    std::vector<std::string> events;
};

} // namespace tweentest

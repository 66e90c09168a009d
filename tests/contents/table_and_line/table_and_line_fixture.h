#pragma once
// Helpers shared by the tests of the gap table (15_2) and the number-line segment (15_3).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "contents/contents_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "shell/progress_keys.h"

namespace tablelinetest {

using contentstest::ContentsScene;

// Levels 1 to 3 of the content stored as cleared, so that every level can be started.
inline void OpenAllLevels(ContentsScene& scene, int content) {
    for (int level = 1; level <= 3; ++level) scene.SetPref(sansu::LevelClearedKey(15, content, level), 1);
    scene.SetPref(sansu::ContentClearedKey(15, content), 1);
}

// Types a number digit by digit on the level's keypad.
inline void TypeNumber(ContentsScene& scene, int number) {
    for (char digit : std::to_string(number)) scene.PressKey(digit - '0');
}

// The clips played since the mark, without the press clicks.
inline std::vector<std::string> SpokenSinceMark(ContentsScene& scene) {
    std::vector<std::string> clips;
    for (const auto& clip : scene.SoundsSinceMark())
        if (clip != "Raw/click2") clips.push_back(clip);
    return clips;
}

inline eng::Text& TextOf(eng::GameObject& object) { return *object.GetComponent<eng::Text>(); }

inline bool SamePlace(eng::Vec3 a, eng::Vec3 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

} // namespace tablelinetest

#pragma once
// Helpers for the clock scenes: the hands' angles read off the screen, the time they show,
// and opening every level of a clock content.
#include <cmath>
#include <string>

#include "contents/contents_fixture.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "shell/progress_keys.h"

namespace clocktest {

// The hand's angle as the screen shows it, in [0, 360).
inline float Angle(const eng::GameObject& hand) { return hand.transform().localRotationZ(); }

// The smaller of the two ways round between two angles, 0 to 180 degrees.
inline float Gap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

// The minute the minute hand points at (angle 360 - 6m).
inline int MinuteShown(float minuteAngle) {
    return static_cast<int>(std::lround((360.0f - minuteAngle) / 6.0f)) % 60;
}
// The hour the hour hand points at or has passed (angle 360 - 30h - m/2), 1 to 12.
inline int HourShown(float hourAngle) {
    const float turned = std::fmod(360.0f - hourAngle + 360.0f, 360.0f); // 0 to 360 clockwise from twelve
    const int hour = static_cast<int>(std::floor(turned / 30.0f + 0.001f)) % 12;
    return hour == 0 ? 12 : hour;
}

// Level 1 and level 2 cleared, so that every level of the content starts.
inline void OpenAllLevels(contentstest::ContentsScene& scene, int content) {
    scene.SetPref(sansu::LevelClearedKey(9, content, 1), 1);
    scene.SetPref(sansu::LevelClearedKey(9, content, 2), 1);
    scene.SetPref(sansu::ContentClearedKey(9, content), 1);
}

} // namespace clocktest

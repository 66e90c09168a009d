#pragma once
// The modes of "Menu9_2ContentsScene", reading the clock: whole hours, then minutes in
// steps of five, then any minute (twelve o'clock is never asked); and their button
// classes.
#include "contents/clock_size/clock_reading_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu9_2ContentsSceneEasyMode final : public CClockReadingMode {
public:
    CMenu9_2ContentsSceneEasyMode() : CClockReadingMode(ModeLevel::Easy, {.hourHi = 11}) {}
};

class CMenu9_2ContentsSceneEasyModeButton final : public CModeButton<CMenu9_2ContentsSceneEasyModeButton> {
public:
    CMenu9_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu9_2ContentsSceneNomalMode final : public CClockReadingMode {
public:
    CMenu9_2ContentsSceneNomalMode()
        : CClockReadingMode(ModeLevel::Nomal, {.hourHi = 11, .minuteStep = 5, .minuteStepsHi = 10}) {}
};

class CMenu9_2ContentsSceneNomalModeButton final : public CModeButton<CMenu9_2ContentsSceneNomalModeButton> {
public:
    CMenu9_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu9_2ContentsSceneDifficultMode final : public CClockReadingMode {
public:
    CMenu9_2ContentsSceneDifficultMode()
        : CClockReadingMode(ModeLevel::Difficult, {.hourHi = 11, .minuteStep = 1, .minuteStepsHi = 59}) {}
};

class CMenu9_2ContentsSceneDifficultModeButton final : public CModeButton<CMenu9_2ContentsSceneDifficultModeButton> {
public:
    CMenu9_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

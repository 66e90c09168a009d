/*
 * The three levels run on the same two base classes and differ by constructor data alone. A mode
 * hands CClockSettingMode its level and a settings record; the button of that level hands
 * CClockSettingButton the same ModeLevel, and the two must stay in step. The records use
 * designated initialisers, so a setting left out keeps the default of its struct, and those
 * written must follow its declaration order.
 */
#pragma once
// The modes of "Menu9_3ContentsScene", setting the clock: whole hours, then minutes in
// steps of five, then any minute; and their button classes.
#include "contents/clock_size/clock_setting_button.h"
#include "contents/clock_size/clock_setting_mode.h"

namespace sansu {

class CMenu9_3ContentsSceneEasyMode final : public CClockSettingMode {
public:
    CMenu9_3ContentsSceneEasyMode()
        : CClockSettingMode(ModeLevel::Easy, {.question = {.hourHi = 12},
                                              .heldMinuteStepFrames = 6,
                                              .hintMinuteAtTwelve = true,
                                              .destroyKillsHoldTimer = false}) {}
};

// The class passes itself as the template argument, so each button has a base class of its own.
class CMenu9_3ContentsSceneEasyModeButton final : public CClockSettingButton<CMenu9_3ContentsSceneEasyModeButton> {
public:
    CMenu9_3ContentsSceneEasyModeButton() : CClockSettingButton(ModeLevel::Easy) {}
};

class CMenu9_3ContentsSceneNomalMode final : public CClockSettingMode {
public:
    // Eleven steps of 5 come to 55, the last multiple of five before the full hour; a twelfth
    // would make 60.
    CMenu9_3ContentsSceneNomalMode()
        : CClockSettingMode(ModeLevel::Nomal, {.question = {.hourHi = 12, .minuteStep = 5, .minuteStepsHi = 11},
                                               .heldMinuteStepFrames = 4}) {}
};

class CMenu9_3ContentsSceneNomalModeButton final : public CClockSettingButton<CMenu9_3ContentsSceneNomalModeButton> {
public:
    CMenu9_3ContentsSceneNomalModeButton() : CClockSettingButton(ModeLevel::Nomal) {}
};

class CMenu9_3ContentsSceneDifficultMode final : public CClockSettingMode {
public:
    CMenu9_3ContentsSceneDifficultMode()
        : CClockSettingMode(ModeLevel::Difficult, {.question = {.hourHi = 12, .minuteStep = 1, .minuteStepsHi = 59},
                                                   .heldMinuteStepFrames = 4}) {}
};

class CMenu9_3ContentsSceneDifficultModeButton final
    : public CClockSettingButton<CMenu9_3ContentsSceneDifficultModeButton> {
public:
    CMenu9_3ContentsSceneDifficultModeButton() : CClockSettingButton(ModeLevel::Difficult) {}
};

} // namespace sansu

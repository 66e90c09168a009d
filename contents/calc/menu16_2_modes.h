#pragma once
// The modes of "Menu16_2ContentsScene" (100までの ひきざん), subtracting tens: 30..50 -
// 10..40, 60..90 - 10..80 and 100..120 - 30..90 (the third typed with the three-digit entry
// that rejects a number past 199); every difference is 10 to 90. With their button classes.
#include "contents/calc/tens_calculation_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu16_2ContentsSceneEasyMode final : public CTensCalculationMode {
public:
    CMenu16_2ContentsSceneEasyMode() : CTensCalculationMode(ModeLevel::Easy, kTensSubtraction1) {}
};

class CMenu16_2ContentsSceneEasyModeButton final : public CModeButton<CMenu16_2ContentsSceneEasyModeButton> {
public:
    CMenu16_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu16_2ContentsSceneNomalMode final : public CTensCalculationMode {
public:
    CMenu16_2ContentsSceneNomalMode() : CTensCalculationMode(ModeLevel::Nomal, kTensSubtraction2) {}
};

class CMenu16_2ContentsSceneNomalModeButton final : public CModeButton<CMenu16_2ContentsSceneNomalModeButton> {
public:
    CMenu16_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu16_2ContentsSceneDifficultMode final : public CTensCalculationMode {
public:
    CMenu16_2ContentsSceneDifficultMode() : CTensCalculationMode(ModeLevel::Difficult, kTensSubtraction3) {}
};

class CMenu16_2ContentsSceneDifficultModeButton final : public CModeButton<CMenu16_2ContentsSceneDifficultModeButton> {
public:
    CMenu16_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

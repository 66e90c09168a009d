#pragma once
// The modes of "Menu16_1ContentsScene" (100までの たしざん), adding tens: 10..40 + 10..40
// (sums to 50), 30..80 + 10..60 (sums to 90) and 60..90 + 10..60 (sums 100 to 120, typed
// with the three-digit entry that rejects a number past 199), and their button classes.
#include "contents/calc/tens_calculation_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu16_1ContentsSceneEasyMode final : public CTensCalculationMode {
public:
    CMenu16_1ContentsSceneEasyMode() : CTensCalculationMode(ModeLevel::Easy, kTensAddition1) {}
};

class CMenu16_1ContentsSceneEasyModeButton final : public CModeButton<CMenu16_1ContentsSceneEasyModeButton> {
public:
    CMenu16_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu16_1ContentsSceneNomalMode final : public CTensCalculationMode {
public:
    CMenu16_1ContentsSceneNomalMode() : CTensCalculationMode(ModeLevel::Nomal, kTensAddition2) {}
};

class CMenu16_1ContentsSceneNomalModeButton final : public CModeButton<CMenu16_1ContentsSceneNomalModeButton> {
public:
    CMenu16_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu16_1ContentsSceneDifficultMode final : public CTensCalculationMode {
public:
    CMenu16_1ContentsSceneDifficultMode() : CTensCalculationMode(ModeLevel::Difficult, kTensAddition3) {}
};

class CMenu16_1ContentsSceneDifficultModeButton final : public CModeButton<CMenu16_1ContentsSceneDifficultModeButton> {
public:
    CMenu16_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

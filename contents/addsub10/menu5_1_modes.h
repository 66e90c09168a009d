#pragma once
// The modes of "Menu5_1ContentsScene", one-digit addition (sums 1 to 5, then 5 to 9; counters
// from the start in Easy and Nomal, only with the hint in Difficult), and their button classes.
#include "contents/addsub10/one_digit_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu5_1ContentsSceneEasyMode final : public COneDigitMode {
public:
    CMenu5_1ContentsSceneEasyMode() : COneDigitMode(ModeLevel::Easy, {OneDigitOperation::Addition, 1, 5, true}) {}
};

class CMenu5_1ContentsSceneEasyModeButton final : public CModeButton<CMenu5_1ContentsSceneEasyModeButton> {
public:
    CMenu5_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu5_1ContentsSceneNomalMode final : public COneDigitMode {
public:
    CMenu5_1ContentsSceneNomalMode() : COneDigitMode(ModeLevel::Nomal, {OneDigitOperation::Addition, 5, 9, true}) {}
};

class CMenu5_1ContentsSceneNomalModeButton final : public CModeButton<CMenu5_1ContentsSceneNomalModeButton> {
public:
    CMenu5_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu5_1ContentsSceneDifficultMode final : public COneDigitMode {
public:
    CMenu5_1ContentsSceneDifficultMode() : COneDigitMode(ModeLevel::Difficult, {OneDigitOperation::Addition, 5, 9, false}) {}
};

class CMenu5_1ContentsSceneDifficultModeButton final : public CModeButton<CMenu5_1ContentsSceneDifficultModeButton> {
public:
    CMenu5_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

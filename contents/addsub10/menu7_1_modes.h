#pragma once
// The modes of "Menu7_1ContentsScene", one-digit subtraction (minuends 2 to 5, then 5 to 9;
// counters from the start in Easy and Nomal, only with the hint in Difficult), and their button classes.
#include "contents/addsub10/one_digit_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu7_1ContentsSceneEasyMode final : public COneDigitMode {
public:
    CMenu7_1ContentsSceneEasyMode() : COneDigitMode(ModeLevel::Easy, {OneDigitOperation::Subtraction, 2, 5, true}) {}
};

class CMenu7_1ContentsSceneEasyModeButton final : public CModeButton<CMenu7_1ContentsSceneEasyModeButton> {
public:
    CMenu7_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu7_1ContentsSceneNomalMode final : public COneDigitMode {
public:
    CMenu7_1ContentsSceneNomalMode() : COneDigitMode(ModeLevel::Nomal, {OneDigitOperation::Subtraction, 5, 9, true}) {}
};

class CMenu7_1ContentsSceneNomalModeButton final : public CModeButton<CMenu7_1ContentsSceneNomalModeButton> {
public:
    CMenu7_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu7_1ContentsSceneDifficultMode final : public COneDigitMode {
public:
    CMenu7_1ContentsSceneDifficultMode() : COneDigitMode(ModeLevel::Difficult, {OneDigitOperation::Subtraction, 5, 9, false}) {}
};

class CMenu7_1ContentsSceneDifficultModeButton final : public CModeButton<CMenu7_1ContentsSceneDifficultModeButton> {
public:
    CMenu7_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

#pragma once
// The modes of "Menu7_2ContentsScene", the missing minuend or subtrahend (minuends 1 to 5
// with the counter rows from the start; 1 to 5, then 5 to 9, with the rows only in the hint;
// Easy and Difficult may take away 0, Nomal takes away at least 1), and their button classes.
#include "contents/addsub10/missing_number_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu7_2ContentsSceneEasyMode final : public CMissingNumberMode {
public:
    CMenu7_2ContentsSceneEasyMode()
        : CMissingNumberMode(ModeLevel::Easy, {OneDigitOperation::Subtraction, 1, 5, true, 0}) {}
};

class CMenu7_2ContentsSceneEasyModeButton final
    : public CModeButton<CMenu7_2ContentsSceneEasyModeButton> {
public:
    CMenu7_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu7_2ContentsSceneNomalMode final : public CMissingNumberMode {
public:
    CMenu7_2ContentsSceneNomalMode()
        : CMissingNumberMode(ModeLevel::Nomal, {OneDigitOperation::Subtraction, 1, 5, false, 1}) {}
};

class CMenu7_2ContentsSceneNomalModeButton final
    : public CModeButton<CMenu7_2ContentsSceneNomalModeButton> {
public:
    CMenu7_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu7_2ContentsSceneDifficultMode final : public CMissingNumberMode {
public:
    CMenu7_2ContentsSceneDifficultMode()
        : CMissingNumberMode(ModeLevel::Difficult, {OneDigitOperation::Subtraction, 5, 9, false, 0}) {}
};

class CMenu7_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu7_2ContentsSceneDifficultModeButton> {
public:
    CMenu7_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

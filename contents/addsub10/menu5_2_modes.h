#pragma once
// The modes of "Menu5_2ContentsScene", the missing addend (sums 1 to 5 with the counter rows
// from the start; sums 1 to 5, then 5 to 9, with the rows only in the hint), and their
// button classes.
#include "contents/addsub10/missing_number_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu5_2ContentsSceneEasyMode final : public CMissingNumberMode {
public:
    CMenu5_2ContentsSceneEasyMode()
        : CMissingNumberMode(ModeLevel::Easy, {OneDigitOperation::Addition, 1, 5, true}) {}
};

class CMenu5_2ContentsSceneEasyModeButton final
    : public CModeButton<CMenu5_2ContentsSceneEasyModeButton> {
public:
    CMenu5_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu5_2ContentsSceneNomalMode final : public CMissingNumberMode {
public:
    CMenu5_2ContentsSceneNomalMode()
        : CMissingNumberMode(ModeLevel::Nomal, {OneDigitOperation::Addition, 1, 5, false}) {}
};

class CMenu5_2ContentsSceneNomalModeButton final
    : public CModeButton<CMenu5_2ContentsSceneNomalModeButton> {
public:
    CMenu5_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu5_2ContentsSceneDifficultMode final : public CMissingNumberMode {
public:
    CMenu5_2ContentsSceneDifficultMode()
        : CMissingNumberMode(ModeLevel::Difficult, {OneDigitOperation::Addition, 5, 9, false}) {}
};

class CMenu5_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu5_2ContentsSceneDifficultModeButton> {
public:
    CMenu5_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

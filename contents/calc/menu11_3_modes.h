#pragma once
// The modes of "Menu11_3ContentsScene", the make-ten split (8 or 9 plus 3 to 5 with the
// whole split shown; 7 to 9 plus 4 to 7 with its first part shown; 6 to 9 plus 5 to 9 with
// the split left to the hint), and their button classes.
#include "contents/calc/make_ten_split_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu11_3ContentsSceneEasyMode final : public CMakeTenSplitMode {
public:
    CMenu11_3ContentsSceneEasyMode() : CMakeTenSplitMode(ModeLevel::Easy, {8, 9, 3, 5, SplitShown::Both}) {}
};

class CMenu11_3ContentsSceneEasyModeButton final : public CModeButton<CMenu11_3ContentsSceneEasyModeButton> {
public:
    CMenu11_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu11_3ContentsSceneNomalMode final : public CMakeTenSplitMode {
public:
    CMenu11_3ContentsSceneNomalMode() : CMakeTenSplitMode(ModeLevel::Nomal, {7, 9, 4, 7, SplitShown::FirstOnly}) {}
};

class CMenu11_3ContentsSceneNomalModeButton final : public CModeButton<CMenu11_3ContentsSceneNomalModeButton> {
public:
    CMenu11_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu11_3ContentsSceneDifficultMode final : public CMakeTenSplitMode {
public:
    CMenu11_3ContentsSceneDifficultMode() : CMakeTenSplitMode(ModeLevel::Difficult, {6, 9, 5, 9, SplitShown::None}) {}
};

class CMenu11_3ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu11_3ContentsSceneDifficultModeButton> {
public:
    CMenu11_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

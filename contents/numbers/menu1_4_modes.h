#pragma once
// The modes of "Menu1_4ContentsScene", gaps in a row of five (rows from 1 to 5 counting up
// with one gap, then with two gaps; rows from 5 to 9 counting down with one gap), and
// their button classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/gap_row_mode.h"

namespace sansu {

class CMenu1_4ContentsSceneEasyMode final : public CGapRowMode {
public:
    CMenu1_4ContentsSceneEasyMode() : CGapRowMode(ModeLevel::Easy, {1, 5, +1, false}) {}
};

class CMenu1_4ContentsSceneEasyModeButton final : public CModeButton<CMenu1_4ContentsSceneEasyModeButton> {
public:
    CMenu1_4ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu1_4ContentsSceneNomalMode final : public CGapRowMode {
public:
    CMenu1_4ContentsSceneNomalMode() : CGapRowMode(ModeLevel::Nomal, {1, 5, +1, true}) {}
};

class CMenu1_4ContentsSceneNomalModeButton final : public CModeButton<CMenu1_4ContentsSceneNomalModeButton> {
public:
    CMenu1_4ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu1_4ContentsSceneDifficultMode final : public CGapRowMode {
public:
    CMenu1_4ContentsSceneDifficultMode() : CGapRowMode(ModeLevel::Difficult, {5, 9, -1, false}) {}
};

class CMenu1_4ContentsSceneDifficultModeButton final : public CModeButton<CMenu1_4ContentsSceneDifficultModeButton> {
public:
    CMenu1_4ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

#pragma once
// The modes of "Menu11_2ContentsScene", carrying addition (8 or 9 plus 2 to 5 with the
// counters shown from the start, the same with the counters only in the hint, then 6 to 9
// plus 4 to 9), and their button classes.
#include "contents/calc/carry_addition_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu11_2ContentsSceneEasyMode final : public CCarryAdditionMode {
public:
    CMenu11_2ContentsSceneEasyMode() : CCarryAdditionMode(ModeLevel::Easy, {8, 9, 2, 5, true}) {}
};

class CMenu11_2ContentsSceneEasyModeButton final : public CModeButton<CMenu11_2ContentsSceneEasyModeButton> {
public:
    CMenu11_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu11_2ContentsSceneNomalMode final : public CCarryAdditionMode {
public:
    CMenu11_2ContentsSceneNomalMode() : CCarryAdditionMode(ModeLevel::Nomal, {8, 9, 2, 5, false}) {}
};

class CMenu11_2ContentsSceneNomalModeButton final : public CModeButton<CMenu11_2ContentsSceneNomalModeButton> {
public:
    CMenu11_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu11_2ContentsSceneDifficultMode final : public CCarryAdditionMode {
public:
    CMenu11_2ContentsSceneDifficultMode() : CCarryAdditionMode(ModeLevel::Difficult, {6, 9, 4, 9, false}) {}
};

class CMenu11_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu11_2ContentsSceneDifficultModeButton> {
public:
    CMenu11_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

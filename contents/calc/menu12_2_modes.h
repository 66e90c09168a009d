#pragma once
// The modes of "Menu12_2ContentsScene", borrowing by taking the subtrahend from the ten
// (11 to 18 minus 9, 11 to 17 minus 8, 11 to 16 minus 7), and their button classes.
#include "contents/calc/borrowing_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu12_2ContentsSceneEasyMode final : public CBorrowingMode {
public:
    CMenu12_2ContentsSceneEasyMode()
        : CBorrowingMode(ModeLevel::Easy, {BorrowMethod::FromTheTen, BorrowDraw::MinuendFirst, 11, 18, 9, 9}) {}
};

class CMenu12_2ContentsSceneEasyModeButton final : public CModeButton<CMenu12_2ContentsSceneEasyModeButton> {
public:
    CMenu12_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu12_2ContentsSceneNomalMode final : public CBorrowingMode {
public:
    CMenu12_2ContentsSceneNomalMode()
        : CBorrowingMode(ModeLevel::Nomal, {BorrowMethod::FromTheTen, BorrowDraw::MinuendFirst, 11, 17, 8, 8}) {}
};

class CMenu12_2ContentsSceneNomalModeButton final : public CModeButton<CMenu12_2ContentsSceneNomalModeButton> {
public:
    CMenu12_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu12_2ContentsSceneDifficultMode final : public CBorrowingMode {
public:
    CMenu12_2ContentsSceneDifficultMode()
        : CBorrowingMode(ModeLevel::Difficult, {BorrowMethod::FromTheTen, BorrowDraw::MinuendFirst, 11, 16, 7, 7}) {}
};

class CMenu12_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu12_2ContentsSceneDifficultModeButton> {
public:
    CMenu12_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

#pragma once
// The modes of "Menu12_3ContentsScene", borrowing by taking the ones away first (11 or 12
// minus 3 or 4; then a subtrahend of 3 to 6, or 5 to 9, that never repeats, from a minuend
// whose ones are fewer), and their button classes.
#include "contents/calc/borrowing_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu12_3ContentsSceneEasyMode final : public CBorrowingMode {
public:
    CMenu12_3ContentsSceneEasyMode()
        : CBorrowingMode(ModeLevel::Easy, {.method = BorrowMethod::OnesFirst, .minuendLo = 11,
                          .minuendHi = 12, .subtrahendLo = 3, .subtrahendHi = 4}) {}
};

class CMenu12_3ContentsSceneEasyModeButton final : public CModeButton<CMenu12_3ContentsSceneEasyModeButton> {
public:
    CMenu12_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu12_3ContentsSceneNomalMode final : public CBorrowingMode {
public:
    CMenu12_3ContentsSceneNomalMode()
        : CBorrowingMode(ModeLevel::Nomal, {.method = BorrowMethod::OnesFirst, .draw = BorrowDraw::SubtrahendFirst,
                          .minuendLo = 11, .subtrahendLo = 3, .subtrahendHi = 6}) {}
};

class CMenu12_3ContentsSceneNomalModeButton final : public CModeButton<CMenu12_3ContentsSceneNomalModeButton> {
public:
    CMenu12_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu12_3ContentsSceneDifficultMode final : public CBorrowingMode {
public:
    CMenu12_3ContentsSceneDifficultMode()
        : CBorrowingMode(ModeLevel::Difficult, {.method = BorrowMethod::OnesFirst, .draw = BorrowDraw::SubtrahendFirst,
                          .minuendLo = 14, .subtrahendLo = 5, .subtrahendHi = 9}) {}
};

class CMenu12_3ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu12_3ContentsSceneDifficultModeButton> {
public:
    CMenu12_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

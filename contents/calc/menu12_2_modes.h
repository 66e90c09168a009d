/*
 * Configures three borrowing levels that differ only in their number ranges, and gives each a
 * button class with the same ModeLevel. All work is done by CBorrowingMode from the settings
 * passed in; members not named in the braces, such as the draw order, keep their defaults.
 */
#pragma once
// The modes of "Menu12_2ContentsScene", borrowing by taking the subtrahend from the ten
// (11 to 18 minus 9, 11 to 17 minus 8, 11 to 16 minus 7), and their button classes.
#include "contents/calc/borrowing_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

// Equal bounds fix the subtrahend at 9. The minuend stops at 18 because its ones must stay below 9
// for a borrow: 18 - 9 = 9, while 19 - 9 would need none.
class CMenu12_2ContentsSceneEasyMode final : public CBorrowingMode {
public:
    CMenu12_2ContentsSceneEasyMode()
        : CBorrowingMode(ModeLevel::Easy, {.method = BorrowMethod::FromTheTen, .minuendLo = 11,
                          .minuendHi = 18, .subtrahendLo = 9, .subtrahendHi = 9}) {}
};

class CMenu12_2ContentsSceneEasyModeButton final : public CModeButton<CMenu12_2ContentsSceneEasyModeButton> {
public:
    CMenu12_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

// With 8 taken away the highest minuend is 17, and the differences run from 3 to 9.
class CMenu12_2ContentsSceneNomalMode final : public CBorrowingMode {
public:
    CMenu12_2ContentsSceneNomalMode()
        : CBorrowingMode(ModeLevel::Nomal, {.method = BorrowMethod::FromTheTen, .minuendLo = 11,
                          .minuendHi = 17, .subtrahendLo = 8, .subtrahendHi = 8}) {}
};

class CMenu12_2ContentsSceneNomalModeButton final : public CModeButton<CMenu12_2ContentsSceneNomalModeButton> {
public:
    CMenu12_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

// Taking away 7 lowers the top minuend to 16, for differences from 4 to 9.
class CMenu12_2ContentsSceneDifficultMode final : public CBorrowingMode {
public:
    CMenu12_2ContentsSceneDifficultMode()
        : CBorrowingMode(ModeLevel::Difficult, {.method = BorrowMethod::FromTheTen, .minuendLo = 11,
                          .minuendHi = 16, .subtrahendLo = 7, .subtrahendHi = 7}) {}
};

class CMenu12_2ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu12_2ContentsSceneDifficultModeButton> {
public:
    CMenu12_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

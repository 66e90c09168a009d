#pragma once
// The modes of "Menu2_2ContentsScene", the n-th from a side (front and back in a row, top
// and bottom in a column, left and right in a row), and their button classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/menu2_2_ordinal_mode.h"

namespace sansu {

// The cursor's height in a row and its width in a column: while a question is open, and
// in the hint.
inline constexpr float kOrdinalRowCursorOpen = 190.0f;
inline constexpr float kOrdinalRowCursorHint = 240.0f;
inline constexpr float kOrdinalColumnCursorOpen = 300.0f;
inline constexpr float kOrdinalColumnCursorHint = 380.0f;

class CMenu2_2ContentsSceneEasyMode final : public COrdinalPositionMode {
public:
    CMenu2_2ContentsSceneEasyMode()
        : COrdinalPositionMode(ModeLevel::Easy, {"<color=#015E0AFF>まえ</color>から、<color=#ff0000>",
                                                 "<color=#003468FF>うしろ</color>から、<color=#ff0000>",
                                                 OrdinalAxis::Row, kOrdinalRowCursorOpen, kOrdinalRowCursorHint}) {}
};

class CMenu2_2ContentsSceneEasyModeButton final : public CModeButton<CMenu2_2ContentsSceneEasyModeButton> {
public:
    CMenu2_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu2_2ContentsSceneNomalMode final : public COrdinalPositionMode {
public:
    CMenu2_2ContentsSceneNomalMode()
        : COrdinalPositionMode(ModeLevel::Nomal, {"<color=#015E0AFF>うえ</color>から、<color=#ff0000>",
                                                  "<color=#003468FF>した</color>から、<color=#ff0000>",
                                                  OrdinalAxis::Column, kOrdinalColumnCursorOpen,
                                                  kOrdinalColumnCursorHint}) {}
};

class CMenu2_2ContentsSceneNomalModeButton final : public CModeButton<CMenu2_2ContentsSceneNomalModeButton> {
public:
    CMenu2_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu2_2ContentsSceneDifficultMode final : public COrdinalPositionMode {
public:
    CMenu2_2ContentsSceneDifficultMode()
        : COrdinalPositionMode(ModeLevel::Difficult, {"<color=#015E0AFF>ひだり</color>から、<color=#ff0000>",
                                                      "<color=#003468FF>みぎ</color>から、<color=#ff0000>",
                                                      OrdinalAxis::Row, kOrdinalRowCursorOpen, kOrdinalRowCursorHint}) {}
};

class CMenu2_2ContentsSceneDifficultModeButton final : public CModeButton<CMenu2_2ContentsSceneDifficultModeButton> {
public:
    CMenu2_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu

#pragma once
// The n-th from a side (content 2_2): five items stand in a row (or a column), the
// question asks for the n-th item counted from one side, the child taps an item (the
// selection cursor glides onto it) and checks with "KakuninButton". The first wrong check
// shows the hint: the cursor on the right item, every item labelled with its place counted
// from the asked side, and the check button, now "つぎへ", moves on. Nothing is spoken.
//
// Mode object:
//   child 0                  backdrop (scene data the mode does not touch)
//   child 1, child 0, child 0 the question text (rich text)
//   child 1, child 1         the five items "0" to "4" (item 0 at the first side: front,
//                            top, left); an item's child 1 is its label, shown in the hint
//   child 1, child 4         the selection cursor (an image the mode moves, sizes, colours)
//   child 2, child 0         "KakuninButton"; its child 0 is its text
#include <string>
#include <string_view>

#include "contents/common/answer_mode.h"
#include "engine/core/math.h"

namespace sansu {

// Along which axis the items stand: a row (the cursor moves in x, its height changes)
// or a column (it moves in y, its width changes).
enum class OrdinalAxis { Row, Column };

// What tells the levels apart.
struct OrdinalLevel {
    // The question's start when counting from the first side and from the other side:
    // the side word in its colour, "から、" and the opening tag of the red ordinal.
    std::string_view firstSideStart;
    std::string_view otherSideStart;
    OrdinalAxis axis;
    // The cursor's height (row) or width (column) while a question is open and in the hint.
    float cursorOpenSize;
    float cursorHintSize;
};

inline constexpr int kOrdinalItemCount = 5;

class COrdinalPositionMode : public CAnswerMode {
public:
    // true: counted from the first side (front, top, left); drawn anew for every question.
    bool m_bLeft = true;
    // m = n - 1, the ordinal asked minus one; -1 until the first question of the visit.
    int m_nMondaiNumber = -1;
    // The item now selected, 0 to 4.
    int m_nSelectNumber = 0;
    // The name this content gives the base's hint flag.
    bool& m_bHintShow = m_bShowHint;

    void CrateQuestion() override;
    // True iff the selected item is the answer item.
    bool CheckAnswer() override;

    // The item asked for: m counted from the first side, else 4 - m.
    int AnswerItem() const { return m_bLeft ? m_nMondaiNumber : kOrdinalItemCount - 1 - m_nMondaiNumber; }
    // The question's text, and the hint label of an item, for the current question.
    std::string QuestionText() const;
    std::string HintLabel(int item) const;
    const OrdinalLevel& Rule() const { return m_Rule; }

    std::string_view CheckButtonName() const override { return "KakuninButton"; }
    // Any other button is an item, named by its index: a tap selects it (not in the hint
    // state). A name that is no item logs one line and does nothing.
    void EnterKey(const eng::GameObject& item) override;

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    COrdinalPositionMode(ModeLevel level, OrdinalLevel rule);

    void ShowQuestion() override;
    void ShowHintAnswer() override;

    // The answer is the selected item, never a text: every check is judged; the first
    // wrong one shows the hint, and in the hint state the check button moves on.
    eng::Text* EntryText() override { return nullptr; }
    EntryState CheckedEntry() override { return EntryState::Given; }
    int WrongChecksForHint() const override { return 1; }
    bool CheckButtonMovesOnFromHint() const override { return true; }
    // No keypad and no next button: the check button stays and changes its text.
    eng::GameObject* Keypad() override { return nullptr; }
    eng::GameObject* NextButton() override { return nullptr; }

private:
    eng::GameObject* Item(int index);
    eng::GameObject* Label(int index);
    eng::GameObject* Cursor();
    // The cursor glides to the item (x in a row, y in a column) over 0.2 s.
    void MoveCursorTo(int item);
    // The cursor's size along the changing axis tweens to `extent` over 0.2 s, and it takes
    // the colour at once.
    void SetCursorLook(float extent, eng::Color color);
    void SetCheckButtonText(const char* text);
    void ShowLabels(bool shown);

    OrdinalLevel m_Rule;
};

} // namespace sansu

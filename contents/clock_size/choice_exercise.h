#pragma once
// The choice exercise of the size comparisons: figures of different sizes and one choice
// button under each ("a", "i", and in 13_1 level 3 also "u", "e"; choice i answers figure
// i). One tap answers: the result shows at once with a circle or a cross, a right first
// tap earns a star, and the next button moves on. There is no check button, no keypad
// and no third-wrong hint.
//
// Mode object: child 1.0 the figure area (its children are the family's figures), child 2
// the choice buttons in order, child 3 the <Mode>NextButton, child 4 the result image.
//
//     SetQuestion   scene lock on, scratch pad cleared, CrateQuestion(), ShowFigures(),
//                   the buttons pop in (two: "a" over 0.2 s, "i" over 0.2 s after 0.1 s;
//                   four: all over 0.2 s), the lock goes off when the last one is in;
//                   next button and result image hidden at once
//     a tap         the result picture is chosen; right: right sound and, outside the
//                   result, a star; wrong: wrong sound; then the result (ShowHint)
//     ShowHint      scene lock on, buttons out over 0.05 s, the result image in over 0.3 s
//                   after 0.1 s where the chosen button stood, the next button in over
//                   0.2 s after 0.3 s, lock off then
//
// A family gives CrateQuestion and ShowFigures, and BuildFigureTables / DropFigureTables
// / ShowResultFigures where it has them.
#include <memory>
#include <string_view>

#include "contents/common/answer_mode.h"

namespace eng { struct Sprite; }

namespace sansu {

// The choice button names, in figure order.
inline constexpr std::string_view kChoiceNames[] = {"a", "i", "u", "e"};

class CChoiceExercise : public CAnswerMode {
public:
    int m_nSelectNumber = 0; // the choice the child tapped
    std::shared_ptr<eng::Sprite> m_sprCircle; // loaded by StartMode, dropped by DestoryObject
    std::shared_ptr<eng::Sprite> m_sprCross;

    // True iff the tapped choice is the right one; also puts the circle or the cross
    // into the result image.
    bool CheckAnswer() override;
    // A tap on choice `index` (its action after the press animation).
    void Choose(int index);
    int ChoiceCount() const { return m_nChoices; }

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    // `choices`: 2 or 4 buttons.
    CChoiceExercise(ModeLevel level, int choices);

    // The family's figures of the new question (part of SetQuestion).
    virtual void ShowFigures() = 0;
    // What StartMode builds before the result pictures are loaded, and what DestoryObject
    // drops with them.
    virtual void BuildFigureTables() {}
    virtual void DropFigureTables() {}
    // What the result reveals beside the picture (13_3's area labels).
    virtual void ShowResultFigures() {}

    // The figure at a child path of the figure area ("#0"); null after one log line.
    eng::GameObject* Figure(std::string_view pathInArea);

private:
    void BuildTables() final;
    void DropTables() final;
    void ShowQuestion() final;
    void ShowHintAnswer() final;
    eng::Text* EntryText() final { return nullptr; }
    bool HandleNamedButton(eng::GameObject& button) final;
    // The buttons, the next button and the result have their own timings (above), so the
    // common keypad and next-button tweens are not used.
    eng::GameObject* Keypad() final { return nullptr; }
    eng::GameObject* NextButton() final { return nullptr; }

    eng::GameObject* ChoiceButton(int index);

    int m_nChoices;
};

} // namespace sansu

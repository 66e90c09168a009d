#pragma once
// The base of every answer mode: the mode class of one level of a level exercise, a
// component on the level's mode object ("EasyMode", "NomalMode", "DifficultMode",
// "Difficult1Mode"), which is the level's mode panel.
//
// The frame starts a level with StartMode() and calls DestoryObject() on every mode when
// the level menu comes back. In between the mode asks one question after another:
//
//     SetQuestion()   clear the scratch pad, CrateQuestion(), ShowQuestion(), keypad in,
//                     next button away, hint state off, wrong checks 0
//     a number key    EnterKey(): the one-press entry into EntryText()
//     "KakuninnButton" CheckStep(): empty entry -> wrong sound only; CheckAnswer() true ->
//                     right sound, a star (outside the hint state), the next question;
//                     else wrong sound and, at the third wrong check, ShowHint()
//     ShowHint()      ShowHintAnswer(), keypad away, the next button grows in
//     "<Mode>NextButton" SetQuestion()
//
// A family derives from this class, gives CrateQuestion, ShowQuestion and EntryText, and
// overrides the other hooks only where it deviates from the common form. Its fields are
// set once, when the mode object is made with the scene (the no-repeat memories and
// choices carry over between runs of a level within the visit); StartMode resets none.
// The presses reach the mode through its button class (see mode_button.h).
#include <span>
#include <string>
#include <string_view>

#include "contents/common/mode_level.h"
#include "engine/core/component.h"
#include "frame/exercise_mode.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace sansu {

class CAnswerMode : public eng::Component, public IExerciseMode {
public:
    // The question's numbers and state, shared by most families.
    int m_nLeftNumber = 0;   // first number of the question
    int m_nRightNumber = 0;  // second number
    int m_nAnswerNumber = 0; // the result the child types (or the given result)
    int m_nFalseCount = 0;   // wrong checks of the current question
    bool m_bShowHint = false; // the answer is shown; keys are ignored until the next question

    // Called by the frame. StartMode: BuildTables(), SetQuestion(), the level number into
    // the progress store and the level's stars into the star row. DestoryObject: ends the
    // run (presses still on their way do nothing) and DropTables().
    void StartMode() final;
    void DestoryObject() final;

    // The question operations.
    void SetQuestion();
    virtual void CrateQuestion() = 0;
    void ShowHint();
    // True iff the child's entry is the right answer; changes nothing. The common form
    // reads EntryText() as a number and compares it with ExpectedAnswer().
    virtual bool CheckAnswer();

    // Button actions (the mode button class dispatches by object name).
    void CheckStep();
    // A number key: the family's entry rule. The common form is the one-press entry:
    // ignored in the hint state; else the key's name is spoken as a number and replaces
    // the entry. A key whose name is no number logs one line and does nothing.
    virtual void EnterKey(const eng::GameObject& key);
    // Family-specific button names; true when `button` was one of them and was handled.
    virtual bool HandleNamedButton(eng::GameObject& /*button*/) { return false; }
    // The names of the boxes that read their number aloud when tapped ("LeftText",
    // "CenterText", "RightText", "AnswerText", "AnswerText (1)" in the families that have
    // them); none in the common form.
    virtual std::span<const std::string_view> ReadAloudBoxNames() const { return {}; }
    virtual std::string_view CheckButtonName() const { return "KakuninnButton"; }
    std::string NextButtonName() const { return sansu::NextButtonName(m_Level); }

    ModeLevel Level() const { return m_Level; }
    // Between StartMode and DestoryObject.
    bool IsRunning() const { return m_bRunning; }
    // The text given to the star rule, from the exercise-scene catalogue row that the
    // mode's class name names: the all-cleared text on the content's last level.
    std::string_view DialogText() const;

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    explicit CAnswerMode(ModeLevel level);

    // Hooks of the family.
    virtual void BuildTables() {}            // first step of StartMode
    virtual void DropTables() {}             // DestoryObject: stop animations, drop tables
    virtual void ShowQuestion() = 0;         // SetQuestion: texts, pictures, counter rows
    virtual void ShowHintAnswer();           // ShowHint: the answer into the entry
    virtual eng::Text* EntryText() = 0;      // the text the child fills
    virtual int ExpectedAnswer() const { return m_nAnswerNumber; }

    // Deviation points of the check step.
    // Runs first: true when the family turns the check down itself (an entry it finds
    // incomplete, answered with its own sound); nothing else happens and the try is not
    // counted. None in the common form.
    virtual bool RefuseCheck() { return false; }
    virtual bool EmptyEntryCountsAsWrong() const { return false; }
    virtual int WrongChecksForHint() const { return 3; }
    virtual void ClearWrongEntry();          // below the hint: empties the entry
    // Runs last after every wrong check, below the hint or at it (the gap table moves its
    // selection to the first wrong gap). Nothing in the common form.
    virtual void AfterWrongCheck() {}
    // In the hint state the check button asks the next question without a check (no
    // sound, no star); the common form checks the shown answer.
    virtual bool CheckButtonMovesOnFromHint() const { return false; }
    // What the check step finds to check. The common form reads EntryText(): no text
    // (already logged) stops the check, an empty text is the empty entry. A family whose
    // answer is no text (a counter, a selected item) always has an answer to check.
    enum class EntryState { Missing, Empty, Given };
    virtual EntryState CheckedEntry();
    // How long SetQuestion takes to scale the keypad in.
    virtual float KeypadInSeconds() const { return 0.2f; }

    // The mode object's parts in the common layout: child 2 the keypad, child 3 the answer
    // row (box i is child i), child 4 the next button.
    virtual eng::GameObject* Keypad() { return Part("#2"); }
    virtual eng::GameObject* AnswerRow() { return Part("#3"); }
    virtual eng::GameObject* NextButton() { return Part("#4"); }
    // Box i of the answer row, its text and its counter row; null after one log line.
    eng::GameObject* Box(int index);
    eng::Text* BoxTextAt(int index);
    eng::GameObject* CounterRowAt(int index);

    // The object at a child path below the mode object ("#3/#2/#0"); null after one log
    // line naming the mode.
    eng::GameObject* Part(std::string_view path);
    // How log lines name this mode: its class name.
    std::string Who() const;

private:
    ModeLevel m_Level;
    bool m_bRunning = false;
};

} // namespace sansu

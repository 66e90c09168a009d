#pragma once
// Reading the clock: the hands turn to a random time and the child types it, silently,
// two digits at most per field: the hour alone (level 1) or the hour and the minute
// (levels 2 and 3, each field selected by tapping it or moved on after its second digit).
// With two fields the hour never reads above 12: a digit that would make it 13 or more
// goes to the minute field (which becomes the selected one), and the eraser brings the
// selection back to the hour.
//
// Mode object: child 0 the check button and the eraser key "Answer_Eraser" (scene data),
// child 1 the clock (child 1/2 the minute hand, child 1/3 the hour hand), child 2 the
// answer row (2/0 the hour field, 2/1 the minute field, each with its text as child 0;
// levels 2 and 3 name them "LeftText" and "RightText" and have the selection cursor as
// child 2/2), child 3 the keypad of the keys "0" to "9", child 4 the next button.
#include "contents/clock_size/clock_question.h"
#include "contents/common/answer_mode.h"

namespace sansu {

class CClockReadingMode : public CAnswerMode {
public:
    // Level 1 keeps its asked hour in m_nAnswerNumber; levels 2 and 3 in m_nJikanNumber.
    int m_nJikanNumber = 0;  // the asked hour, 1 to 11
    int m_nBunNumber = 0;    // the asked minute
    int m_nSelectNumber = 0; // the selected field: 0 the hour, 1 the minute

    void CrateQuestion() override;
    bool CheckAnswer() override;
    void EnterKey(const eng::GameObject& key) override;
    bool HandleNamedButton(eng::GameObject& button) override;

    int AskedHour() const { return m_Rule.AsksMinutes() ? m_nJikanNumber : m_nAnswerNumber; }
    int AskedMinute() const { return m_nBunNumber; }
    bool HasMinuteField() const { return m_Rule.AsksMinutes(); }
    const ClockQuestionRule& Rule() const { return m_Rule; }
    eng::GameObject* HourHand() { return Part("#1/#3"); }
    eng::GameObject* MinuteHand() { return Part("#1/#2"); }
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CClockReadingMode(ModeLevel level, ClockQuestionRule rule);

    void DropTables() override;
    void ShowQuestion() override;
    void ShowHintAnswer() override;
    // The selected field.
    eng::Text* EntryText() override;
    // Both fields must hold a number before a check counts.
    EntryState CheckedEntry() override;
    // Empties the fields; the hour field is selected again.
    void ClearWrongEntry() override;
    eng::GameObject* Keypad() override { return Part("#3"); }
    eng::GameObject* AnswerRow() override { return Part("#2"); }

private:
    int FieldCount() const { return HasMinuteField() ? 2 : 1; }
    void TurnHands();
    void EmptyFields();
    void Select(int field);

    ClockQuestionRule m_Rule;
};

} // namespace sansu

#pragma once
// Setting the clock: the child sees a time as digits and sets the clock's two hands to it
// with four step buttons (hour forward and back, minute forward and back), which repeat
// while held. The check compares the set time with the asked one; after the third wrong
// check the hands turn to the asked time. The hour hand always shows the time as a real
// clock does: 30 degrees an hour and half a degree a minute past twelve.
//
// Mode object: child 1 the clock (child 1/2 the minute hand, child 1/3 the hour hand),
// child 2 the asked time (2/0/0 the hour text, 2/1/0 the minute text), child 3 the panel
// of step buttons "PlusButton1", "MinusButton1", "PlusButton2", "MinusButton2" (scaled
// away in the hint state), child 4 the next button; the check button "KakuninnButton"
// anywhere on the panel.
//
// A hold: the press makes one step at once and starts a 0.5 s timer; when it ends with the
// button still held, the step repeats every few frames (counted in frames, not seconds)
// until the release.
#include "contents/clock_size/clock_hands.h"
#include "contents/clock_size/clock_question.h"
#include "contents/common/answer_mode.h"
#include "engine/tween/tween.h"

namespace sansu {

// What tells the levels apart.
struct ClockSettingLevel {
    ClockQuestionRule question;
    int heldMinuteStepFrames = 4;   // frames between held minute steps (hour: always 11)
    bool hintMinuteAtTwelve = false; // the hint turns the minute hand to just before twelve
    bool destroyKillsHoldTimer = true;
};

inline constexpr int kHeldHourStepFrames = 11;
inline constexpr float kHoldSeconds = 0.5f;

class CClockSettingMode : public CAnswerMode {
public:
    int m_nJikanNumber = 0;          // the asked hour, 1 to 12
    int m_nBunNumber = 0;            // the asked minute
    int m_nSelectJikan = 0;          // the hour the child has set, 0 (twelve) to 11
    int m_nSelectBun = 0;            // the minute the child has set, 0 to 59
    int m_nSelectButtonNumber = -1;  // the step button last pressed (StepButton), -1 before any
    bool m_bMouseUp = true;          // no step button is held
    bool m_bACStart = false;         // held steps repeat
    int m_nACDelayCount = 0;         // frames since the last repeated step
    eng::TweenHandle m_Tweener;      // the hold timer

    void CrateQuestion() override;
    bool CheckAnswer() override;

    // One step of the set time by button number (0 to 3), then MoveHari and ACStart.
    void ChangeHari(int nNumber);
    // Turns the hand of the last-pressed button to its set value; the hour hand follows
    // the set minute too.
    void MoveHari();
    // Starts the hold timer.
    void ACStart();
    // The held repeat, counted in frames.
    void Update() override;

    // A step button goes down: true when it stepped (outside the hint state).
    bool StepButtonPressed(StepButton button);
    // A step button is released: the hold ends.
    void StepButtonReleased();

    const ClockSettingLevel& Rule() const { return m_Rule; }
    eng::GameObject* HourHand() { return Part("#1/#3"); }
    eng::GameObject* MinuteHand() { return Part("#1/#2"); }
    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CClockSettingMode(ModeLevel level, ClockSettingLevel rule);

    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;
    void ShowHintAnswer() override;
    // The answer is the hands' setting, not a typed text: every check is judged.
    eng::Text* EntryText() override { return nullptr; }
    EntryState CheckedEntry() override { return EntryState::Given; }
    // A wrong check leaves the hands as the child set them.
    void ClearWrongEntry() override {}
    // The panel has no number keys.
    void EnterKey(const eng::GameObject& key) override;
    eng::GameObject* Keypad() override { return Part("#3"); }
    eng::GameObject* AnswerRow() override { return Part("#2"); }

private:
    void Step(StepButton button);
    // The hour hand of hour:minute (hour 0 to 11), turned the short way with an out-back
    // swing that never reaches into a neighbouring hour.
    void TurnHourHandTo(int hour, int minute, float seconds);
    void KillHoldTimer();

    ClockSettingLevel m_Rule;
};

} // namespace sansu

#include "contents/clock_size/clock_setting_mode.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kLevelCount = 3;
constexpr float kHandsToTwelveSeconds = 0.2f;
constexpr float kStepTurnSeconds = 0.1f;
constexpr float kHintTurnSeconds = 0.3f;
constexpr float kHoldTimerEnd = 100.0f; // the timer is a throw-away count from 0 to 100

} // namespace

CClockSettingMode::CClockSettingMode(ModeLevel level, ClockSettingLevel rule)
    : CAnswerMode(level, kLevelCount), m_Rule(rule) {}

void CClockSettingMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    contract.ChildPath("#1/#2");
    contract.ChildPath("#1/#3");
    contract.ChildPath("#2/#0/#0");
    contract.ChildPath("#2/#1/#0");
}

// --- questions -------------------------------------------------------------------------

void CClockSettingMode::BuildTables() {
    // A new run forgets the last run's hold timer (it has ended or been killed).
    m_Tweener = {};
}

void CClockSettingMode::DropTables() {
    if (eng::GameObject* hour = HourHand()) eng::tween::Kill(*hour);
    if (eng::GameObject* minute = MinuteHand()) eng::tween::Kill(*minute);
    if (m_Rule.destroyKillsHoldTimer) KillHoldTimer();
}

void CClockSettingMode::CrateQuestion() {
    m_nJikanNumber = DrawClockHour(m_Rule.question, m_nJikanNumber);
    m_nBunNumber = DrawClockMinute(m_Rule.question, m_nBunNumber);
}

void CClockSettingMode::ShowQuestion() {
    // A turn still running (its swing held in by every update) stops where it is.
    if (eng::GameObject* hour = HourHand()) {
        eng::tween::Kill(*hour);
        eng::tween::RotateZ(*hour, 0.0f, kHandsToTwelveSeconds);
    }
    if (eng::GameObject* minute = MinuteHand()) {
        eng::tween::Kill(*minute);
        eng::tween::RotateZ(*minute, 0.0f, kHandsToTwelveSeconds);
    }
    if (eng::GameObject* hourText = Part("#2/#0/#0"))
        if (auto* text = hourText->GetComponent<eng::Text>()) text->SetText(std::to_string(m_nJikanNumber));
    if (eng::GameObject* minuteText = Part("#2/#1/#0"))
        if (auto* text = minuteText->GetComponent<eng::Text>()) text->SetText(std::to_string(m_nBunNumber));
    // The set time starts at twelve o'clock.
    m_nSelectJikan = 0;
    m_nSelectBun = 0;
}

void CClockSettingMode::ShowHintAnswer() {
    // The hands show the asked time, each turning the short way; the child's own setting
    // stays what is judged.
    constexpr int kHoursOnDial = 12;
    const int hintMinute = m_Rule.hintMinuteAtTwelve ? 0 : m_nBunNumber;
    TurnHourHandTo(m_nJikanNumber % kHoursOnDial, hintMinute, kHintTurnSeconds);
    if (eng::GameObject* minute = MinuteHand()) {
        const float target = m_Rule.hintMinuteAtTwelve ? kJustBeforeTwelve : MinuteAngle(m_nBunNumber);
        eng::tween::Kill(*minute);
        const float end = ShortWayEnd(minute->transform().localRotationZ(), target);
        eng::tween::RotateZ(*minute, end, kHintTurnSeconds, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::OutBack);
    }
}

void CClockSettingMode::TurnHourHandTo(int hour, int minute, float seconds) {
    eng::GameObject* hand = HourHand();
    if (!hand) return;
    // The turn before stops where it is, so that the new one takes its start from there.
    eng::tween::Kill(*hand);
    const float start = hand->transform().localRotationZ();
    const float end = ShortWayEnd(start, HourAngleAt(hour, minute));
    const HourHandSwing swing = HourHandSwingOf(start, end, minute);
    // The out-back swing past the end is held in before the hand would point at another hour.
    eng::Handle<eng::GameObject> handle = hand->SelfHandle();
    eng::tween::RotateZ(*hand, end, seconds, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::OutBack)
        .OnUpdate([handle, swing] {
            if (eng::GameObject* turning = handle.Get())
                turning->transform().SetLocalRotationZ(HeldWithinSwing(swing, turning->transform().localRotationZ()));
        });
}

bool CClockSettingMode::CheckAnswer() {
    constexpr int kHoursOnDial = 12;
    // Twelve o'clock is set as hour 0.
    return m_nSelectJikan == m_nJikanNumber % kHoursOnDial && m_nSelectBun == m_nBunNumber;
}

void CClockSettingMode::EnterKey(const eng::GameObject& key) {
    eng::LogWarning(Who() + ": '" + key.name() + "' is no button of the clock setting; the press does nothing");
}

// --- steps and holds ---------------------------------------------------------------------

void CClockSettingMode::Step(StepButton button) {
    m_nSelectButtonNumber = static_cast<int>(button);
    int& value = TurnsHourHand(button) ? m_nSelectJikan : m_nSelectBun;
    value = SteppedValue(button, value);
    MoveHari();
}

void CClockSettingMode::ChangeHari(int nNumber) {
    if (nNumber < 0 || nNumber > static_cast<int>(StepButton::MinuteBack)) {
        eng::LogError(Who() + ": no step button number " + std::to_string(nNumber));
        return;
    }
    Step(static_cast<StepButton>(nNumber));
    ACStart();
}

void CClockSettingMode::MoveHari() {
    if (m_nSelectButtonNumber < 0) return;
    const auto button = static_cast<StepButton>(m_nSelectButtonNumber);
    // The hour hand stands where the set time puts it, between the hour marks as on a real
    // clock, so a minute step moves it on too.
    TurnHourHandTo(m_nSelectJikan, m_nSelectBun, kStepTurnSeconds);
    if (TurnsHourHand(button)) return;
    eng::GameObject* hand = MinuteHand();
    if (!hand) return;
    const HandStep step = MinuteStepTurn(button, m_nSelectBun);
    // The hand's earlier turn stops where it is: held steps come faster than a turn lasts,
    // and a turn still running would move the hand off the preset before the new turn
    // takes its start, sending it the long way round.
    eng::tween::Kill(*hand);
    if (step.preset) hand->transform().SetLocalRotationZ(*step.preset);
    eng::tween::RotateZ(*hand, step.target, kStepTurnSeconds, eng::RotateMode::FastBeyond360).SetEase(eng::Ease::OutBack);
}

void CClockSettingMode::KillHoldTimer() {
    if (m_Tweener.IsActive()) m_Tweener.Kill();
}

void CClockSettingMode::ACStart() {
    KillHoldTimer();
    m_Tweener = eng::tween::Value(0.0f, kHoldTimerEnd, kHoldSeconds, [](float) {})
                    .SetLink(*this)
                    .OnComplete(eng::Guard(this, [this] {
                        if (m_bMouseUp) return;
                        m_bACStart = true;
                        m_nACDelayCount = 0;
                    }));
}

void CClockSettingMode::Update() {
    // A hold that outlives the run (the level menu came back) steps nothing.
    if (!m_bACStart || !IsRunning() || m_nSelectButtonNumber < 0) return;
    const auto button = static_cast<StepButton>(m_nSelectButtonNumber);
    const int frames = TurnsHourHand(button) ? kHeldHourStepFrames : m_Rule.heldMinuteStepFrames;
    m_nACDelayCount += 1;
    if (m_nACDelayCount < frames) return;
    m_nACDelayCount = 0;
    Step(button);
}

bool CClockSettingMode::StepButtonPressed(StepButton button) {
    m_bMouseUp = false;
    if (m_bShowHint || !IsRunning()) return false;
    ChangeHari(static_cast<int>(button));
    return true;
}

void CClockSettingMode::StepButtonReleased() {
    KillHoldTimer();
    m_bMouseUp = true;
    m_bACStart = false;
}

} // namespace sansu

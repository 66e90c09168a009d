/*
 * Shows a drawn time by turning the clock hands and judges the digits typed for it in one or two
 * answer fields. ShowQuestion starts the hand turns and empties the fields; EnterKey then writes
 * into the field that m_nSelectNumber names. The typed answer lives only in the field texts, which
 * CheckedEntry and CheckAnswer read back. Whether a minute field exists hangs on the rule's minute
 * step alone, and nearly every method branches on it.
 */
#include "contents/clock_size/clock_reading_mode.h"

#include <optional>
#include <string>

#include "contents/clock_size/clock_hands.h"
#include "contents/common/multi_digit_entry.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kLevelCount = 3;
constexpr int kHourField = 0;
constexpr int kMinuteField = 1;
constexpr std::string_view kHourFieldName = "LeftText";
constexpr std::string_view kMinuteFieldName = "RightText";

// The hands first swing back to twelve the short way, then turn clockwise to the time.
constexpr float kToTwelveSeconds = 0.2f;
constexpr float kHourOnlyPauseSeconds = 0.1f;
constexpr float kHourOnlyTurnSeconds = 1.0f;
constexpr float kSecondHandDelaySeconds = 0.001f;
constexpr float kTurnStageSeconds = 0.5f;

bool FieldIsEmpty(const eng::Text& text) { return text.text().empty(); }

// Limits what may be typed, not what is asked: with the default rule the drawn hour ends at 11,
// yet 12 can still be entered.
constexpr int kLastHour = 12;

// Whether the key, typed into the hour field now showing `hour`, leaves an hour of at most
// 12 there (a key that is no digit is left to the entry, which logs it).
bool HourTakesDigit(const std::string& hour, const std::string& keyName) {
    const std::optional<char> digit = EntryKeyDigit(keyName);
    if (!digit) return true;
    // The key is tried on the text alone with the same entry rule EnterKey uses, so the field
    // itself stays unchanged. With "1" showing, a 2 gives 12 and fits, while a 3 gives 13 and does
    // not.
    const EntryKeyResult typed = ApplyEntryKey(MultiDigitEntry::TwoDigitSilent, hour, *digit);
    const std::optional<int> value = ParseDecimal(typed.text);
    return value && *value <= kLastHour;
}

} // namespace

CClockReadingMode::CClockReadingMode(ModeLevel level, ClockQuestionRule rule)
    : CAnswerMode(level, kLevelCount), m_Rule(rule) {}

void CClockReadingMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    contract.ChildPath("#1/#2");
    contract.ChildPath("#1/#3");
    contract.ChildPath("#2/#0/#0");
    if (HasMinuteField()) {
        contract.ChildPath("#2/#1/#0");
        contract.ChildPath("#2/#2");
    }
}

// --- questions -------------------------------------------------------------------------

void CClockReadingMode::CrateQuestion() {
    // The chosen member is both the asked hour and the no-repeat memory of the next draw.
    // AskedHour picks by the same condition, so the two must change together.
    int& hourMemory = HasMinuteField() ? m_nJikanNumber : m_nAnswerNumber;
    DrawClockHour(m_Rule, hourMemory);
    // For whole hours this leaves m_nBunNumber at its initial 0, which AskedMinute then returns.
    DrawClockMinute(m_Rule, m_nBunNumber);
}

void CClockReadingMode::ShowQuestion() {
    TurnHands();
    EmptyFields();
    if (HasMinuteField()) Select(kHourField);
    m_nSelectNumber = kHourField;
}

// Each stage starts the next from its completion. For 3:30 the hour hand goes to 359.9, then 270,
// then 255, while the minute hand waits at 359.9 and turns to 180 during the last stage. Starting
// just below 360 makes the falling angles run clockwise.
void CClockReadingMode::TurnHands() {
    eng::GameObject* hour = HourHand();
    if (!hour) return;
    eng::GameObject* minute = HasMinuteField() ? MinuteHand() : nullptr;
    // A question asked while the last one's hands still turn starts their turn afresh.
    eng::tween::Kill(*hour);
    if (minute) eng::tween::Kill(*minute);
    const int h = AskedHour();
    const int m = AskedMinute();

    if (!minute) {
        // Whole hours: the minute hand stays at twelve as the scene shows it.
        eng::tween::RotateZ(*hour, kJustBeforeTwelve, kToTwelveSeconds).OnComplete(eng::Guard(this, [this, h] {
            // The hand is looked up again when the stage ends, as a pointer kept from the start
            // could be stale by then.
            if (eng::GameObject* hand = HourHand())
                eng::tween::RotateZ(*hand, HourAngle(h), kHourOnlyTurnSeconds, eng::RotateMode::FastBeyond360)
                    .SetDelay(kHourOnlyPauseSeconds);
        }));
        return;
    }
    eng::tween::RotateZ(*minute, kJustBeforeTwelve, kToTwelveSeconds);
    // Both first turns last equally long, so the tiny delay lets the hour hand, which carries the
    // chain, finish last.
    eng::tween::RotateZ(*hour, kJustBeforeTwelve, kToTwelveSeconds)
        .SetDelay(kSecondHandDelaySeconds)
        .OnComplete(eng::Guard(this, [this, h, m] {
            eng::GameObject* hourHand = HourHand();
            if (!hourHand) return;
            // The hour first, then both hands together on to the minutes.
            eng::tween::RotateZ(*hourHand, HourAngle(h), kTurnStageSeconds, eng::RotateMode::FastBeyond360)
                .OnComplete(eng::Guard(this, [this, h, m] {
                    if (eng::GameObject* hand = HourHand())
                        eng::tween::RotateZ(*hand, HourAngleAt(h, m), kTurnStageSeconds, eng::RotateMode::FastBeyond360);
                    if (eng::GameObject* hand = MinuteHand())
                        eng::tween::RotateZ(*hand, MinuteAngle(m), kTurnStageSeconds, eng::RotateMode::FastBeyond360);
                }));
        }));
}

void CClockReadingMode::DropTables() {
    if (HasMinuteField())
        if (eng::GameObject* minute = MinuteHand()) eng::tween::Kill(*minute);
    if (eng::GameObject* hour = HourHand()) eng::tween::Kill(*hour);
}

// Overwrites the typed texts. CheckAnswer reads those same fields, so an answer has to be judged
// before this runs.
void CClockReadingMode::ShowHintAnswer() {
    if (eng::Text* hour = BoxTextAt(kHourField)) hour->SetText(std::to_string(AskedHour()));
    if (HasMinuteField())
        if (eng::Text* minute = BoxTextAt(kMinuteField)) minute->SetText(std::to_string(AskedMinute()));
}

// --- the entry ---------------------------------------------------------------------------

eng::Text* CClockReadingMode::EntryText() { return BoxTextAt(HasMinuteField() ? m_nSelectNumber : kHourField); }

// A missing field ends the loop at once and outranks an empty one; hour "3" with a blank minute
// gives Empty.
CAnswerMode::EntryState CClockReadingMode::CheckedEntry() {
    bool empty = false;
    for (int field = 0; field < FieldCount(); ++field) {
        const eng::Text* text = BoxTextAt(field);
        if (!text) return EntryState::Missing;
        empty = empty || FieldIsEmpty(*text);
    }
    return empty ? EntryState::Empty : EntryState::Given;
}

bool CClockReadingMode::CheckAnswer() {
    const eng::Text* hour = BoxTextAt(kHourField);
    // Compares numbers, not strings; a text that yields no number equals no hour and so counts as
    // wrong.
    if (!hour || ParseDecimal(hour->text()) != AskedHour()) return false;
    if (!HasMinuteField()) return true;
    const eng::Text* minute = BoxTextAt(kMinuteField);
    return minute && ParseDecimal(minute->text()) == AskedMinute();
}

void CClockReadingMode::ClearWrongEntry() {
    EmptyFields();
    if (HasMinuteField()) Select(kHourField);
}

void CClockReadingMode::EmptyFields() {
    for (int field = 0; field < FieldCount(); ++field)
        if (eng::Text* text = BoxTextAt(field)) text->SetText("");
}

void CClockReadingMode::Select(int field) {
    // Set before the cursor is looked up, so typing follows the selection even where no cursor can
    // glide.
    m_nSelectNumber = field;
    eng::GameObject* cursor = Part("#2/#2");
    eng::GameObject* target = Box(field);
    if (cursor && target) GlideCursorHorizontallyTo(*cursor, *target);
}

void CClockReadingMode::EnterKey(const eng::GameObject& key) {
    if (m_bShowHint) return;
    // With two fields the hour never reads above 12: a digit that cannot continue the
    // hour is the minute's first digit.
    if (HasMinuteField() && m_nSelectNumber == kHourField)
        if (const eng::Text* hour = BoxTextAt(kHourField); hour && !HourTakesDigit(hour->text(), key.name()))
            Select(kMinuteField);
    // Fetched only after the possible switch above: with hour "1" and key 3, the 3 lands in the
    // minute field and the hour stays 1.
    eng::Text* field = EntryText();
    if (!field) return;
    const std::optional<EntryKeyResult> result = EnterDigitKey(MultiDigitEntry::TwoDigitSilent, *field, key, Who());
    if (result && result->advanceSelection && HasMinuteField())
        Select(NextSelection(m_nSelectNumber, FieldCount()));
}

bool CClockReadingMode::HandleNamedButton(eng::GameObject& button) {
    const std::string& name = button.name();
    if (name == kEntryEraserName) {
        // Also in the hint state; the time is typed afresh from the hour.
        EmptyFields();
        if (HasMinuteField()) Select(kHourField);
        return true;
    }
    if (HasMinuteField() && (name == kHourFieldName || name == kMinuteFieldName)) {
        if (!m_bShowHint) Select(name == kHourFieldName ? kHourField : kMinuteField);
        // A tap on a field counts as handled during the hint too, though it selects nothing then.
        return true;
    }
    return false;
}

} // namespace sansu

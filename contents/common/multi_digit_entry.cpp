/*
 * Works out what one keypad press does to a number field and carries it out. The variant is first
 * turned into a small set of traits, ApplyEntryKey computes the result from those and the current
 * text, and EnterDigitKey writes it and plays the sound. Moving the selection is left to the
 * caller, who reads it from the result.
 */
#include "contents/common/multi_digit_entry.h"

#include <algorithm>

#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

// Which entries a variant speaks.
enum class Speech { EveryEntry, NonEmptyEntry, CompletedNumber, Nothing };
// When a variant moves the selection on.
enum class Advance { Never, AfterSecondDigit, AfterThirdDigitTry };

// The variants differ only in these four values, so a new one needs a row in TraitsOf and no new
// branch, as long as it combines existing behaviour.
struct Traits {
    int maxDigits;
    bool rejectAtTwenty; // three-digit: a key on 20..99 rejects (else it restarts)
    Speech speech;
    Advance advance;
};

Traits TraitsOf(MultiDigitEntry rule) {
    switch (rule) {
    case MultiDigitEntry::TwoDigit: return {2, false, Speech::EveryEntry, Advance::Never};
    case MultiDigitEntry::TwoDigitGapAdvance: return {2, false, Speech::EveryEntry, Advance::AfterSecondDigit};
    case MultiDigitEntry::TwoDigitSilent: return {2, false, Speech::Nothing, Advance::AfterSecondDigit};
    case MultiDigitEntry::ThreeDigitRestart: return {3, false, Speech::EveryEntry, Advance::Never};
    case MultiDigitEntry::ThreeDigitReject: return {3, true, Speech::NonEmptyEntry, Advance::Never};
    case MultiDigitEntry::ThreeDigitRejectSpeakCompleted: return {3, true, Speech::CompletedNumber, Advance::Never};
    case MultiDigitEntry::ThreeDigitRejectGapAdvance:
        return {3, true, Speech::CompletedNumber, Advance::AfterThirdDigitTry};
    }
    // Only a value outside the enum gets here; it behaves as TwoDigit.
    return {2, false, Speech::EveryEntry, Advance::Never};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text the entry itself could have written: 1 to maxDigits digits, no leading zero
// before another digit.
bool IsEntryOfRule(std::string_view text, int maxDigits) {
    if (text.empty() || static_cast<int>(text.size()) > maxDigits) return false;
    if (!std::all_of(text.begin(), text.end(), IsDigit)) return false;
    // A lone "0" is valid, but "07" is not, so a key on "07" starts afresh.
    return text.size() == 1 || text.front() != '0';
}

} // namespace

int MaxEntryDigits(MultiDigitEntry rule) { return TraitsOf(rule).maxDigits; }

EntryKeyResult ApplyEntryKey(MultiDigitEntry rule, std::string_view current, char digit) {
    const Traits traits = TraitsOf(rule);
    const std::string key(1, digit);
    EntryKeyResult result;
    bool appendedThird = false;

    // The full test depends on the variant: "14" is full with two digits, so 7 gives "7", but with
    // three digits it goes on to "147". The selection does not advance in this branch.
    if (!IsEntryOfRule(current, traits.maxDigits) || static_cast<int>(current.size()) == traits.maxDigits) {
        // Empty, full, or nothing this entry could have written: a new number begins.
        result.text = key;
    } else if (current.size() == 1) {
        // A key on "0" replaces it, so 0 then 5 gives "5". The next line still counts that as the
        // second key, and the selection may advance with one digit showing.
        result.text = current == "0" ? key : std::string(current) + key;
        result.advanceSelection = traits.advance == Advance::AfterSecondDigit;
    } else {
        // Three-digit entry on two digits (10 to 99).
        const int reading = ParseDecimal(current).value_or(0);
        // The limit keeps numbers below 200: 19 and 9 give "199", while 20 and any key is refused
        // or restarted.
        if (reading <= 19) {
            result.text = std::string(current) + key;
            appendedThird = true;
        } else if (traits.rejectAtTwenty) {
            result.rejected = true; // result.text stays empty
        } else {
            result.text = key;
        }
        // Set whatever became of the key, so after "25" and 3 the selection moves on even though
        // the field was emptied.
        result.advanceSelection = traits.advance == Advance::AfterThirdDigitTry;
    }

    bool speak = false;
    switch (traits.speech) {
    case Speech::EveryEntry: speak = true; break;
    case Speech::NonEmptyEntry: speak = !result.rejected; break;
    case Speech::CompletedNumber: speak = appendedThird; break;
    case Speech::Nothing: break;
    }
    // Speaks the whole new number, not the key: 4 then 7 speaks 47. A rejected entry has no text
    // to read, and no variant that rejects speaks it.
    if (speak) result.spoken = ParseDecimal(result.text);
    return result;
}

std::optional<char> EntryKeyDigit(std::string_view keyName) {
    if (keyName.size() != 1 || !IsDigit(keyName.front())) return std::nullopt;
    return keyName.front();
}

// Validates the key before touching the field, so a wrongly named object changes nothing. The
// result is computed in full from the old text before the new text is written.
std::optional<EntryKeyResult> EnterDigitKey(MultiDigitEntry rule, eng::Text& field, const eng::GameObject& key,
                                            std::string_view who) {
    const std::optional<char> digit = EntryKeyDigit(key.name());
    if (!digit) {
        eng::LogWarning(std::string(who) + ": the key '" + key.name() +
                        "' is no digit 0 to 9; the press does nothing");
        return std::nullopt;
    }
    EntryKeyResult result = ApplyEntryKey(rule, field.text(), *digit);
    field.SetText(result.text);
    // At most one of the two is set, so a press never plays both the wrong sound and a number. The
    // field is updated even without a sound manager.
    if (result.rejected || result.spoken) {
        if (auto* sound = CSoundManeger::Instance()) {
            if (result.rejected) sound->PlayWrong1();
            if (result.spoken) sound->PlaySound(*result.spoken);
        }
    }
    return result;
}

int NextSelection(int selected, int fieldCount) {
    // Also keeps a count of 0 away from the modulo below. With three fields, 0 goes to 1 and 2
    // goes back to 0.
    if (fieldCount <= 0 || selected < 0 || selected >= fieldCount) return 0;
    return (selected + 1) % fieldCount;
}

void GlideCursorTo(eng::GameObject& cursor, const eng::GameObject& target) {
    eng::tween::Move(cursor, target.transform().position(), kCursorGlideSeconds);
}

// Leaves the cursor's height alone, so it suits fields whose cursor already sits on the right
// line.
void GlideCursorHorizontallyTo(eng::GameObject& cursor, const eng::GameObject& target) {
    eng::tween::MoveX(cursor, target.transform().position().x, kCursorGlideSeconds);
}

} // namespace sansu

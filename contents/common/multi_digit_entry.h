#pragma once
// Typing a number digit by digit on a keypad of ten keys named "0" to "9": how one key
// press changes the text of the answer field it writes into. There is no digit buffer:
// the field's text is the whole state, so whatever it shows is what the next key works on.
//
// Two-digit entry (the field holds 0 to 2 digits):
//     empty or two digits  -> the key alone ("a third key starts a new number")
//     "0"                  -> the key alone (no entry ever starts with 0 and another digit)
//     one other digit      -> that digit followed by the key
//   Keys 4, 7 show "47" and speak 4, then 47; a further 2 shows "2".
//
// Three-digit entry (0 to 3 digits; three-digit numbers are always 100 to 199):
//     empty or three digits, "0", one other digit: as above
//     two digits reading 10 to 19 -> those digits followed by the key (100 to 199)
//     two digits reading 20 to 99 -> Restart: the key alone; Reject: the wrong sound and
//                                    an empty field (not a wrong answer)
//
// The variants (one per level of a mode; the mode names the one it uses):
//
//   variant                         spoken                       selection
//   TwoDigit                        every new entry              -
//   TwoDigitGapAdvance              every new entry              moves on after a key on a one-digit field
//   TwoDigitSilent                  nothing                      moves on after a key on a one-digit field
//   ThreeDigitRestart               every new entry              -
//   ThreeDigitReject                every non-empty entry        -
//   ThreeDigitRejectSpeakCompleted  only an appended third digit -
//   ThreeDigitRejectGapAdvance      only an appended third digit moves on after every key on a two-digit field
//
// Users: TwoDigit 10_1 (levels 2-3), 10_3 (level 3), 15_1 (1-3), 15_3 (1-3), 16_1 (1-2),
// 16_2 (1-2); TwoDigitGapAdvance 15_2 (1-3); TwoDigitSilent 9_2 (with the eraser key
// "Answer_Eraser" and, in levels 2-3, the hour and minute fields); ThreeDigitRestart 15_1
// (4); ThreeDigitReject 16_1 (3), 16_2 (3); ThreeDigitRejectSpeakCompleted 15_3 (4);
// ThreeDigitRejectGapAdvance 15_2 (4).
//
// A mode uses it from its EnterKey hook. The entry never runs in the hint state: a number
// key is then ignored (the eraser of the silent variant is the one key that still works):
//
//     void EnterKey(const eng::GameObject& key) override {
//         if (m_bShowHint) return;
//         if (eng::Text* field = EntryText()) EnterDigitKey(MultiDigitEntry::TwoDigit, *field, key, Who());
//     }
//
// With several fields the key goes into the selected one (the mode's m_nSelectNumber);
// when the result says advanceSelection the mode moves the selection on with
// NextSelection and glides its cursor there with GlideCursorTo (or, for side-by-side
// fields, GlideCursorHorizontallyTo).
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace sansu {

enum class MultiDigitEntry {
    TwoDigit,
    TwoDigitGapAdvance,
    TwoDigitSilent,
    ThreeDigitRestart,
    ThreeDigitReject,
    ThreeDigitRejectSpeakCompleted,
    ThreeDigitRejectGapAdvance,
};

// The most characters the variant's field holds: 2 or 3.
int MaxEntryDigits(MultiDigitEntry rule);

// What one key press does to a field.
struct EntryKeyResult {
    std::string text;               // the field's new text
    std::optional<int> spoken;      // the number to speak, if the variant speaks this entry
    bool rejected = false;          // three-digit reject: the wrong sound plays, the field empties
    bool advanceSelection = false;  // the selection moves on to the next field

    bool operator==(const EntryKeyResult&) const = default;
};

// The rule alone, without side effects: key `digit` ('0' to '9') on a field showing
// `current`. A text that no key sequence of this variant can make (other characters, too
// many digits, a leading zero) is taken as a finished number: the key starts a new one.
EntryKeyResult ApplyEntryKey(MultiDigitEntry rule, std::string_view current, char digit);

// The digit a key enters: its object name when that is one character '0' to '9'.
std::optional<char> EntryKeyDigit(std::string_view keyName);

// A key press on the field: the new text is written, the number spoken or the wrong
// sound played as the variant says. Returns what happened, so that the mode can move its
// selection; nothing (and one log line naming `who`) when the key's name is no single
// digit, and then the field is left as it was.
std::optional<EntryKeyResult> EnterDigitKey(MultiDigitEntry rule, eng::Text& field, const eng::GameObject& key,
                                            std::string_view who);

// The field after `selected` among `fieldCount` fields: the last wraps to the first (with
// two fields the selection swaps). An out-of-range selection goes to the first field.
int NextSelection(int selected, int fieldCount);

// The silent variant's eraser key.
inline constexpr std::string_view kEntryEraserName = "Answer_Eraser";

// The selection cursor's glide to the newly selected field: a move of its position in
// 0.2 s (default ease), to the target's position, or only along x to the target's x.
inline constexpr float kCursorGlideSeconds = 0.2f;
void GlideCursorTo(eng::GameObject& cursor, const eng::GameObject& target);
void GlideCursorHorizontallyTo(eng::GameObject& cursor, const eng::GameObject& target);

} // namespace sansu

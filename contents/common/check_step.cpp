// The answering part of an answer mode: the one-press entry, the check step and the
// third-wrong hint.
#include <optional>
#include <string>

#include "contents/common/answer_mode.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "frame/event_script.h"
#include "shell/sound_maneger.h"

namespace sansu {

// Ignoring keys in the hint state keeps the shown answer in the entry until the next question.
void CAnswerMode::EnterKey(const eng::GameObject& key) {
    if (m_bShowHint) return;
    const std::optional<int> number = ParseDecimal(key.name());
    if (!number) {
        eng::LogWarning(Who() + ": the key '" + key.name() + "' is named by no number; the press does nothing");
        return;
    }
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(*number);
    // The entry gets the key's name itself, not the parsed number, so it shows the name exactly as
    // spelled.
    if (eng::Text* entry = EntryText()) entry->SetText(key.name());
}

// An entry that is no number is simply a wrong answer: the empty optional makes the expression
// false before the number is read.
bool CAnswerMode::CheckAnswer() {
    eng::Text* entry = EntryText();
    if (!entry) return false;
    const std::optional<int> number = ParseDecimal(entry->text());
    return number && *number == ExpectedAnswer();
}

// Writes the same ExpectedAnswer() that CheckAnswer() compares with, so in the common form a check
// of the shown hint passes.
void CAnswerMode::ShowHintAnswer() {
    if (eng::Text* entry = EntryText()) entry->SetText(std::to_string(ExpectedAnswer()));
}

void CAnswerMode::ClearWrongEntry() {
    if (eng::Text* entry = EntryText()) entry->SetText("");
}

CAnswerMode::EntryState CAnswerMode::CheckedEntry() {
    const eng::Text* entry = EntryText();
    if (!entry) return EntryState::Missing;
    return entry->text().empty() ? EntryState::Empty : EntryState::Given;
}

void CAnswerMode::CheckStep() {
    if (m_bShowHint && CheckButtonMovesOnFromHint()) {
        SetQuestion();
        return;
    }
    if (RefuseCheck()) return;
    const EntryState entry = CheckedEntry();
    if (entry == EntryState::Missing) return;
    CSoundManeger* sound = CSoundManeger::Instance();
    const bool empty = entry == EntryState::Empty;
    if (empty && !EmptyEntryCountsAsWrong()) {
        if (sound) sound->PlayWrong1();
        return;
    }
    // An empty entry gets this far only where EmptyEntryCountsAsWrong() is true; it then skips
    // CheckAnswer() and takes the wrong path below.
    if (!empty && CheckAnswer()) {
        if (sound) sound->PlayOk();
        // The flag has to be read before SetQuestion(), which switches the hint state off.
        if (!m_bShowHint) {
            // The star (or the cleared dialog) starts while the next question is shown.
            if (CEventScript* frame = CEventScript::Find()) frame->UnlockCheck(std::string(DialogText()));
        }
        SetQuestion();
        return;
    }
    if (sound) sound->PlayWrong1();
    // With the common limit of 3, the first two wrong checks leave 1 and 2 here and clear the
    // entry; the third leaves 3 and shows the hint.
    m_nFalseCount += 1;
    if (m_nFalseCount >= WrongChecksForHint())
        ShowHint();
    else
        ClearWrongEntry();
    AfterWrongCheck();
}

} // namespace sansu

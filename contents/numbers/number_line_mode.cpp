/*
 * Poses one question on a ten-wide piece of the number line. CrateQuestion draws the tens s and
 * the tick k into two members, and the end labels, the box position, the expected answer and the
 * hint are worked out from them, so a draw has to come before ShowQuestion. Typed digits gather in
 * the answer text, which is looked up again for every use.
 */
#include "contents/numbers/number_line_mode.h"

#include <string>

#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kAnswerBoxPath = "#1/#0/#0";
constexpr const char* kAnswerPath = "#1/#0/#0/#0";
constexpr const char* kTicksPath = "#1/#0/#1";
constexpr const char* kLeftLabelPath = "#1/#0/#2/#0";
constexpr const char* kRightLabelPath = "#1/#0/#3/#0";

// A null object passes through silently, while an object without a Text is logged. The callers
// test the result, so either case skips the write.
eng::Text* TextOf(eng::GameObject* object, const std::string& who, const char* what) {
    if (!object) return nullptr;
    auto* text = object->GetComponent<eng::Text>();
    if (!text) eng::LogError(who + ": '" + object->name() + "' has no Text for " + what);
    return text;
}

} // namespace

void CNumberLineMode::DeclareContract(eng::SceneContract& contract) const {
    // Not the common layout: the segment at child 1, the next button at child 3.
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    contract.ChildPath(kAnswerPath);
    contract.ChildPath(std::string(kTicksPath) + "/#" + std::to_string(kNumberLineTickHi));
    contract.ChildPath(kLeftLabelPath);
    contract.ChildPath(kRightLabelPath);
    contract.ChildPath("#2");
    contract.ChildPath("#3");
}

void CNumberLineMode::CrateQuestion() {
    // The draws come back through the members, which also supply the previous values to avoid.
    DrawNoRepeat(m_Rule.tensLo, m_Rule.tensHi, m_nStartNumber);
    DrawNoRepeat(kNumberLineTickLo, kNumberLineTickHi, m_nSelectNumber);
}

eng::Text* CNumberLineMode::EntryText() { return TextOf(Part(kAnswerPath), Who(), "the answer"); }

void CNumberLineMode::WriteLabel(const char* path, int number) {
    if (eng::Text* text = TextOf(Part(path), Who(), "an end's label")) text->SetText(std::to_string(number));
}

void CNumberLineMode::ShowQuestion() {
    if (eng::Text* entry = EntryText()) entry->SetText("");
    // With s = 3 and k = 4 the ends read 30 and 40, the box glides over tick child 4, and 34 is
    // expected.
    WriteLabel(kLeftLabelPath, 10 * m_nStartNumber);
    WriteLabel(kRightLabelPath, 10 * m_nStartNumber + 10);
    eng::GameObject* box = Part(kAnswerBoxPath);
    eng::GameObject* tick = Part(std::string(kTicksPath) + "/#" + std::to_string(m_nSelectNumber));
    if (box && tick) GlideCursorHorizontallyTo(*box, *tick);
}

void CNumberLineMode::ShowHintAnswer() {
    const int asked = NumberAsked();
    if (eng::Text* entry = EntryText()) entry->SetText(std::to_string(asked));
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(asked);
}

void CNumberLineMode::EnterKey(const eng::GameObject& key) {
    // The hint has already written the answer, and a further digit would alter it.
    if (m_bShowHint) return;
    if (eng::Text* field = EntryText()) EnterDigitKey(m_Rule.entry, *field, key, Who());
}

} // namespace sansu

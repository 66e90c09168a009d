/*
 * Sets addition questions whose sum passes ten and splits the second addend into the part that
 * fills the first up to ten and the rest. CrateQuestion stores the two addends and the sum, and
 * the question and hint displays both derive the split from them through WriteSplitPart, so a
 * question has to be drawn before either runs.
 */
#include "contents/calc/make_ten_split_mode.h"

#include <string>

#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kTen = 10;

} // namespace

void CMakeTenSplitMode::CrateQuestion() {
    // The outgoing numbers are passed in as the ones to avoid, so they must survive until this
    // call.
    m_nLeftNumber = DrawNoRepeat(m_Rule.leftLo, m_Rule.leftHi, m_nLeftNumber);
    m_nRightNumber = DrawNoRepeat(m_Rule.rightLo, m_Rule.rightHi, m_nRightNumber);
    m_nAnswerNumber = m_nLeftNumber + m_nRightNumber;
}

void CMakeTenSplitMode::DeclareContract(eng::SceneContract& contract) const {
    CTeenAnswerRowMode::DeclareContract(contract);
    const std::string split = "#3/#" + std::to_string(kSplitChild);
    contract.ChildPath(split + "/#0");
    contract.ChildPath(split + "/#1");
}

eng::Text* CMakeTenSplitMode::SplitText(int part) {
    eng::GameObject* object = Part("#3/#" + std::to_string(kSplitChild) + "/#" + std::to_string(part));
    if (!object) return nullptr;
    auto* text = object->GetComponent<eng::Text>();
    if (!text) eng::LogError(Who() + ": split part '" + object->name() + "' has no Text");
    return text;
}

// Part 0 is the filler up to ten, part 1 the rest of the second addend.
void CMakeTenSplitMode::WriteSplitPart(int part, bool shown) {
    eng::Text* text = SplitText(part);
    if (!text) return;
    // For 8 + 5 = 13, part 0 is 10 - 8 = 2 and part 1 is 13 - 10 = 3, together the 5 again.
    const int value = part == 0 ? kTen - m_nLeftNumber : m_nAnswerNumber - kTen;
    text->SetText(shown ? std::to_string(value) : std::string());
}

void CMakeTenSplitMode::ShowQuestion() {
    CTeenAnswerRowMode::ShowQuestion();
    // Both parts are written for every question, since writing a hidden part as an empty string is
    // what clears the last hint's number.
    WriteSplitPart(0, m_Rule.shown != SplitShown::None);
    WriteSplitPart(1, m_Rule.shown == SplitShown::Both);
}

void CMakeTenSplitMode::ShowHintAnswer() {
    // The answer into its box, then what the question kept back of the split, then the
    // answer's counters.
    CAnswerMode::ShowHintAnswer();
    // None leaves both parts to fill in here, FirstOnly just part 1, and Both nothing.
    if (m_Rule.shown == SplitShown::None) WriteSplitPart(0, true);
    if (m_Rule.shown != SplitShown::Both) WriteSplitPart(1, true);
    LayOutCounterRows();
}

} // namespace sansu

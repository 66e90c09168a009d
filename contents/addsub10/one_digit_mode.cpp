/*
 * Draws and shows one-digit sums and differences in three boxes, each with a number and a row of
 * counter pictures. CrateQuestion sets the three numbers, ShowQuestion writes the operands and
 * empties the entry box, and ShowHintAnswer adds the counter rows where the level held them back.
 * Derived modes can move the blank by overriding EntryText.
 */
#include "contents/addsub10/one_digit_mode.h"

#include <string>

#include "contents/common/answer_boxes.h"
#include "contents/common/draws.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kLeftBox = 0;
constexpr int kRightBox = 1;
constexpr int kAnswerBox = 2;
constexpr int kBoxes = 3;

} // namespace

COneDigitMode::COneDigitMode(ModeLevel level, OneDigitLevel rule) : CAnswerMode(level), m_Rule(rule) {}

void COneDigitMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    for (int box = 0; box < kBoxes; ++box) {
        const std::string path = "#3/#" + std::to_string(box);
        contract.ChildPath(path + "/#0");
        // Asking for the last picture of the row covers the ones before it.
        contract.ChildPath(path + "/#1/#" + std::to_string(kOneDigitCounterImages - 1));
    }
}

// The drawn whole lands in a different box for each operation: 5 split into 2 and 3 becomes 2 + 3
// = 5, or 5 - 2 = 3.
void COneDigitMode::CrateQuestion() {
    if (m_Rule.operation == OneDigitOperation::Addition) {
        // The sum is the value that must not repeat.
        const Split split = DrawSplit(m_Rule.wholeLo, m_Rule.wholeHi, m_nAnswerNumber, m_Rule.partLo);
        m_nLeftNumber = split.part;
        m_nRightNumber = split.rest;
    } else {
        // The minuend is the value that must not repeat; the subtrahend is the drawn part.
        const Split split = DrawSplit(m_Rule.wholeLo, m_Rule.wholeHi, m_nLeftNumber, m_Rule.partLo);
        m_nRightNumber = split.part;
        m_nAnswerNumber = split.rest;
    }
}

eng::Text* COneDigitMode::EntryText() { return BoxTextAt(kAnswerBox); }

void COneDigitMode::ShowQuestion() {
    if (eng::Text* left = BoxTextAt(kLeftBox)) left->SetText(std::to_string(m_nLeftNumber));
    if (eng::Text* right = BoxTextAt(kRightBox)) right->SetText(std::to_string(m_nRightNumber));
    // EntryText is virtual, so a mode with another entry box has that box emptied here and must
    // fill the answer box itself.
    if (eng::Text* answer = EntryText()) answer->SetText("");
    if (m_Rule.countersFromStart)
        LayOutCounterRows();
    else
        HideCounterRows();
}

void COneDigitMode::ShowHintAnswer() {
    CAnswerMode::ShowHintAnswer();
    // Levels that start with counters already have their rows laid out by ShowQuestion.
    if (!m_Rule.countersFromStart) LayOutCounterRows();
}

void COneDigitMode::LayOutCounterRows() {
    LayoutCounterRow(CounterRowAt(kLeftBox), m_nLeftNumber);
    LayoutCounterRow(CounterRowAt(kRightBox), m_nRightNumber);
    // The answer's pictures show even while its box is empty.
    LayoutCounterRow(CounterRowAt(kAnswerBox), m_nAnswerNumber);
}

void COneDigitMode::HideCounterRows() {
    for (int box = 0; box < kBoxes; ++box) HideCounterRow(CounterRowAt(box));
}

} // namespace sansu

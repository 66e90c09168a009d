/*
 * Writes a question's numbers into the row's boxes and decides when their counters appear: with
 * the question or with the hint. The three number members are the only source for texts and
 * counters, so they must be set before ShowQuestion runs. Row access goes through UsedCounterRow,
 * which filters out rows configured with 0 images.
 */
#include "contents/common/teen_answer_row.h"

#include <string>

#include "contents/common/answer_boxes.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace sansu {

CTeenAnswerRowMode::CTeenAnswerRowMode(ModeLevel level, bool countersFromStart, TeenCounterRows rows)
    : CAnswerMode(level), m_bCountersFromStart(countersFromStart), m_Rows(rows) {}

int CTeenAnswerRowMode::RowImages(int box) const {
    switch (box) {
    case kTeenLeftBox: return m_Rows.left;
    case kTeenRightBox: return m_Rows.right;
    case kTeenAnswerBox: return m_Rows.answer;
    }
    return 0;
}

void CTeenAnswerRowMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    for (int box = kTeenLeftBox; box <= kTeenAnswerBox; ++box) {
        const std::string path = "#3/#" + std::to_string(box);
        contract.ChildPath(path + "/#0");
        // Requiring the last image covers the whole row: 20 images ask for child 19, which exists
        // only if children 0 to 18 do too. A row of 0 images is not required at all.
        if (const int images = RowImages(box); images > 0)
            contract.ChildPath(path + "/#1/#" + std::to_string(images - 1));
    }
}

eng::GameObject* CTeenAnswerRowMode::UsedCounterRow(int box) {
    // The count is tested first, so an unused row is not even looked up.
    return RowImages(box) > 0 ? CounterRowAt(box) : nullptr;
}

void CTeenAnswerRowMode::ShowQuestion() {
    if (eng::Text* left = BoxTextAt(kTeenLeftBox)) left->SetText(std::to_string(m_nLeftNumber));
    if (eng::Text* right = BoxTextAt(kTeenRightBox)) right->SetText(std::to_string(m_nRightNumber));
    if (eng::Text* answer = EntryText()) answer->SetText("");
    if (m_bCountersFromStart)
        LayOutCounterRows();
    else
        HideCounterRows();
}

void CTeenAnswerRowMode::ShowHintAnswer() {
    CAnswerMode::ShowHintAnswer();
    // Rows shown from the start were already laid out by ShowQuestion, so only hidden ones need it
    // here.
    if (!m_bCountersFromStart) LayOutCounterRows();
}

void CTeenAnswerRowMode::LayOutCounterRows() {
    LayoutCounterRow(UsedCounterRow(kTeenLeftBox), m_nLeftNumber);
    LayoutCounterRow(UsedCounterRow(kTeenRightBox), m_nRightNumber);
    // The answer's pictures show even while its box is empty.
    LayoutCounterRow(UsedCounterRow(kTeenAnswerBox), m_nAnswerNumber);
}

void CTeenAnswerRowMode::HideCounterRows() {
    for (int box = kTeenLeftBox; box <= kTeenAnswerBox; ++box) HideCounterRow(UsedCounterRow(box));
}

} // namespace sansu

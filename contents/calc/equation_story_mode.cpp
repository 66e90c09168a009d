/*
 * Turns a drawn story and two numbers into a question answered as a whole equation. The story is
 * drawn first, because its operation picks the number ranges and decides between sum and
 * difference. BuildTables has to fill the lists before CrateQuestion uses them; ShowQuestion then
 * writes the text and hides the counters of an earlier hint, and ShowHintAnswer lays out the same
 * three numbers.
 */
#include "contents/calc/equation_story_mode.h"

#include <string>

#include "contents/common/answer_boxes.h"
#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr const char* kStoryTextPath = "#1/#0/#0";
constexpr int kFirstStory = 0;
constexpr int kLastStory = kEquationStoryCount - 1;

} // namespace

CEquationStoryMode::CEquationStoryMode(ModeLevel level, EquationLevelRules rules, EquationCounterRows counterRows)
    : CFourSlotEntryMode(level), m_Rules(rules), m_CounterRows(counterRows) {}

void CEquationStoryMode::DeclareContract(eng::SceneContract& contract) const {
    CFourSlotEntryMode::DeclareContract(contract);
    contract.ChildPath(kStoryTextPath);
    const int images[] = {m_CounterRows.left, m_CounterRows.right, m_CounterRows.answer};
    // Asking for the last image covers the row's full length: 10 images require child 9, 20
    // require child 19.
    for (int slot = 0; slot < kThreeBoxCount; ++slot)
        contract.ChildPath("#3/#" + std::to_string(slot) + "/#1/#" + std::to_string(images[slot] - 1));
}

void CEquationStoryMode::BuildTables() {
    m_strReibun = EquationStoryTemplates();
    m_nIsPlusMinus = EquationStoryOperations();
}

// The operations stay, so Operation still answers for the last story once the texts are gone.
void CEquationStoryMode::DropTables() { m_strReibun.clear(); }

int CEquationStoryMode::Operation() const {
    // The index is -1 before the first question, which counts as an addition here.
    if (m_nMondaiNumber < 0 || m_nMondaiNumber >= static_cast<int>(m_nIsPlusMinus.size())) return kStoryAddition;
    return m_nIsPlusMinus[m_nMondaiNumber];
}

bool CEquationStoryMode::IsAddition() const { return Operation() != kStorySubtraction; }

void CEquationStoryMode::CrateQuestion() {
    DrawNoRepeat(kFirstStory, kLastStory, m_nMondaiNumber);
    if (m_nMondaiNumber >= static_cast<int>(m_nIsPlusMinus.size()))
        eng::LogError(Who() + ": no operation for story " + std::to_string(m_nMondaiNumber) +
                      "; it is taken as an addition");
    // In level 1 a subtraction with L = 6 leaves R from 1 to 8 - 6 = 2, so the result is 5 or 4.
    const EquationNumberRule& rule = m_Rules.For(Operation());
    // One memory for L whatever the operation.
    DrawNoRepeat(rule.leftLo, rule.leftHi, m_nLeftNumber);
    // An empty range for R (level 1, L = 8 or 9) gives its lower end.
    m_nRightNumber = eng::Current().random().Range(rule.rightLo, rule.RightHiFor(m_nLeftNumber) + 1);
    // The difference stays positive with the three level tables; the smallest is 10 - 9 = 1 in
    // level 3.
    m_nAnswerNumber = IsAddition() ? m_nLeftNumber + m_nRightNumber : m_nLeftNumber - m_nRightNumber;
}

void CEquationStoryMode::HideCounterRows() {
    for (int slot = 0; slot < kThreeBoxCount; ++slot) HideCounterRow(CounterRowAt(slot));
}

void CEquationStoryMode::ShowQuestion() {
    if (eng::GameObject* story = Part(kStoryTextPath)) {
        if (auto* text = story->GetComponent<eng::Text>()) {
            if (m_nMondaiNumber >= 0 && m_nMondaiNumber < static_cast<int>(m_strReibun.size()))
                text->SetText(EquationStoryText(m_strReibun[m_nMondaiNumber], m_nLeftNumber, m_nRightNumber));
            else
                eng::LogError(Who() + ": no story " + std::to_string(m_nMondaiNumber) + " (the level has not started)");
        } else {
            eng::LogError(Who() + ": the story object '" + story->name() + "' has no Text");
        }
    }
    HideCounterRows();
    ResetFourSlotEntry();
}

// For 12 - 4 the rows show 12, 4 and 8 counters, so a level whose L passes 10 needs the longer
// left row.
void CEquationStoryMode::ShowHintAnswer() {
    CFourSlotEntryMode::ShowHintAnswer();
    LayoutCounterRow(CounterRowAt(0), m_nLeftNumber);
    LayoutCounterRow(CounterRowAt(1), m_nRightNumber);
    LayoutCounterRow(CounterRowAt(2), m_nAnswerNumber);
}

} // namespace sansu

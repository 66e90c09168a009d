/*
 * Draws and shows story questions with two given numbers, leaving the entry of the answer to the
 * three-box base class. CrateQuestion has to run before ShowQuestion, which reads the numbers it
 * drew and, for a difference, the row as well. One row index selects the picture, the story and
 * the counter word, so the three tables must stay parallel.
 */
#include "contents/addsub10/word_story_mode.h"

#include <array>

#include "contents/common/mode_parts.h"
#include "contents/common/draws.h"
#include "contents/common/picture_row.h"
#include "contents/common/word_problem_text.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kPartLo = 1;

// A sum may be entered as 2 + 3 or 3 + 2; a difference has to keep larger, smaller, result.
ThreeBoxRule RuleOf(WordStoryKind kind) {
    return kind == WordStoryKind::Increase ? ThreeBoxRule::AddendsEitherOrder : ThreeBoxRule::InOrder;
}

} // namespace

// m_Stories is only a view: the array behind it must outlive the mode, since later questions and
// table builds read it again.
CWordStoryMode::CWordStoryMode(ModeLevel level, WordStoryLevel rule, std::span<const std::string_view> stories)
    : CThreeBoxEntryMode(level, RuleOf(rule.kind)), m_LevelRule(rule), m_Stories(stories) {}

void CWordStoryMode::DeclareContract(eng::SceneContract& contract) const {
    CThreeBoxEntryMode::DeclareContract(contract);
    contract.ChildPath("#1/#0/#0");
    contract.ChildPath("#1/#1/#0");
    contract.ChildPath("#1/#1/#2");
}

void CWordStoryMode::BuildTables() {
    const int rows = static_cast<int>(m_Stories.size());
    strImageNameList = ObjectImageList(rows);
    strTaniNameList = ObjectCounterList(rows);
    strReibunList.assign(m_Stories.begin(), m_Stories.end());
}

void CWordStoryMode::DropTables() {
    strImageNameList.clear();
    strTaniNameList.clear();
    strReibunList.clear();
}

// The number that must not repeat is passed to DrawSplit as its memory and updated there, so
// neither branch assigns it. A larger count of 7 with a part of 3 gives 7, 3 and 4.
void CWordStoryMode::CrateQuestion() {
    const int rows = static_cast<int>(m_Stories.size());
    if (m_LevelRule.kind == WordStoryKind::Increase) {
        // The sum must not repeat; the first addend runs from 1 to sum - 1.
        const Split split = DrawSplit(m_LevelRule.wholeLo, m_LevelRule.wholeHi, m_nAnswerNumber, kPartLo);
        m_nLeftNumber = split.part;
        m_nRightNumber = split.rest;
    } else {
        // The larger count must not repeat; the smaller runs from 1 to larger - 1.
        const Split split = DrawSplit(m_LevelRule.wholeLo, m_LevelRule.wholeHi, m_nLeftNumber, kPartLo);
        m_nRightNumber = split.part;
        m_nAnswerNumber = split.rest;
        DrawNoRepeat(0, rows - 1, m_nMondaiNumber);
    }
}

void CWordStoryMode::ShowQuestion() {
    // The increase stories draw their row here, anew each question (it may repeat).
    if (m_LevelRule.kind == WordStoryKind::Increase)
        m_nShownRow = eng::Current().random().Range(0, static_cast<int>(m_Stories.size()));
    else
        m_nShownRow = m_nMondaiNumber;
    const int row = m_nShownRow;

    // A row the tables do not reach yields empty text and a log line instead of a read past the
    // end.
    ShowPicture(Part("#1/#1/#2"), LoadPicture(ListEntry(strImageNameList, row, Who(), "strImageNameList")));
    const std::array<int, 2> numbers{m_nLeftNumber, m_nRightNumber};
    if (eng::Text* question = TextOn(Part("#1/#0/#0"), Who()))
        question->SetText(FillWordProblem(ListEntry(strReibunList, row, Who(), "strReibunList"), numbers));
    if (eng::Text* counter = TextOn(Part("#1/#1/#0"), Who()))
        counter->SetText(ListEntry(strTaniNameList, row, Who(), "strTaniNameList"));

    ResetThreeBoxEntry();
}

} // namespace sansu

/*
 * Turns a drawn subtraction into a take-away word problem with a row of pictures. BuildTables
 * fills four parallel lists from the object table, CrateQuestion draws the numbers and one row
 * index, and ShowQuestion reads the lists at that row, so picture, name, counter and verb belong
 * to the same thing. The lists must therefore be filled before a question is shown. Typing the
 * three numbers is left to the three-box base class, set to accept them in order.
 */
#include "contents/addsub10/menu6_2_modes.h"

#include <string>

#include "contents/common/mode_parts.h"
#include "contents/common/draws.h"
#include "contents/common/picture_row.h"
#include "contents/common/word_problem_text.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kTakenLo = 1;
constexpr int kCarrotRow = 1;
constexpr int kFishRow = 6;

} // namespace

std::string TakenCounterWord(int row, int taken, std::string_view counterWord) {
    // Row 6 with 3 taken gives びき, while row 6 with 2 matches neither case and falls through to
    // the plain counter word.
    if (row == kFishRow) {
        if (taken == 1) return "ぴき";
        if (taken == 3) return "びき";
    }
    if (row == kCarrotRow) {
        if (taken == 1) return "ぽん";
        if (taken == 3) return "ぼん";
    }
    return std::string(counterWord);
}

CTakingAwayMode::CTakingAwayMode(ModeLevel level, TakingAwayLevel rule)
    : CThreeBoxEntryMode(level, ThreeBoxRule::InOrder), m_LevelRule(rule) {}

void CTakingAwayMode::DeclareContract(eng::SceneContract& contract) const {
    CThreeBoxEntryMode::DeclareContract(contract);
    contract.ChildPath("#0/#0");
    // The last index, 8 for a row of nine, stands for the whole row, which must hold the largest
    // total.
    contract.ChildPath("#1/#0/#" + std::to_string(kTakingAwayRowImages - 1));
    contract.ChildPath("#1/#1/#0");
    contract.ChildPath("#1/#2");
}

void CTakingAwayMode::BuildTables() {
    strImageNameList = ObjectImageList();
    strObjectNameList = ObjectNameList();
    strTaniNameList = ObjectCounterList();
    strDoushiNameList = ObjectVerbList();
}

// The verb phrases stay until the next start rebuilds them.
void CTakingAwayMode::DropTables() {
    strImageNameList.clear();
    strObjectNameList.clear();
    strTaniNameList.clear();
}

void CTakingAwayMode::CrateQuestion() {
    // The total is the value that must not repeat; the taken part runs from 1 to total - 1.
    const Split split = DrawSplit(m_LevelRule.totalLo, m_LevelRule.totalHi, m_nLeftNumber, kTakenLo);
    // A total of 5 with 2 taken leaves 3.
    m_nRightNumber = split.part;
    m_nAnswerNumber = split.rest;
    DrawNoRepeat(0, kObjectTableRows - 1, m_nMondaiNumber);
}

void CTakingAwayMode::ShowQuestion() {
    const int row = m_nMondaiNumber;
    const std::string counterWord = ListEntry(strTaniNameList, row, Who(), "strTaniNameList");
    const auto sprite = LoadPicture(ListEntry(strImageNameList, row, Who(), "strImageNameList"));

    if (eng::Text* question = TextOn(Part("#0/#0"), Who()))
        question->SetText(ListEntry(strObjectNameList, row, Who(), "strObjectNameList") + " <color=#ff0000>" +
                          std::to_string(m_nRightNumber) + TakenCounterWord(row, m_nRightNumber, counterWord) +
                          "</color> " + ListEntry(strDoushiNameList, row, Who(), "strDoushiNameList") +
                          " のこりは いくつ");
    // This separate label keeps the plain counter; only the sentence carries the sound change.
    if (eng::Text* counter = TextOn(Part("#1/#1/#0"), Who())) counter->SetText(counterWord);
    if (eng::Text* total = TextOn(Part("#1/#2"), Who())) total->SetText(std::to_string(m_nLeftNumber));
    ShowPictureRow(Part("#1/#0"), m_nLeftNumber, sprite);

    ResetThreeBoxEntry();
}

} // namespace sansu

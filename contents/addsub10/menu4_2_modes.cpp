/*
 * Builds and judges the putting-together questions on top of the three-box entry, which is asked
 * first at each button press, check and hint. CrateQuestion fixes the two addends; ShowQuestion
 * then draws one object-table row and uses it for the picture, the thing's name and the counter
 * word, so the three tables must stay parallel and be built beforehand. When the level has the
 * child choose the counter word, the text at "#1/#2/#0" holds the choice itself: empty means
 * nothing chosen yet, and a check compares it with m_strTaniText.
 */
#include "contents/addsub10/menu4_2_modes.h"

#include <algorithm>
#include <array>
#include <string>

#include "contents/common/mode_parts.h"
#include "contents/common/draws.h"
#include "contents/common/picture_row.h"
#include "contents/common/word_problem_text.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr int kAddendLo = 1;
// Compared with the pressed object's name in HandleNamedButton; the array's size ties it to the
// number of choices.
constexpr std::array<std::string_view, kCounterWordChoices> kChoiceButtonNames{"TaniButton1", "TaniButton2",
                                                                              "TaniButton3"};
// The row starts growing 0.1 s after the question is shown and has its full size at 0.3 s.
constexpr float kChoiceRowInSeconds = 0.2f;
constexpr float kChoiceRowInDelay = 0.1f;
constexpr float kChoiceRowOutSeconds = 0.1f;
// The shake of the choice row when the counter word is missing at a check.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;

constexpr std::string_view kQuestionHead = "<color=#0000FF>";
constexpr std::string_view kQuestionTail = "</color>は  あわせて  いくつ";

} // namespace

CPuttingTogetherMode::CPuttingTogetherMode(ModeLevel level, PuttingTogetherLevel rule)
    : CThreeBoxEntryMode(level, ThreeBoxRule::AddendsEitherOrder), m_LevelRule(rule) {}

void CPuttingTogetherMode::DeclareContract(eng::SceneContract& contract) const {
    CThreeBoxEntryMode::DeclareContract(contract);
    // Declaring the last image is enough to demand a full row: with nine images the path ends in
    // "/#8".
    const std::string lastImage = "/#" + std::to_string(kPuttingTogetherRowImages - 1);
    contract.ChildPath("#0");
    contract.ChildPath("#1/#0" + lastImage);
    contract.ChildPath("#1/#1" + lastImage);
    contract.ChildPath("#1/#2/#0");
    if (m_LevelRule.choosesCounterWord)
        for (int i = 0; i < kCounterWordChoices; ++i) contract.ChildPath("#5/#" + std::to_string(i) + "/#0");
}

void CPuttingTogetherMode::BuildTables() {
    strImageNameList = ObjectImageList();
    strObjectNameList = ObjectNameList();
    strTaniNameList = ObjectCounterList();
}

void CPuttingTogetherMode::DropTables() {
    strImageNameList.clear();
    strObjectNameList.clear();
    strTaniNameList.clear();
}

// A sum of 5 split into part 2 and rest 3 puts 2 on the left and 3 on the right.
void CPuttingTogetherMode::CrateQuestion() {
    // The sum is the value that must not repeat.
    const Split split = DrawSplit(m_LevelRule.sumLo, m_LevelRule.sumHi, m_nAnswerNumber, kAddendLo);
    m_nLeftNumber = split.part;
    m_nRightNumber = split.rest;
}

eng::Text* CPuttingTogetherMode::CounterText() { return TextOn(Part("#1/#2/#0"), Who()); }

void CPuttingTogetherMode::ShowQuestion() {
    // The thing may be the same as last time.
    m_nShownRow = eng::Current().random().Range(0, kObjectTableRows);
    const int row = m_nShownRow;
    const auto sprite = LoadPicture(ListEntry(strImageNameList, row, Who(), "strImageNameList"));

    if (eng::Text* question = TextOn(Part("#0"), Who()))
        question->SetText(std::string(kQuestionHead) + ListEntry(strObjectNameList, row, Who(), "strObjectNameList") +
                          std::string(kQuestionTail));
    if (m_LevelRule.choosesCounterWord)
        ShowCounterWordChoice();
    else if (eng::Text* counter = CounterText())
        counter->SetText(ListEntry(strTaniNameList, row, Who(), "strTaniNameList"));

    // Both rows show the same sprite, so only the number of pictures differs between them.
    ShowPictureRow(Part("#1/#0"), m_nLeftNumber, sprite);
    ShowPictureRow(Part("#1/#1"), m_nRightNumber, sprite);

    // The hint shrinks the choice row to scale 0, so each new question has to bring it back to 1.
    ResetThreeBoxEntry();
    if (m_LevelRule.choosesCounterWord)
        if (eng::GameObject* choices = Part("#5"))
            eng::tween::Scale(*choices, 1.0f, kChoiceRowInSeconds).SetDelay(kChoiceRowInDelay);
}

// The right word and two other counter words of the table, in a shuffled order, as the
// labels of the choice row; the counter text waits for the child's choice.
void CPuttingTogetherMode::ShowCounterWordChoice() {
    const int count = static_cast<int>(strTaniNameList.size());
    m_strTaniText = ListEntry(strTaniNameList, m_nShownRow, Who(), "strTaniNameList");
    std::vector<std::string> words{m_strTaniText};
    // Three different rows need a table of at least three; with fewer, the redraw loops below
    // could never end, so only the right word is offered.
    if (count >= kCounterWordChoices) {
        eng::Random& random = eng::Current().random();
        // Redrawn until the rows differ: with row 4 shown and 6 as second, the third may be
        // neither 4 nor 6.
        int second = m_nShownRow;
        while (second == m_nShownRow) second = random.Range(0, count);
        int third = m_nShownRow;
        while (third == m_nShownRow || third == second) third = random.Range(0, count);
        words.push_back(strTaniNameList[second]);
        words.push_back(strTaniNameList[third]);
    }
    // After the shuffle the position of the right word is lost; m_strTaniText alone still tells
    // it.
    TimeSeededShuffle(words);
    for (int i = 0; i < static_cast<int>(words.size()); ++i)
        if (eng::Text* label = TextOn(Part("#5/#" + std::to_string(i) + "/#0"), Who())) label->SetText(words[i]);
    // Clearing is what makes RefuseCheck hold back a check until a word is picked.
    if (eng::Text* counter = CounterText()) counter->SetText("");
}

bool CPuttingTogetherMode::HandleNamedButton(eng::GameObject& button) {
    if (CThreeBoxEntryMode::HandleNamedButton(button)) return true;
    const auto& name = button.name();
    if (std::find(kChoiceButtonNames.begin(), kChoiceButtonNames.end(), name) == kChoiceButtonNames.end())
        return false;
    // The button's own label becomes the counter word (the row is hidden in the hint state).
    eng::Text* label = TextOn(button.ChildOrNull(0), Who());
    eng::Text* counter = CounterText();
    // Picking again simply overwrites the earlier word, so the child can change the choice before
    // the check.
    if (label && counter) counter->SetText(label->text());
    return true;
}

// True means the check is not carried out. The boxes come first, so the missing counter word is
// only complained about once the base class has no objection.
bool CPuttingTogetherMode::RefuseCheck() {
    if (CThreeBoxEntryMode::RefuseCheck()) return true;
    if (!m_LevelRule.choosesCounterWord) return false;
    eng::Text* counter = CounterText();
    if (counter && !counter->text().empty()) return false;
    // No counter word chosen: a warning and a shake of the choice row, unless the row is
    // still moving (then the press does nothing at all).
    eng::GameObject* choices = Part("#5");
    // The test also covers the row's growing in from ShowQuestion; a shake begun on top of a
    // running scale tween would compete with it for the same scale.
    if (choices && !eng::tween::IsTweening(*choices)) {
        if (auto* sound = CSoundManeger::Instance()) sound->PlayWarning();
        eng::tween::ShakeScale(*choices, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
    }
    return true;
}

bool CPuttingTogetherMode::CheckAnswer() {
    if (!CThreeBoxEntryMode::CheckAnswer()) return false;
    if (!m_LevelRule.choosesCounterWord) return true;
    eng::Text* counter = CounterText();
    // Right numbers with the wrong counter word still count as a wrong answer.
    return counter && counter->text() == m_strTaniText;
}

// Writes the right word into the counter text and shrinks the choice row away, so its buttons
// can't replace the word.
void CPuttingTogetherMode::ShowHintAnswer() {
    CThreeBoxEntryMode::ShowHintAnswer();
    if (!m_LevelRule.choosesCounterWord) return;
    if (eng::Text* counter = CounterText()) counter->SetText(m_strTaniText);
    if (eng::GameObject* choices = Part("#5")) eng::tween::Scale(*choices, 0.0f, kChoiceRowOutSeconds);
}

} // namespace sansu

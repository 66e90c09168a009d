/*
 * Runs the more-or-fewer question, which needs two answers at once: a chosen thing and a typed
 * difference. CrateQuestion draws the counts, the table row and the direction asked; ShowQuestion
 * writes them out and clears the previous choice. Taps arrive through HandleNamedButton and are
 * recorded in m_nSelectNumber, which RefuseCheck tests for a missing choice and CheckAnswer
 * compares with the thing asked for. The direction flag m_bLeft drives the wording, the judgement
 * and the hint, so these agree as long as it changes only when a new question is drawn.
 */
#include "contents/addsub10/menu6_3_difficult_mode.h"

#include <optional>

#include "contents/common/mode_parts.h"
#include "contents/common/draws.h"
#include "contents/common/number_text.h"
#include "contents/common/picture_row.h"
#include "contents/common/word_problem_text.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr int kLevelCount = 3;
constexpr int kLargerLo = 5;
// With a larger count of at most 9 and a smaller one of at least 1, the difference is at most 8,
// so one key is enough to type it.
constexpr int kLargerHi = 9;
constexpr int kSmallerLo = 1;
constexpr std::string_view kMoreWord = "おおい";
constexpr std::string_view kFewerWord = "すくない";
constexpr std::string_view kLabelGap = "  ";
constexpr std::string_view kFirstThingButton = "LeftButton";
constexpr std::string_view kSecondThingButton = "RightButton";

// A thing chosen or not.
constexpr float kItemSeconds = 0.1f;
constexpr eng::Vec3 kChosenScale{1, 1, 1};
constexpr eng::Vec3 kDimmedScale{0.8f, 0.8f, 1};
constexpr float kChosenAlpha = 1.0f;
constexpr float kDimmedAlpha = 0.5f;
// The shake of the things when the check finds none chosen.
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeStrength = 0.3f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;

// The question by pair-table row: the first thing (red) counted by "1Num1", the second
// (blue) by "2Num2"; "おおい" or "すくない" is appended. The space after が is an
// ideographic space.
constexpr std::array<std::string_view, kPairTableRows> kMoreOrFewerStories{
    "<color=#ff0000>りんご</color>が\u3000<color=#ff0000>1Num1こ</color> あります。\r\n<color=#0000ff>いちご</color>が\u3000<color=#0000ff>2Num2こ</color> あります。\r\nどっちが なん こ",
    "<color=#ff0000>にんじん</color>が\u3000<color=#ff0000>1Num11ほん1</color> あります。\r\n<color=#0000ff>なす</color>が\u3000<color=#0000ff>2Num22ほん2</color> あります。\r\nどっちが なん ぼん",
    "<color=#ff0000>ずかん</color>が\u3000<color=#ff0000>1Num1さつ</color> あります。\r\n<color=#0000ff>えほん</color>が\u3000<color=#0000ff>2Num2さつ</color> あります。\r\nどっちが なん さつ",
    "<color=#ff0000>じどうしゃ</color>が\u3000<color=#ff0000>1Num1だい</color> あります。\r\n<color=#0000ff>ばす</color>が\u3000<color=#0000ff>2Num2だい</color> あります。\r\nどっちが なん だい",
    "<color=#ff0000>うし</color>が\u3000<color=#ff0000>1Num1とう</color> います。\r\n<color=#0000ff>うま</color>が\u3000<color=#0000ff>2Num2とう</color> います。\r\nどっちが なん とう",
    "<color=#ff0000>にわとり</color>が\u3000<color=#ff0000>1Num1わ</color> います。\r\n<color=#0000ff>すずめ</color>が\u3000<color=#0000ff>2Num2わ</color> います。\r\nどっちが なん わ",
    "<color=#ff0000>さかな</color>が\u3000<color=#ff0000>1Num11ひき1</color> います。\r\n<color=#0000ff>かに</color>が\u3000<color=#0000ff>2Num22ひき2</color> います。\r\nどっちが なん びき",
};

// Size and opacity are two separate tweens. An item without an opacity group still changes size
// and merely does not fade.
void TweenItem(eng::GameObject& item, eng::Vec3 scale, float alpha) {
    eng::tween::Scale(item, scale, kItemSeconds);
    if (auto* group = item.GetComponent<eng::CanvasGroup>())
        eng::tween::Fade(*group, alpha, kItemSeconds).SetEase(eng::Ease::Linear);
}

// Its size or its opacity is still changing.
bool ItemIsTweening(eng::GameObject& item) {
    // The fade runs on the group and not on the item, so both have to be asked.
    if (eng::tween::IsTweening(item)) return true;
    auto* group = item.GetComponent<eng::CanvasGroup>();
    return group && eng::tween::IsTweening(*group);
}

} // namespace

std::span<const std::string_view> MoreOrFewerStories() { return kMoreOrFewerStories; }

CMenu6_3ContentsSceneDifficultMode::CMenu6_3ContentsSceneDifficultMode()
    : CAnswerMode(ModeLevel::Difficult, kLevelCount) {}

// These are the paths that ShowQuestion, EntryText and Item look up at run time; a change to the
// layout has to be made in both places.
void CMenu6_3ContentsSceneDifficultMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    contract.ChildPath("#1/#0/#0");
    contract.ChildPath("#1/#1/#0");
    contract.ChildPath("#1/#1/#2");
    contract.ChildPath("#3/#0/#0");
    contract.ChildPath("#3/#1/#0");
    contract.ChildPath("#3/#2/#0");
    contract.ChildPath("#3/#2/#2");
}

std::string_view CMenu6_3ContentsSceneDifficultMode::AskedWord() const { return m_bLeft ? kMoreWord : kFewerWord; }

// The lists are parallel: one row index selects picture, counter, story and names. The object
// lists are cut to the pair-table rows so that every list covers the same range of rows.
void CMenu6_3ContentsSceneDifficultMode::BuildTables() {
    strImageNameList = ObjectImageList(kPairTableRows);
    strTaniNameList = ObjectCounterList(kPairTableRows);
    strReibunList.assign(kMoreOrFewerStories.begin(), kMoreOrFewerStories.end());
    strObjectNameList.clear();
    for (const ThingPair& pair : PairTable()) strObjectNameList.push_back({std::string(pair.first), std::string(pair.second)});
}

void CMenu6_3ContentsSceneDifficultMode::DropTables() {
    strImageNameList.clear();
    strTaniNameList.clear();
    strReibunList.clear();
    strObjectNameList.clear();
}

void CMenu6_3ContentsSceneDifficultMode::CrateQuestion() {
    // The larger count goes to the left number and the part taken from it to the right one, so 7
    // split with a part of 3 gives a difference of 4. The first thing thus has the larger count,
    // and おおい points to it whatever the numbers are.
    const Split split = DrawSplit(kLargerLo, kLargerHi, m_nLeftNumber, kSmallerLo);
    m_nRightNumber = split.part;
    m_nAnswerNumber = split.rest;
    DrawNoRepeat(0, kPairTableRows - 1, m_nMondaiNumber);
    // The direction is drawn apart from the numbers and may repeat from one question to the next.
    m_bLeft = eng::Current().random().Range(0, 2) == 1;
}

eng::GameObject* CMenu6_3ContentsSceneDifficultMode::Item(int index) { return Part("#3/#" + std::to_string(index)); }

eng::Text* CMenu6_3ContentsSceneDifficultMode::EntryText() { return TextOn(Part("#3/#2/#0"), Who()); }

void CMenu6_3ContentsSceneDifficultMode::ShowQuestion() {
    const int row = m_nMondaiNumber;
    const std::string counterWord = ListEntry(strTaniNameList, row, Who(), "strTaniNameList");
    ShowPicture(Part("#1/#1/#2"), LoadPicture(ListEntry(strImageNameList, row, Who(), "strImageNameList")));

    // The order matters: the first count fills the 1Num1 marks and the second the 2Num2 marks of
    // the story.
    const std::array<int, 2> counts{m_nLeftNumber, m_nRightNumber};
    if (eng::Text* question = TextOn(Part("#1/#0/#0"), Who()))
        question->SetText(FillWordProblem(ListEntry(strReibunList, row, Who(), "strReibunList"), counts) +
                          std::string(AskedWord()));
    if (eng::Text* counter = TextOn(Part("#1/#1/#0"), Who())) counter->SetText(counterWord);
    // The label's counter is chosen for the difference, not for either count, because its sound
    // can depend on the number. This shows the child the counter form but not the number itself.
    if (eng::Text* label = TextOn(Part("#3/#2/#2"), Who()))
        label->SetText(CounterForNumber(counterWord, m_nAnswerNumber) + std::string(kLabelGap) +
                       std::string(AskedWord()));

    // A row outside the table gives empty names instead of reading past the end of the list.
    const bool haveRow = row >= 0 && row < static_cast<int>(strObjectNameList.size());
    for (int item = 0; item < 2; ++item)
        if (eng::Text* name = TextOn(Part("#3/#" + std::to_string(item) + "/#0"), Who()))
            name->SetText(haveRow ? strObjectNameList[row][item] : std::string());
    if (eng::Text* typed = EntryText()) typed->SetText("");

    // Nothing is chosen yet.
    Dim(0);
    Dim(1);
    // Zero would mean the first thing, so the empty state needs -1; RefuseCheck relies on it to
    // hold back a check.
    m_nSelectNumber = -1;
}

void CMenu6_3ContentsSceneDifficultMode::Highlight(int chosen) {
    if (eng::GameObject* item = Item(chosen)) TweenItem(*item, kChosenScale, kChosenAlpha);
    // The subtraction names the other thing only for 0 and 1; a value of -1 would dim child 2, the
    // answer box.
    Dim(1 - chosen);
}

void CMenu6_3ContentsSceneDifficultMode::Dim(int index) {
    if (eng::GameObject* item = Item(index)) TweenItem(*item, kDimmedScale, kDimmedAlpha);
}

// Returns true when the button is one of the two things, even if the tap has no effect, and false
// to leave any other button to the caller.
bool CMenu6_3ContentsSceneDifficultMode::HandleNamedButton(eng::GameObject& button) {
    const std::string& name = button.name();
    const int chosen = name == kFirstThingButton ? 0 : name == kSecondThingButton ? 1 : -1;
    if (chosen < 0) return false;
    // While the hint is showing, the tap is swallowed so that the displayed solution stays chosen.
    if (m_bShowHint) return true;
    Highlight(chosen);
    m_nSelectNumber = chosen;
    return true;
}

// True means the check is refused. Only a missing choice is handled here; a missing number is left
// to CheckAnswer, where it counts as wrong.
bool CMenu6_3ContentsSceneDifficultMode::RefuseCheck() {
    if (m_nSelectNumber >= 0) return false;
    if (auto* sound = CSoundManeger::Instance()) sound->PlayWarning();
    for (int index = 0; index < 2; ++index) {
        eng::GameObject* item = Item(index);
        // An item whose size or opacity is still changing is skipped, so the shake does not run
        // over a tween in progress.
        if (!item || ItemIsTweening(*item)) continue;
        eng::tween::ShakeScale(*item, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true);
    }
    return true;
}

// Both parts must be right. For counts 7 and 3 with すくない asked, only a typed 4 together with the
// second thing (1) passes; 4 with the first thing fails, and so does text that gives no number.
bool CMenu6_3ContentsSceneDifficultMode::CheckAnswer() {
    eng::Text* typed = EntryText();
    const std::optional<int> number = typed ? ParseDecimal(typed->text()) : std::nullopt;
    const int askedThing = m_bLeft ? 0 : 1;
    return number && *number == m_nAnswerNumber && m_nSelectNumber == askedThing;
}

// The right thing is shown as chosen and becomes the recorded choice, so that a check in
// the hint state judges the answer on the screen: the right sound and the next question,
// without a star, as in every other hint state.
void CMenu6_3ContentsSceneDifficultMode::ShowHintAnswer() {
    if (eng::Text* typed = EntryText()) typed->SetText(std::to_string(m_nAnswerNumber));
    const int askedThing = m_bLeft ? 0 : 1;
    Highlight(askedThing);
    m_nSelectNumber = askedThing;
}

// These two names are the ones HandleNamedButton turns into a choice. Other buttons of this class
// return false here and do not act at the press.
bool CMenu6_3ContentsSceneDifficultModeButton::ActsAtPress() const {
    const std::string& name = gameObject().name();
    return name == kFirstThingButton || name == kSecondThingButton;
}

} // namespace sansu

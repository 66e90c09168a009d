/*
 * Poses a word problem with three numbers, takes the result in the answer box and reveals the
 * written equation with the hint. CrateQuestion settles the story index and the numbers,
 * ShowQuestion writes them all at once but leaves only the answer box in view, and ShowHintAnswer
 * uncovers the rest and lays out counters. The story index ties the parallel tables together:
 * template, picture and sign pattern are read at the same position. BuildTables has to run before
 * a question is shown, because the text and picture come from the member lists.
 */
#include "contents/calc/three_number_story_mode.h"

#include <array>
#include <memory>

#include "contents/calc/three_number_parts.h"
#include "contents/common/answer_boxes.h"
#include "contents/common/draws.h"
#include "contents/common/mode_parts.h"
#include "contents/common/picture_row.h"
#include "contents/common/word_problem_text.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr const char* kStoryTextPath = "#1/#0/#0";
constexpr const char* kPicturePath = "#1/#0/#1";
constexpr const char* kFirstSignPath = "#3/#4";
constexpr const char* kSecondSignPath = "#3/#5";
// The answer box comes first here, in the order of kStoryBoxNames, whereas levels 1 to 3 have it
// last; indexes must not be carried over between the two modes.
constexpr int kAnswerBox = 0;
constexpr int kLeftBox = 1;
constexpr int kCenterBox = 2;
constexpr int kRightBox = 3;
constexpr int kFirstHiddenPart = 1; // 3.1 to 3.6: the equation but its answer box
constexpr int kLastHiddenPart = 6;

// The counters of the hint show the story's own thing; without its picture they keep
// the scene's counters.
void ShowStoryCounters(eng::GameObject* row, int count, const std::shared_ptr<eng::Sprite>& picture) {
    if (picture)
        ShowPictureRow(row, count, picture);
    else
        LayoutCounterRow(row, count);
}

} // namespace

// Both spans are kept as views, so the arrays behind them must outlive the mode.
CThreeNumberStoryMode::CThreeNumberStoryMode(ThreeNumberKind kind, std::span<const std::string_view> stories,
                                             std::span<const bool> patterns)
    : CAnswerMode(ModeLevel::Difficult1), m_Kind(kind), m_Stories(stories),
      m_Patterns(patterns) {}

void CThreeNumberStoryMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    contract.ChildPath(kStoryTextPath);
    contract.ChildPath(kPicturePath);
    contract.ChildPath("#3/#0/#0");
    // Only the last image of a row is declared, #19 for 20 images; a child at that index implies
    // the ones before it.
    contract.ChildPath("#3/#0/#1/#" + std::to_string(kStoryAnswerCounterImages - 1));
    for (int box = kLeftBox; box <= kRightBox; ++box) {
        const std::string path = "#3/#" + std::to_string(box);
        contract.ChildPath(path + "/#0");
        contract.ChildPath(path + "/#1/#" + std::to_string(kStoryCounterImages - 1));
    }
    contract.ChildPath("#3/#" + std::to_string(kLastHiddenPart));
}

void CThreeNumberStoryMode::BuildTables() {
    strImageNameList = ObjectImageList(kThreeNumberStories);
    strReibunList.assign(m_Stories.begin(), m_Stories.end());
    if (m_Kind == ThreeNumberKind::Mixed) bLeftPlusList.assign(m_Patterns.begin(), m_Patterns.end());
}

void CThreeNumberStoryMode::DropTables() {
    strImageNameList.clear();
    strReibunList.clear();
    bLeftPlusList.clear();
}

bool CThreeNumberStoryMode::StoryLeftPlus() const {
    if (m_Kind != ThreeNumberKind::Mixed) return true;
    const auto index = static_cast<size_t>(m_nMondaiNumber);
    // The sign is tested on the int itself: before the first draw the index is -1, which as size_t
    // would be a huge number.
    if (m_nMondaiNumber >= 0 && index < bLeftPlusList.size()) return bLeftPlusList[index];
    // Outside a run the lists are dropped; the patterns are the same.
    return m_nMondaiNumber >= 0 && index < m_Patterns.size() ? m_Patterns[index] : true;
}

void CThreeNumberStoryMode::CrateQuestion() {
    const int lastStory = kThreeNumberStories - 1;
    if (m_Kind == ThreeNumberKind::Mixed) {
        // The story decides the pattern, so it is drawn first.
        DrawNoRepeat(0, lastStory, m_nMondaiNumber);
        // m_nLeftNumber goes in as the previous L and comes back as the new one, so it is not
        // assigned below. Numbers fit only the pattern they were drawn for: 2 + 5 - 6 = 1 is a
        // valid "plus, minus" draw, but read as "minus, plus" it would start with 2 - 5, below
        // zero.
        const ThreeNumberQuestion q = DrawThreeNumbers(m_Kind, kThreeNumberStoryLevel, StoryLeftPlus(), m_nLeftNumber);
        m_nCenterNumber = q.center;
        m_nRightNumber = q.right;
        m_nAnswerNumber = q.answer;
        return;
    }
    // These kinds ignore the pattern argument, so the story cannot affect the numbers and may be
    // drawn after them.
    const ThreeNumberQuestion q = DrawThreeNumbers(m_Kind, kThreeNumberStoryLevel, true, m_nLeftNumber);
    m_nCenterNumber = q.center;
    m_nRightNumber = q.right;
    m_nAnswerNumber = q.answer;
    DrawNoRepeat(0, lastStory, m_nMondaiNumber);
}

std::string CThreeNumberStoryMode::StoryText() const {
    const std::array<int, 3> numbers{m_nLeftNumber, m_nCenterNumber, m_nRightNumber};
    return FillWordProblem(ListEntry(strReibunList, m_nMondaiNumber, Who(), "strReibunList"), numbers);
}

eng::Text* CThreeNumberStoryMode::EntryText() { return BoxTextAt(kAnswerBox); }

void CThreeNumberStoryMode::ShowEquation(bool shown) {
    // Part 0 is left out on purpose: it holds the entry, which must stay visible while the child
    // types.
    for (int part = kFirstHiddenPart; part <= kLastHiddenPart; ++part)
        ShowPart(Part("#3/#" + std::to_string(part)), shown);
}

void CThreeNumberStoryMode::ShowQuestion() {
    if (m_Kind == ThreeNumberKind::Mixed)
        WriteOperatorPattern(Part(kFirstSignPath), Part(kSecondSignPath), StoryLeftPlus(), Who());
    ShowPicture(Part(kPicturePath),
                LoadPicture(ListEntry(strImageNameList, m_nMondaiNumber, Who(), "strImageNameList")));
    if (eng::Text* story = TextOn(Part(kStoryTextPath), Who())) story->SetText(StoryText());

    // The numbers are written while their boxes are about to be hidden, so the hint only has to
    // uncover them.
    if (eng::Text* text = BoxTextAt(kLeftBox)) text->SetText(std::to_string(m_nLeftNumber));
    if (eng::Text* text = BoxTextAt(kCenterBox)) text->SetText(std::to_string(m_nCenterNumber));
    if (eng::Text* text = BoxTextAt(kRightBox)) text->SetText(std::to_string(m_nRightNumber));
    if (eng::Text* answer = EntryText()) answer->SetText("");
    ShowEquation(false);
    // The answer box is included because ShowEquation never touches it, and its counters would
    // otherwise give away the result.
    for (int box = kAnswerBox; box <= kRightBox; ++box) HideCounterRow(CounterRowAt(box));
}

void CThreeNumberStoryMode::ShowHintAnswer() {
    ShowEquation(true);
    CAnswerMode::ShowHintAnswer();
    // Loaded once for all four rows; a null picture makes each row fall back to the scene's
    // counters.
    const auto picture = LoadPicture(ListEntry(strImageNameList, m_nMondaiNumber, Who(), "strImageNameList"));
    ShowStoryCounters(CounterRowAt(kLeftBox), m_nLeftNumber, picture);
    ShowStoryCounters(CounterRowAt(kCenterBox), m_nCenterNumber, picture);
    // The largest story draw just fits: L = 5 and C = 5 allow R up to 9, which fills the nine
    // images of this row.
    ShowStoryCounters(CounterRowAt(kRightBox), m_nRightNumber, picture);
    ShowStoryCounters(CounterRowAt(kAnswerBox), m_nAnswerNumber, picture);
}

} // namespace sansu

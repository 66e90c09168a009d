/*
 * Draws the lengths for the bar comparison and animates the bars to match. In each mode
 * CrateQuestion stores lengths and answer in members, and ShowFigures later reads the lengths, so
 * the question has to be made first. Lengths are kept in steps and become scene units only when
 * shown.
 */
#include "contents/clock_size/length_modes.h"

#include <string>

#include "contents/clock_size/size_compare_draws.h"
#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace sansu {
namespace {

constexpr float kResizeSeconds = 0.2f;
// One step of length and one step of start shift are the same size, which lets the two be added up
// in whole steps.
constexpr float kStep = 50.0f;
// Two bars: a length of 0 steps is still 250 wide.
constexpr float kPairBarBase = 250.0f;
// Four bars: 150 for 0 steps, 80 thick, starting at 50 q - 300 for q from 0 to 8 - v,
// so that no bar ends above 250.
constexpr float kFourBarBase = 150.0f;
constexpr float kFourBarThickness = 80.0f;
constexpr int kLongestBar = 8;
constexpr float kLowestStart = -300.0f;

// Bar 0 is child "#1": the four-bar figure area has its bars from the second child on.
std::string BarPath(int bar) { return "#" + std::to_string(bar + 1); }

} // namespace

// --- levels 1 and 2 ----------------------------------------------------------------------

CLengthPairMode::CLengthPairMode(ModeLevel level, LengthPairFigures figures)
    : CChoiceExercise(level, 2), m_Figures(figures) {}

// The paths come from the same figures that ShowFigures uses, so a level with other bar positions
// declares the right objects.
void CLengthPairMode::DeclareContract(eng::SceneContract& contract) const {
    CChoiceExercise::DeclareContract(contract);
    contract.ChildPath(std::string("#1/#0/") + m_Figures.leftBar);
    contract.ChildPath(std::string("#1/#0/") + m_Figures.rightBar);
}

void CLengthPairMode::CrateQuestion() {
    const SizePair pair = DrawLengthPair(m_nLeftNumber);
    m_nRightNumber = pair.right;
    m_nAnswerNumber = LargerSide(pair);
}

void CLengthPairMode::ShowFigures() {
    const auto resize = [this](const char* path, int length) {
        if (eng::GameObject* bar = Figure(path))
            eng::tween::Size(*bar, {kStep * static_cast<float>(length) + kPairBarBase, m_Figures.thickness},
                             kResizeSeconds);
    };
    // A length of 0 gives a width of 250, a length of 7 gives 600.
    resize(m_Figures.leftBar, m_nLeftNumber);
    resize(m_Figures.rightBar, m_nRightNumber);
}

// --- level 3 ---------------------------------------------------------------------------------

void CMenu13_1ContentsSceneDifficultMode::DeclareContract(eng::SceneContract& contract) const {
    CChoiceExercise::DeclareContract(contract);
    for (int bar = 0; bar < kBars; ++bar) contract.ChildPath("#1/#0/" + BarPath(bar));
}

void CMenu13_1ContentsSceneDifficultMode::CrateQuestion() {
    m_BarNumberList = DrawFourBarLengths();
    TimeSeededShuffle(m_BarNumberList);
    // The answer is a position in the list, so it has to be looked up after the shuffle; an
    // earlier one would point at whatever length landed there.
    m_nAnswerNumber = IndexOfLargest(m_BarNumberList);
}

void CMenu13_1ContentsSceneDifficultMode::ShowFigures() {
    eng::Random& random = eng::Current().random();
    for (int bar = 0; bar < static_cast<int>(m_BarNumberList.size()) && bar < kBars; ++bar) {
        const int length = m_BarNumberList[bar];
        eng::GameObject* figure = Figure(BarPath(bar));
        if (figure)
            eng::tween::Size(*figure, {kStep * static_cast<float>(length) + kFourBarBase, kFourBarThickness},
                             kResizeSeconds);
        // Drawn even without the bar, so that one missing object does not change the others.
        const int start = random.Range(0, kLongestBar - length + 1);
        // For length 3 the bar is 300 wide and start runs from 0 to 5, so it begins between -300
        // and -50 and ends at 250 at most.
        if (figure) eng::tween::LocalMoveY(*figure, kStep * static_cast<float>(start) + kLowestStart, kResizeSeconds);
    }
}

} // namespace sansu

/*
 * Draws the areas to compare, shows them and sets the expected answer for three levels. Each
 * CrateQuestion stores the drawn pair in m_nLeftNumber and m_nRightNumber, and ShowFigures reads
 * it back, so the draw has to come first. Level 1 answers with a button index and level 3 with a
 * difference. Levels 2 and 3 draw from the tables they inherit, which BuildFigureTables must have
 * filled before the first question.
 */
#include "contents/clock_size/area_modes.h"

#include <cstdlib>
#include <vector>

#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace sansu {
namespace {

constexpr float kResizeSeconds = 0.2f;
constexpr float kSquareStep = 50.0f;
constexpr float kSquareBase = 100.0f;

} // namespace

std::string AreaQuestionText(int left, int right) {
    // Left 12 and right 7 name the left figure first. Equal areas would take the second text, but
    // a pair drawn from one shuffled list of distinct areas has no tie.
    if (right < left)
        return "<color=#ff0000>「あ」</color>は <color=#0000ff>「い」</color> より なんます ぶん ひろい でしょうか";
    return "<color=#0000ff>「い」</color>は <color=#ff0000>「あ」</color> より なんます ぶん ひろい でしょうか";
}

// --- level 1: two squares ----------------------------------------------------------------

void CMenu13_3ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CChoiceExercise::DeclareContract(contract);
    contract.ChildPath("#1/#0/#0");
    contract.ChildPath("#1/#0/#1");
}

void CMenu13_3ContentsSceneEasyMode::CrateQuestion() {
    std::vector<int> sizes{0, 1, 2, 3};
    TimeSeededShuffle(sizes);
    m_nLeftNumber = sizes[0];
    m_nRightNumber = sizes[1];
    // Two entries of a list without duplicates differ, so the >= meets no tie: sizes 3 and 1 give
    // 0, the left button, and 1 and 3 give 1.
    m_nAnswerNumber = m_nRightNumber >= m_nLeftNumber ? 1 : 0;
}

void CMenu13_3ContentsSceneEasyMode::ShowFigures() {
    const auto resize = [this](const char* path, int size) {
        // Size 0 gives a side of 100 and size 3 a side of 250.
        const float side = kSquareStep * static_cast<float>(size) + kSquareBase;
        if (eng::GameObject* square = Figure(path)) eng::tween::Size(*square, {side, side}, kResizeSeconds);
    };
    resize("#0", m_nLeftNumber);
    resize("#1", m_nRightNumber);
}

// --- level 2: which figure is larger --------------------------------------------------------

void CMenu13_3ContentsSceneNomalMode::DeclareContract(eng::SceneContract& contract) const {
    CChoiceExercise::DeclareContract(contract);
    DeclareAreaFigures(contract);
}

void CMenu13_3ContentsSceneNomalMode::CrateQuestion() {
    const SizePair pair = DrawAreaPair();
    m_nLeftNumber = pair.left;
    m_nRightNumber = pair.right;
    m_nAnswerNumber = LargerSide(pair);
}

void CMenu13_3ContentsSceneNomalMode::ShowFigures() {
    // The lambda lets the free function reach the protected Figure; *this is passed as its
    // AreaFigureTables base.
    ShowAreaFigures([this](std::string_view path) { return Figure(path); }, *this, m_nLeftNumber, m_nRightNumber,
                    Who());
}

void CMenu13_3ContentsSceneNomalMode::ShowResultFigures() {
    ShowAreaLabels([this](std::string_view path) { return Figure(path); });
}

// --- level 3: by how many squares ------------------------------------------------------------

void CMenu13_3ContentsSceneDifficultMode::DeclareContract(eng::SceneContract& contract) const {
    CTypedDifferenceMode::DeclareContract(contract);
    DeclareAreaFigures(contract);
}

void CMenu13_3ContentsSceneDifficultMode::CrateQuestion() {
    const SizePair pair = DrawAreaPair();
    m_nLeftNumber = pair.left;
    m_nRightNumber = pair.right;
    // Two different areas from 6 to 16 differ by 1 to 10, so the answer is not 0 but can need two
    // digits: 6 and 16 give 10.
    m_nAnswerNumber = std::abs(pair.left - pair.right);
}

void CMenu13_3ContentsSceneDifficultMode::ShowFigures() {
    ShowAreaFigures([this](std::string_view path) { return Figure(path); }, *this, m_nLeftNumber, m_nRightNumber,
                    Who());
}

void CMenu13_3ContentsSceneDifficultMode::ShowHintFigures() {
    ShowAreaLabels([this](std::string_view path) { return Figure(path); });
}

} // namespace sansu

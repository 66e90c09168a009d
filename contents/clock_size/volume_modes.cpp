/*
 * Turns a drawn pair of amounts into figures and an answer for the three volume levels.
 * CrateQuestion has to run before ShowFigures and QuestionText, which read the numbers it stores.
 * The left number doubles as the memory of the draw: it goes in by reference as the previous value
 * and comes back as the new one, so writing to it between questions changes what counts as a
 * repeat. Levels 1 and 2 store a side, 0 or 1, as the answer; level 3 stores a number of cups.
 */
#include "contents/clock_size/volume_modes.h"

#include <cstdlib>
#include <string>

#include "contents/clock_size/size_compare_draws.h"
#include "contents/common/answer_boxes.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace sansu {
namespace {

constexpr float kResizeSeconds = 0.2f;
// A water column of v steps: 290 wide, 40 v + 200 high, growing up from its container's floor.
constexpr float kWaterWidth = 290.0f;
constexpr float kWaterStep = 40.0f;
// An amount of 0 still shows 200 of water, and 7 shows 40 x 7 + 200 = 480.
constexpr float kWaterBase = 200.0f;

constexpr const char* kLeftWater = "#0/#0";
constexpr const char* kRightWater = "#1/#0";
constexpr const char* kLeftCups = "#1";
constexpr const char* kRightCups = "#2";

void DeclareCupRows(eng::SceneContract& contract) {
    // Children are counted from 0, so a child 7 means that 0 to 6 exist too; one path covers the
    // whole row of eight.
    const std::string lastCup = "/#" + std::to_string(kCupsPerRow - 1);
    contract.ChildPath(std::string("#1/#0/") + kLeftCups + lastCup);
    contract.ChildPath(std::string("#1/#0/") + kRightCups + lastCup);
}

} // namespace

std::string CupQuestionText(int left, int right) {
    // Equal amounts would fall through to the second text, but the cup draw gives none.
    if (right < left)
        return "<color=#ff0000>ペットボトル</color>は <color=#0000ff>やかん</color> より コップ なんばいぶん おおい でしょうか";
    return "<color=#0000ff>やかん</color>は <color=#ff0000>ペットボトル</color> より コップ なんばいぶん おおい でしょうか";
}

// --- level 1: water columns ------------------------------------------------------------

void CMenu13_2ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CChoiceExercise::DeclareContract(contract);
    contract.ChildPath(std::string("#1/#0/") + kLeftWater);
    contract.ChildPath(std::string("#1/#0/") + kRightWater);
}

void CMenu13_2ContentsSceneEasyMode::CrateQuestion() {
    const SizePair pair = DrawLengthPair(m_nLeftNumber);
    m_nRightNumber = pair.right;
    m_nAnswerNumber = LargerSide(pair);
}

void CMenu13_2ContentsSceneEasyMode::ShowFigures() {
    const auto fill = [this](const char* path, int amount) {
        // A missing column is skipped and the other one still gets its size.
        if (eng::GameObject* water = Figure(path))
            eng::tween::Size(*water, {kWaterWidth, kWaterStep * static_cast<float>(amount) + kWaterBase},
                             kResizeSeconds);
    };
    fill(kLeftWater, m_nLeftNumber);
    fill(kRightWater, m_nRightNumber);
}

// --- level 2: rows of cups -------------------------------------------------------------------

void CMenu13_2ContentsSceneNomalMode::DeclareContract(eng::SceneContract& contract) const {
    CChoiceExercise::DeclareContract(contract);
    DeclareCupRows(contract);
}

void CMenu13_2ContentsSceneNomalMode::CrateQuestion() {
    const SizePair pair = DrawCupPair(m_nLeftNumber);
    m_nRightNumber = pair.right;
    m_nAnswerNumber = LargerSide(pair);
}

void CMenu13_2ContentsSceneNomalMode::ShowFigures() {
    LayoutCounterRow(Figure(kLeftCups), m_nLeftNumber);
    LayoutCounterRow(Figure(kRightCups), m_nRightNumber);
}

// --- level 3: by how many cups ---------------------------------------------------------------

void CMenu13_2ContentsSceneDifficultMode::DeclareContract(eng::SceneContract& contract) const {
    CTypedDifferenceMode::DeclareContract(contract);
    DeclareCupRows(contract);
}

void CMenu13_2ContentsSceneDifficultMode::CrateQuestion() {
    const SizePair pair = DrawCupPair(m_nLeftNumber);
    m_nRightNumber = pair.right;
    // For 3 and 8 cups the answer is 5. By the cup table it lies between 1 and 7, so one digit is
    // enough.
    m_nAnswerNumber = std::abs(pair.left - pair.right);
}

void CMenu13_2ContentsSceneDifficultMode::ShowFigures() {
    LayoutCounterRow(Figure(kLeftCups), m_nLeftNumber);
    LayoutCounterRow(Figure(kRightCups), m_nRightNumber);
}

} // namespace sansu

/*
 * Runs a level from start to end: StartMode builds the tables and asks the first question,
 * SetQuestion renews the question, ShowHint reveals the answer, and DestoryObject drops the
 * tables. What a question looks like comes from virtual methods of the subclass. Parts of the mode
 * object are looked up by child path on each call, and a failed lookup is logged and returned as
 * null.
 */
#include "contents/common/answer_mode.h"

#include <string>

#include "contents/common/answer_boxes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "frame/exercise_mode.h"
#include "shell/line_list.h"
#include "shell/star_unlock_manager.h"
#include "shell/unlock_state_manager.h"

namespace sansu {
namespace {

constexpr float kHintSeconds = 0.1f; // keypad out, then the next button in after as long

} // namespace

CAnswerMode::CAnswerMode(ModeLevel level) : m_Level(level) {}

std::string CAnswerMode::Who() const { return TypeName().empty() ? std::string("answer mode") : TypeName(); }

std::string_view CAnswerMode::DialogText() const {
    return StarRuleTextOfMode(TypeName(), ModeObjectName(m_Level), LevelNumber(m_Level));
}

void CAnswerMode::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    contract.ChildPath("#2");
    contract.ChildPath("#3");
    contract.ChildPath("#4");
}

// --- the run of a level ----------------------------------------------------------------

void CAnswerMode::StartMode() {
    m_bRunning = true;
    // Tables come before the first question because SetQuestion calls straight into the subclass's
    // CrateQuestion and ShowQuestion, which may read them.
    BuildTables();
    SetQuestion();
    if (auto* store = CUnlockStateManager::Instance()) {
        store->SetLevelNumber(LevelNumber(m_Level));
        if (auto* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(store->GetMaxStarUnlockCount());
    }
}

void CAnswerMode::DestoryObject() {
    m_bRunning = false;
    DropTables();
}

// --- questions -------------------------------------------------------------------------

void CAnswerMode::SetQuestion() {
    if (auto* pad = CLineList::Instance()) pad->LineInitilize();
    // Draw first, then show: ShowQuestion displays the numbers that CrateQuestion has just set.
    CrateQuestion();
    ShowQuestion();
    // A subclass that returns null from Keypad or NextButton opts out of the scaling here and in
    // ShowHint, and animates those parts itself, as CTypedDifferenceMode does.
    if (eng::GameObject* keypad = Keypad()) eng::tween::Scale(*keypad, 1.0f, KeypadInSeconds());
    if (eng::GameObject* next = NextButton()) next->transform().SetLocalScale({0, 0, 0});
    // Reset last, so overrides of CrateQuestion and ShowQuestion still see the hint flag and wrong
    // count of the previous question.
    m_bShowHint = false;
    m_nFalseCount = 0;
}

void CAnswerMode::ShowHint() {
    ShowHintAnswer();
    if (eng::GameObject* keypad = Keypad()) eng::tween::Scale(*keypad, 0.0f, kHintSeconds);
    // The delay equals the keypad's 0.1 s, so the button starts growing when the keypad is gone
    // and is full size after 0.2 s.
    if (eng::GameObject* next = NextButton()) eng::tween::Scale(*next, 1.0f, kHintSeconds).SetDelay(kHintSeconds);
    // Set after ShowHintAnswer, so an override of that method cannot use this flag to tell that
    // the hint is being shown.
    m_bShowHint = true;
}

// --- parts of the mode object ------------------------------------------------------------

eng::GameObject* CAnswerMode::Part(std::string_view path) {
    eng::GameObject* part = gameObject().ResolvePath(path);
    if (!part) eng::LogError(Who() + ": '" + gameObject().name() + "' has no child " + std::string(path));
    return part;
}

eng::GameObject* CAnswerMode::Box(int index) {
    eng::GameObject* row = AnswerRow();
    // A null row is passed on without a log line here; a row that lacks the asked box is logged.
    if (!row) return nullptr;
    eng::GameObject* box = row->ChildOrNull(index);
    if (!box) eng::LogError(Who() + ": the answer row of '" + gameObject().name() + "' has no box " + std::to_string(index));
    return box;
}

eng::Text* CAnswerMode::BoxTextAt(int index) {
    eng::GameObject* box = Box(index);
    return box ? BoxText(box, Who()) : nullptr;
}

eng::GameObject* CAnswerMode::CounterRowAt(int index) {
    eng::GameObject* box = Box(index);
    return box ? BoxCounterRow(box, Who()) : nullptr;
}

} // namespace sansu

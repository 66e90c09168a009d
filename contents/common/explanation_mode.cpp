/*
 * Runs an explanation as a chain of numbered pages. StartMode prepares the family, the level and
 * the background, and page 1 begins after a short delay. From then on TurnPage moves the chain
 * forward: it slides the old page out and starts the next page's animation when the slide is done.
 * Pages are counted from 1 and are the mode object's children counted from 0, while the turn looks
 * the old page up by name. FirstViewClear gives the reward as long as the store holds no stars.
 */
#include "contents/common/explanation_mode.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/line_list.h"
#include "shell/menu_layout.h"
#include "shell/sound_maneger.h"
#include "shell/star_unlock_manager.h"
#include "shell/unlock_state_manager.h"

namespace sansu {
namespace {

constexpr float kFirstPageDelaySeconds = 1.0f;
constexpr float kPageTurnSeconds = 0.5f;
constexpr int kClearedStars = 5;

} // namespace

CExplanationMode::CExplanationMode(int pageCount, ExplanationBackground background)
    : m_nPageCount(pageCount), m_Background(background) {
    // Registered by name because Invoke in StartMode starts page 1 that way. All three names exist
    // whatever the page count is.
    RegisterMethod("StartAnimation1", [this] { StartAnimation1(); });
    RegisterMethod("StartAnimation2", [this] { StartAnimation2(); });
    RegisterMethod("StartAnimation3", [this] { StartAnimation3(); });
}

std::string CExplanationMode::Who() const {
    return TypeName().empty() ? std::string("explanation mode") : TypeName();
}

std::string CExplanationMode::PageObjectName(int page) { return "Animation" + std::to_string(page) + "List"; }

void CExplanationMode::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("BGObject1");
    contract.Object("BGObject2");
    contract.Object("FreeDraw");
    for (int page = 1; page <= m_nPageCount; ++page) contract.ChildPath("#" + std::to_string(page - 1));
    // The last page needs no name, since it is never turned. With three pages the children #0 to
    // #2 are declared, but only Animation1List and Animation2List.
    for (int page = 1; page < m_nPageCount; ++page) contract.Object(PageObjectName(page));
}

void CExplanationMode::Start() {
    // The page turn finds a page by name, the timelines by child index: one object.
    for (int page = 1; page < m_nPageCount; ++page) {
        eng::GameObject* named = eng::Find(PageObjectName(page));
        // A mismatch is only logged: the turn would slide one object while the timeline animates
        // another. A page not found by name is passed over here and logged by TurnPage.
        if (named && named != gameObject().ChildOrNull(page - 1))
            eng::LogError(Who() + ": '" + PageObjectName(page) + "' is not child " + std::to_string(page - 1) +
                          " of '" + gameObject().name() + "'");
    }
}

// --- the start of the explanation ------------------------------------------------------

void CExplanationMode::StartMode() {
    SetUpFamily();
    // Without the store the level and stars are skipped, but the explanation still runs.
    if (auto* store = CUnlockStateManager::Instance()) {
        store->SetLevelNumber(1);
        if (auto* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(store->GetMaxStarUnlockCount());
    }
    StartExplanationBackground(m_Background, Who());
    Invoke("StartAnimation1", kFirstPageDelaySeconds);
}

// Reached when page 2 is asked for and the family has no animation of its own for it.
void CExplanationMode::StartAnimation2() { eng::LogError(Who() + ": has no page 2"); }
void CExplanationMode::StartAnimation3() { eng::LogError(Who() + ": has no page 3"); }

// Knows pages 1 to 3 only; a family with a fourth page needs a case here, or its turn ends in the
// log line.
void CExplanationMode::StartAnimation(int page) {
    switch (page) {
    case 1: StartAnimation1(); return;
    case 2: StartAnimation2(); return;
    case 3: StartAnimation3(); return;
    default: eng::LogError(Who() + ": has no page " + std::to_string(page));
    }
}

// Returns null after the log line, and PageTimeline passes that null on to the timeline.
eng::GameObject* CExplanationMode::Page(int page) {
    eng::GameObject* object = gameObject().ChildOrNull(page - 1);
    if (!object) eng::LogError(Who() + ": '" + gameObject().name() + "' has no page " + std::to_string(page));
    return object;
}

ExplanationTimeline CExplanationMode::PageTimeline(int page) { return ExplanationTimeline(*this, Page(page)); }

// --- page turn -------------------------------------------------------------------------

void CExplanationMode::TurnPage(int page) {
    // Only a page with a successor can be turned: with three pages, 1 and 2 pass, while 0 and 3
    // are logged and change nothing.
    if (page < 1 || page >= m_nPageCount) {
        eng::LogError(Who() + ": no page turn from page " + std::to_string(page));
        return;
    }
    if (auto* pad = CLineList::Instance()) pad->LineInitilize();
    // Runs before the old page is looked up, so the family's hook is called even when that page
    // turns out to be missing.
    BeforePageTurn(page);
    const int next = page + 1;
    // Handed to exactly one of the two paths below, the plain delay or the slide, so the next page
    // starts once.
    auto startNext = eng::Guard(this, [this, next] { StartAnimation(next); });
    eng::GameObject* old = eng::Find(PageObjectName(page));
    if (!old) {
        // Without the old page there is nothing to slide away; the explanation goes on.
        eng::LogError(Who() + ": no object '" + PageObjectName(page) + "' to turn");
        // Waits as long as a real turn would, so the next page starts at the usual moment.
        eng::tween::DelayedCall(*this, kPageTurnSeconds, std::move(startNext));
        return;
    }
    if (auto* group = old->GetComponent<eng::CanvasGroup>()) {
        // Faded out, the page lets taps through to whatever lies below.
        eng::tween::Fade(*group, 0.0f, kPageTurnSeconds).OnComplete(eng::Guard(group, [group] {
            group->SetBlocksRaycasts(false);
        }));
    } else {
        eng::LogError(Who() + ": '" + old->name() + "' has no opacity group to fade");
    }
    // A whole canvas width to the left, in the units the page lies in, whatever the window.
    const float canvasWidth = ScreenSizeInLayerUnits(*old).x;
    // The next page hangs on the slide and not on the fade, so a page without an opacity group
    // still leads on. Both take 0.5 s, so the old page is gone when the next animation begins.
    eng::tween::MoveX(*old, -canvasWidth, kPageTurnSeconds).OnComplete(std::move(startNext));
}

// --- first-view clear ------------------------------------------------------------------

void CExplanationMode::FirstViewClear() {
    CUnlockStateManager* store = CUnlockStateManager::Instance();
    // Any star count other than 0, or no store, ends the call before anything is unlocked, shown
    // or played.
    if (!store || store->m_nStarUnlockCount != 0) return;
    store->SetLevelUnlock();
    if (auto* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(kClearedStars);
    if (auto* dialog = CCongratulationDialogManager::Instance()) dialog->ShowDialog(std::string(kFirstViewClearText));
    if (auto* sound = CSoundManeger::Instance()) sound->PlayNextStage();
    // The star row, dialog and sound are each optional; the store gets the five stars even when
    // none of them is there. The row was given the same constant, so both agree.
    store->SetStarUnlockCount(kClearedStars);
}

} // namespace sansu

// The review request and the new-app button of the main menu.
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/date_time.h"
#include "engine/tween/tween.h"
#include "shell/common_dialgo_box.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_parts.h"
#include "shell/menu_lookup.h"
#include "shell/progress_keys.h"
#include "shell/store_link.h"
#include "shell/unlock_state_manager.h"

namespace sansu {

using namespace main_menu;

namespace {

constexpr int64_t kNeverAnsweredAgeTicks = 2 * eng::kTicksPerDay;

// When "また今度" was answered last, in UTC ticks; never answered (or unreadable): two
// days before now.
int64_t LastAnswerTicks(const eng::DateTime& now) {
    const std::string text = eng::Current().prefs().GetString(std::string(kReviewOnegaiTimeKey), "");
    if (!text.empty()) {
        if (const std::optional<int64_t> ticks = eng::DecodeDateTimeTicks(text)) return *ticks;
        eng::LogWarning("ReviewOnegaiTime holds \"" + text + "\", not a date-time; counted as never answered");
    }
    return now.utcTicks - kNeverAnsweredAgeTicks;
}

} // namespace

void CMainMenuSceneEventScript::CheckReviewOnegai() {
    auto* store = CUnlockStateManager::Instance();
    if (!store || store->GetTotalSubMenuUnlockCount() < kReviewClearedContents) return;
    const eng::DateTime now = runtime().clock().Now();
    // Whole days since the last answer; less than 24 hours (or a time ahead of now) asks nothing.
    const int64_t wholeDays = (now.utcTicks - LastAnswerTicks(now)) / eng::kTicksPerDay;
    if (wholeDays <= 0) return;
    auto* box = CCommonDialgoBox::Instance();
    if (!box) return;
    if (box->m_nDialogType != 0) { // never replace a question the user is answering
        eng::LogInfo("review request: another question is open; asking at a later visit");
        return;
    }
    box->ShowDialogBox("レビューのお願い", "もしよろしければアプリの評価をお願いいたします。", "評価", "また今度",
                       eng::Guard(this, [this] { ReviewYesButtonEvent(); }),
                       eng::Guard(this, [this] { ReviewNoButtonEvent(); }));
}

void CMainMenuSceneEventScript::ReviewYesButtonEvent() {
    if (!OpenStorePage(ThisAppId())) {
        eng::LogWarning("review request: the store page " + StorePageLink(ThisAppId()) +
                        " did not open; asking again at a later visit");
        return;
    }
    runtime().prefs().SetInt(std::string(kReviewOnegaiOKKey), 1);
}

void CMainMenuSceneEventScript::ReviewNoButtonEvent() {
    runtime().prefs().SetString(std::string(kReviewOnegaiTimeKey), eng::EncodeLocalDateTime(runtime().clock().Now()));
}

void CMainMenuSceneEventScript::NewAppProgress() {
    if (runtime().prefs().GetInt(std::string(kNewAppDownLoadedKey), 0) != 0) return;
    if (eng::GameObject* button = FindMenuObject("NewAppDownButton", kWho))
        eng::tween::Scale(*button, 1.0f, kNewAppButtonSeconds).SetEase(eng::Ease::OutBack);
}

} // namespace sansu

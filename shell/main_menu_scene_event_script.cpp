// Entry, texts and the cleared and lock marks of the main menu.
#include "shell/main_menu_scene_event_script.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/bgm_maneger.h"
#include "shell/level_catalogue.h"
#include "shell/main_menu_scene_parts.h"
#include "shell/main_menu_topics.h"
#include "shell/menu_layout.h"
#include "shell/menu_lookup.h"
#include "shell/progress_keys.h"
#include "shell/unlock_state_manager.h"

namespace sansu {

using namespace main_menu;

// Methods are registered under their names because Invoke addresses them by string, as
// ReSetYesButtonEvent does with "ResetOutAnimation"; a renamed method needs the same change in its
// strings.
CMainMenuSceneEventScript::CMainMenuSceneEventScript() {
    RegisterMethod("StartAnimation", [this] { StartAnimation(); });
    RegisterMethod("StartAnimationComplate", [this] { StartAnimationComplate(); });
    RegisterMethod("SetLockState", [this] { SetLockState(); });
    RegisterMethod("PrevButtonAnimationComplete", [this] { PrevButtonAnimationComplete(); });
    RegisterMethod("NextButtonAnimationComplete", [this] { NextButtonAnimationComplete(); });
    RegisterMethod("BeforePageAnimationComplete", [this] { BeforePageAnimationComplete(); });
    // The page is captured by value, so each of the eight names keeps its own number after the
    // loop has moved on.
    for (int page = 1; page <= MaxPageNumber; ++page)
        RegisterMethod("PageNumber" + std::to_string(page) + "ClickAnimationComplete",
                       [this, page] { GoToPageUnlessCurrent(page); });
    RegisterMethod("OutAnimation", [this] { OutAnimation(); });
    RegisterMethod("OutAnimationComplate", [this] { OutAnimationComplate(); });
    RegisterMethod("FadeInAnimationComplete", [this] { FadeInAnimationComplete(); });
    RegisterMethod("ReSetYesButtonEvent", [this] { ReSetYesButtonEvent(); });
    RegisterMethod("ResetOutAnimation", [this] { ResetOutAnimation(); });
    RegisterMethod("ReloadScene", [this] { ReloadScene(); });
    RegisterMethod("CheckReviewOnegai", [this] { CheckReviewOnegai(); });
    RegisterMethod("ReviewYesButtonEvent", [this] { ReviewYesButtonEvent(); });
    RegisterMethod("ReviewNoButtonEvent", [this] { ReviewNoButtonEvent(); });
    RegisterMethod("NewAppProgress", [this] { NewAppProgress(); });
}

// Clears the state before StartAnimation, which raises m_bPageMoveAnimation again; the other order
// would open the page buttons during the entry. The arrow handles are fetched here for
// StartAnimationComplate, which needs them when the entry has ended.
void CMainMenuSceneEventScript::Start() {
    m_bAnimation = false;
    m_bPageMoveAnimation = false;
    m_bLeaving = false;
    m_nPageNumber = 1;
    m_nBeforePageNumber = 2;
    StartAnimation();
    if (auto* bgm = CBGMManeger::Instance()) {
        bgm->SetClip(1);
        bgm->PlayFadeIn(kMenuMusicVolume, kMenuMusicFadeInSeconds);
    }
    if (eng::GameObject* prev = FindMenuObject("Prev_Button", kWho)) m_PrevButtonObj = prev->SelfHandle();
    if (eng::GameObject* next = FindMenuObject("Next_Button", kWho)) m_NextButtonObj = next->SelfHandle();
    // Stays at zero size until NewAppProgress scales it up at the end of the entry, and beyond
    // that if the download flag is already stored.
    if (eng::GameObject* newApp = FindMenuObject("NewAppDownButton", kWho))
        newApp->transform().SetLocalScale(kHiddenScale);
}

void CMainMenuSceneEventScript::OnScreenSizeChanged() {
    if (m_bLeaving) return; // the bars are flying out
    if (eng::GameObject* topBar = runtime().Find("TopBar")) KeepTopBarAtRest(*topBar, m_twTopBarEntry);
}

// Starts the entry's movements side by side. Only tiles 1 and 2 fly in, since the menu opens on
// page 1, and the end of the upper tile's move leads to StartAnimationComplate. Each object that
// is not found is skipped on its own, so the remaining parts still move.
void CMainMenuSceneEventScript::StartAnimation() {
    m_bPageMoveAnimation = true;
    SetLockState();

    // The tiles fly in from below the screen, however tall the window.
    for (int topic : {1, 2})
        if (eng::GameObject* tile = Tile(topic)) PlaceBeyondTheEdgeY(*tile);
    if (eng::GameObject* upper = Tile(1))
        eng::tween::MoveY(*upper, kUpperTileY, kTileEntrySeconds)
            .SetDelay(kUpperTileEntryDelay)
            .SetEase(eng::Ease::OutBack)
            .OnComplete(eng::Guard(this, [this] { StartAnimationComplate(); }));
    else // without its tile the entry still ends on time
        eng::tween::DelayedCall(*this, kUpperTileEntryDelay + kTileEntrySeconds,
                                eng::Guard(this, [this] { StartAnimationComplate(); }));
    if (eng::GameObject* lower = Tile(2))
        eng::tween::MoveY(*lower, kLowerTileY, kTileEntrySeconds)
            .SetDelay(kLowerTileEntryDelay)
            .SetEase(eng::Ease::OutBack);

    if (auto* pageUi = FindMenuComponent<eng::CanvasGroup>("PageMoveUI", kWho, "opacity group"))
        eng::tween::Fade(*pageUi, 1.0f, kPageUiFadeSeconds).SetDelay(kPageUiFadeInDelay).SetEase(eng::Ease::Linear);
    // The handle is kept so that OnScreenSizeChanged can pass the entry to KeepTopBarAtRest when
    // the screen size changes.
    if (eng::GameObject* topBar = FindMenuObject("TopBar", kWho))
        m_twTopBarEntry = eng::tween::LocalMoveY(*topBar, TopBarRestY(*topBar), kTopBarEntrySeconds);
    if (eng::GameObject* bottomBar = FindMenuObject("BottomBar", kWho))
        eng::tween::LocalMoveY(*bottomBar, kBottomBarRestY, kBarEntrySeconds)
            .SetDelay(kBarEntryDelay)
            .SetEase(eng::Ease::OutBack);
    if (eng::GameObject* stars = FindMenuObject("Stars", kWho))
        eng::tween::LocalMoveY(*stars, kStarsRestY, kBarEntrySeconds).SetDelay(kBarEntryDelay).SetEase(eng::Ease::OutBack);

    if (auto* counter = MenuTextOf(FindMenuObject("ClearNumber_Text", kWho), kWho)) {
        auto* store = CUnlockStateManager::Instance();
        const int cleared = store ? store->GetTotalSubMenuUnlockCount() : 0;
        counter->SetText(std::to_string(cleared) + "/" + std::to_string(LevelCatalogue::TotalContentCount()));
    }
    if (auto* month = MenuTextOf(FindMenuObject("Month_Text", kWho), kWho)) month->SetText(CurrentMonthText());
    ShowResetIconsByPlayMode();
}

// Second half of the entry: chooses the start page, then starts the star movement, the review
// request and the new-app button. When the menu stays on page 1 the page lock is released here;
// with a slide it is left set, so page presses are still refused as the slide begins.
void CMainMenuSceneEventScript::StartAnimationComplate() {
    // A topic chosen during the entry owns the menu from then on: no paging, no questions.
    if (m_bLeaving) return;
    const int selected = StoredSelectedTopic(0);
    // Two topics share a page, and the cast drops the fraction: topic 3 gives 1.5 + 0.5 = 2, topic
    // 4 gives 2.5 and so page 2 too, topic 16 gives 8.5 and page 8. A selection of 0 gives 0.5 and
    // page 0, which is treated like page 1.
    const int startPage = static_cast<int>(selected * 0.5 + 0.5);
    if (startPage >= 2) {
        ShowArrow(m_PrevButtonObj.Get(), true);
        if (startPage == MaxPageNumber) ShowArrow(m_NextButtonObj.Get(), false);
        PageNumberBoxMovieAndChangeFontColor(1, startPage);
    } else {
        m_bPageMoveAnimation = false;
    }
    if (eng::GameObject* stars = FindMenuObject("Stars", kWho))
        eng::tween::LocalMoveY(*stars, kStarsBobY, kStarsBobSeconds)
            .SetEase(eng::Ease::InOutQuad)
            .SetLoops(-1, eng::LoopType::Yoyo);
    // ReviewYesButtonEvent writes 1 once the store page has opened, which ends the requests; a
    // refusal stores only a time, so the question can return after a full day.
    if (runtime().prefs().GetInt(std::string(kReviewOnegaiOKKey), 0) != 1) CheckReviewOnegai();
    NewAppProgress();
}

void CMainMenuSceneEventScript::SetLockState() {
    for (int topic = 1; topic <= kTopicCount; ++topic)
        if (eng::GameObject* tile = Tile(topic)) SetMenuLock(*tile);
}

// Reads the stored result of each content of one tile and updates two marks: its own cleared mark
// and the lock of the content after it. It shows cleared marks and hides locks, never the reverse;
// a topic reset is followed by ReloadScene, not by a second call on the same objects.
void CMainMenuSceneEventScript::SetMenuLock(eng::GameObject& obj) {
    eng::GameObject* list = MenuChild(&obj, kContentListChild, kWho);
    if (!list) return;
    const int entries = list->childCount();
    // The first content has no predecessor that could open it, so its lock is hidden whatever the
    // stored values are.
    if (eng::GameObject* firstLock = MenuChild(MenuChild(list, 0, kWho), kLockMarkChild, kWho))
        firstLock->transform().SetLocalScale(kHiddenScale);
    eng::PrefStore& prefs = runtime().prefs();
    for (int i = 0; i < entries; ++i) {
        // Keys count from 1, children from 0: on tile "Menu3", i = 1 reads "Menu3_2_Unlock", and a
        // stored 1 shows the cleared mark of the second content and hides the lock of the third.
        if (prefs.GetInt(obj.name() + "_" + std::to_string(i + 1) + "_Unlock", 0) != 1) continue;
        if (eng::GameObject* cleared = MenuChild(list->ChildOrNull(i), kClearedMarkChild, kWho))
            cleared->transform().SetLocalScale(eng::Vec3::One());
        if (i + 1 < entries)
            if (eng::GameObject* nextLock = MenuChild(list->ChildOrNull(i + 1), kLockMarkChild, kWho))
                nextLock->transform().SetLocalScale(kHiddenScale);
    }
}

// Writes the scale in both modes, so a further call after a change of the stored play mode also
// hides icons that were shown.
void CMainMenuSceneEventScript::ShowResetIconsByPlayMode() {
    const bool manageMode = runtime().prefs().GetInt(std::string(kPlayModeNumberKey), 0) == 1;
    for (int topic = 1; topic <= kTopicCount; ++topic)
        if (eng::GameObject* icon = FindMenuObject(ResetIconName(topic), kWho))
            icon->transform().SetLocalScale(manageMode ? eng::Vec3::One() : kHiddenScale);
}

eng::GameObject* CMainMenuSceneEventScript::Tile(int topic) const {
    return FindMenuObject("Menu" + std::to_string(topic), kWho);
}

// Labels are named by the bare number, "1" to "8", the same names that ButtonNumberFromName turns
// into page buttons.
eng::GameObject* CMainMenuSceneEventScript::PageLabel(int page) const {
    return FindMenuObject(std::to_string(page), kWho);
}

// Names the scene objects that the menu's scripts look up. The strings repeat those built in Tile,
// PageLabel and ButtonNumberFromName, so a renamed object has to be changed here as well.
void CMainMenuSceneEventScript::DeclareContract(eng::SceneContract& contract) const {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        contract.Object("Menu" + std::to_string(topic));
        contract.Object(StartButtonName(topic));
        contract.Object(ResetIconName(topic));
    }
    for (int page = 1; page <= MaxPageNumber; ++page) {
        contract.Object("Page" + std::to_string(page));
        contract.Object(std::to_string(page));
    }
    for (const char* name : {"Prev_Button", "Next_Button", "PageNumber_Box", "PageMoveUI", "TopBar", "BottomBar",
                             "Stars", "ClearNumber_Text", "Month_Text", "NewAppDownButton", "NewAppDialog",
                             "AppDownLoadButton", "AppDownLoadYameruButton", "TopBarCanvase"})
        contract.Object(name);
}

} // namespace sansu

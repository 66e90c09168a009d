// The main menu's leave for a topic and the fly-out it shares with the topic reset.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "shell/bgm_maneger.h"
#include "shell/fade_screen_manager.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_parts.h"
#include "shell/menu_layout.h"
#include "shell/main_menu_topics.h"
#include "shell/menu_lookup.h"
#include "shell/menu_scene_change.h"

namespace sansu {

using namespace main_menu;

void CMainMenuSceneEventScript::OutAnimation() {
    m_bLeaving = true;
    if (eng::GameObject* newApp = FindMenuObject("NewAppDownButton", kWho))
        eng::tween::Scale(*newApp, 0.0f, kNewAppHideSeconds);
    FlyOut(&CMainMenuSceneEventScript::OutAnimationComplate);
}

// Starts the tweens together and returns at once; onDone runs when the top bar has gone. The other
// pieces are not waited for, and a piece that cannot be found is left out.
void CMainMenuSceneEventScript::FlyOut(void (CMainMenuSceneEventScript::*onDone)()) {
    m_bPageMoveAnimation = true;
    if (eng::GameObject* stars = FindMenuObject("Stars", kWho)) {
        // Ends tweens still running on the stars, which could otherwise pull against the fly-out.
        eng::tween::Kill(*stars);
        eng::tween::LocalMoveY(*stars, kFlyOutY, kStarsFlyOutSeconds);
    }
    // Moved into just one of the two branches below, so onDone is handed over once whether or not
    // the bar exists.
    auto done = eng::Guard(this, [this, onDone] { (this->*onDone)(); });
    if (eng::GameObject* topBar = FindMenuObject("TopBar", kWho))
        eng::tween::LocalMoveY(*topBar, kFlyOutY, kTopBarFlyOutSeconds)
            .SetDelay(kBarFlyOutDelay)
            .OnComplete(std::move(done));
    else // without the bar the fly-out still ends on time
        eng::tween::DelayedCall(*this, kBarFlyOutDelay + kTopBarFlyOutSeconds, std::move(done));
    if (eng::GameObject* bottomBar = FindMenuObject("BottomBar", kWho))
        eng::tween::LocalMoveY(*bottomBar, kBottomBarFlyOutY, kBottomBarFlyOutSeconds)
            .SetDelay(kBarFlyOutDelay)
            .SetEase(eng::Ease::OutBack);
    // Off the top of the screen, however tall the window.
    auto flyOutY = [](const eng::GameObject& tile) {
        // Worked out per tile, because it depends on that tile's own height.
        return BeyondTheEdge(kTileFlyOutY, ScreenSizeInLayerUnits(tile).y, tile.transform().size().y);
    };
    // Only the current page's two tiles fly: page 3 has tiles 5 and 6. The lower one starts later.
    if (eng::GameObject* upper = Tile(2 * m_nPageNumber - 1))
        eng::tween::MoveY(*upper, flyOutY(*upper), kTileFlyOutSeconds).SetEase(eng::Ease::InBack);
    if (eng::GameObject* lower = Tile(2 * m_nPageNumber))
        eng::tween::MoveY(*lower, flyOutY(*lower), kTileFlyOutSeconds)
            .SetDelay(kLowerTileFlyOutDelay)
            .SetEase(eng::Ease::InBack);
    if (auto* pageUi = FindMenuComponent<eng::CanvasGroup>("PageMoveUI", kWho, "opacity group"))
        eng::tween::Fade(*pageUi, 0.0f, kPageUiFadeSeconds).SetDelay(kPageUiFadeOutDelay).SetEase(eng::Ease::Linear);
    if (auto* bgm = CBGMManeger::Instance()) bgm->VolumeFadeOut(kMusicFadeOutSeconds);
}

// Reads the topic from the store. An empty cover title sends the topic through the sub menu; any
// other title sends it straight to its content 1, behind the cover.
void CMainMenuSceneEventScript::OutAnimationComplate() {
    const int topic = StoredSelectedTopic(1);
    m_bPageMoveAnimation = true;
    const std::string_view coverTitle = SingleContentCoverTitle(topic);
    if (coverTitle.empty()) {
        LoadSceneOrReturn(*this, "SubMenuScene", "MainMenuScene");
        return;
    }
    auto* cover = CFadeScreenManager::Instance();
    if (!cover) { // the cover logged why; go on without it
        FadeInAnimationComplete();
        return;
    }
    // The scene is loaded from the callback, so the cover is complete before the change begins.
    cover->FadeInAndMoveNextScene(kCoverColor, eng::Guard(this, [this] { FadeInAnimationComplete(); }),
                                  std::string(coverTitle), kCoverTitleFontSize, true);
}

// Runs after the cover, or directly without one, and reads the stored topic again. Topic 7 gives
// "Menu7_1ContentsScene".
void CMainMenuSceneEventScript::FadeInAnimationComplete() {
    const int topic = StoredSelectedTopic(1);
    LoadSceneOrReturn(*this, "Menu" + std::to_string(topic) + "_1ContentsScene", "MainMenuScene");
}

} // namespace sansu

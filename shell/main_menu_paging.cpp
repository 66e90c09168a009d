// Page changes of the main menu: the arrows, the page labels and the slide of the tiles.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_parts.h"
#include "shell/menu_layout.h"
#include "shell/menu_lookup.h"

namespace sansu {

using namespace main_menu;

// Hides by scaling to 0, not by deactivating. A null arrow is ignored, so callers pass the
// handle's result unchecked.
void CMainMenuSceneEventScript::ShowArrow(eng::GameObject* arrow, bool shown) {
    if (arrow) eng::tween::Scale(*arrow, shown ? 1.0f : 0.0f, kArrowSeconds);
}

void CMainMenuSceneEventScript::NextButtonAnimationComplete() {
    // Returns before the animation flags are set, since without a slide nothing would clear them.
    if (m_nPageNumber >= MaxPageNumber) return;
    ++m_nPageNumber;
    // Reaching the last page hides this arrow; on a page before it the previous arrow is shown,
    // which matters when coming from page 1.
    if (m_nPageNumber == MaxPageNumber)
        ShowArrow(m_NextButtonObj.Get(), false);
    else
        ShowArrow(m_PrevButtonObj.Get(), true);
    // The page number has already changed, so this names the page just left: from 2 to 3 it passes
    // 2.
    PageNumberBoxMovieAndChangeFontColor(m_nPageNumber - 1);
}

void CMainMenuSceneEventScript::PrevButtonAnimationComplete() {
    if (m_nPageNumber < 2) return;
    --m_nPageNumber;
    if (m_nPageNumber == 1)
        ShowArrow(m_PrevButtonObj.Get(), false);
    else
        ShowArrow(m_NextButtonObj.Get(), true);
    // The page just left is one higher here: from 3 to 2 it passes 3.
    PageNumberBoxMovieAndChangeFontColor(m_nPageNumber + 1);
}

void CMainMenuSceneEventScript::GoToPageUnlessCurrent(int page) {
    // Without this check the slide would treat one page as both old and new, and its end would
    // hide the page on show.
    if (page != m_nPageNumber) PageNumberBoxMovieAndChangeFontColor(m_nPageNumber, page);
}

// For the arrows: expects m_nPageNumber to be the new page already and the arrows to be handled by
// the caller. The box goes to the label's x less an offset.
void CMainMenuSceneEventScript::PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber) {
    m_nBeforePageNumber = nBeforeNumber;
    m_bAnimation = true;
    eng::GameObject* box = FindMenuObject("PageNumber_Box", kWho);
    eng::GameObject* label = PageLabel(m_nPageNumber);
    if (box && label)
        eng::tween::LocalMoveX(*box, label->transform().localPosition().x - kArrowPageBoxOffset, kPageBoxSeconds)
            .SetEase(eng::Ease::InOutQuad);
    RecolourPageLabels();
    MovePage(m_nBeforePageNumber < m_nPageNumber);
}

// For a direct jump: sets the page number itself, and both arrows, since a jump can skip pages and
// land on either end.
void CMainMenuSceneEventScript::PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber, int nNowPageNumber) {
    m_nBeforePageNumber = nBeforeNumber;
    m_bAnimation = true;
    m_nPageNumber = nNowPageNumber;
    if (m_nPageNumber == 1) {
        ShowArrow(m_PrevButtonObj.Get(), false);
        ShowArrow(m_NextButtonObj.Get(), true);
    } else {
        ShowArrow(m_PrevButtonObj.Get(), true);
        ShowArrow(m_NextButtonObj.Get(), m_nPageNumber != MaxPageNumber);
    }
    eng::GameObject* box = FindMenuObject("PageNumber_Box", kWho);
    eng::GameObject* label = PageLabel(m_nPageNumber);
    if (box && label)
        eng::tween::LocalMoveX(*box, label->transform().localPosition().x, kPageBoxSeconds)
            .SetEase(eng::Ease::InOutQuad);
    RecolourPageLabels();
    MovePage(m_nBeforePageNumber < m_nPageNumber);
}

void CMainMenuSceneEventScript::RecolourPageLabels() {
    if (auto* before = MenuTextOf(PageLabel(m_nBeforePageNumber), kWho))
        eng::tween::ColorTo(*before, eng::Color::White(), kLabelColourSeconds).SetDelay(kLabelColourDelay);
    if (auto* current = MenuTextOf(PageLabel(m_nPageNumber), kWho))
        eng::tween::ColorTo(*current, kCurrentPageLabelColour, kLabelColourSeconds).SetDelay(kLabelColourDelay);
}

void CMainMenuSceneEventScript::MovePage(bool bMoveLeft) {
    // Going to a higher page the old tiles leave to the left and the new ones come from the right.
    // Off the side of the screen, however wide the window.
    const eng::GameObject* anyTile = Tile(2 * m_nPageNumber - 1);
    const float distance = anyTile ? BeyondTheEdge(kSlideDistance, ScreenSizeInLayerUnits(*anyTile).x,
                                                   anyTile->transform().size().x)
                                   : kSlideDistance;
    // From page 1 to 2, x is positive: the old tiles go to -x while the new ones start at x and go
    // to 0. Going back mirrors this.
    const float x = bMoveLeft ? distance : -distance;
    m_bPageMoveAnimation = true;
    // A page is scaled down when it is left, so it must be brought back to full scale before its
    // tiles slide in.
    if (eng::GameObject* page = FindMenuObject("Page" + std::to_string(m_nPageNumber), kWho))
        page->transform().SetLocalScale(eng::Vec3::One());

    if (eng::GameObject* oldUpper = Tile(2 * m_nBeforePageNumber - 1))
        eng::tween::MoveX(*oldUpper, -x, kSlideSeconds).SetEase(eng::Ease::InOutQuad);
    // The lower tile starts later and so ends last of the old tiles, which is why the end of the
    // page change hangs on it.
    SlideTheLowerTileOrFinish(Tile(2 * m_nBeforePageNumber), -x);

    if (eng::GameObject* newUpper = Tile(2 * m_nPageNumber - 1)) {
        newUpper->transform().SetLocalPosition({x, kUpperTileY, 0});
        eng::tween::MoveX(*newUpper, 0.0f, kSlideSeconds).SetEase(eng::Ease::InOutQuad);
    }
    if (eng::GameObject* newLower = Tile(2 * m_nPageNumber)) {
        newLower->transform().SetLocalPosition({x, kLowerTileY, 0});
        eng::tween::MoveX(*newLower, 0.0f, kSlideSeconds).SetDelay(kLowerTileSlideDelay).SetEase(eng::Ease::InOutQuad);
    }
}

void CMainMenuSceneEventScript::SlideTheLowerTileOrFinish(eng::GameObject* lowerTile, float x) {
    auto finish = eng::Guard(this, [this] { BeforePageAnimationComplete(); });
    if (lowerTile)
        eng::tween::MoveX(*lowerTile, x, kSlideSeconds)
            .SetDelay(kLowerTileSlideDelay)
            .SetEase(eng::Ease::InOutQuad)
            .OnComplete(std::move(finish));
    else // without the tile the slide still ends on time
        eng::tween::DelayedCall(*this, kLowerTileSlideDelay + kSlideSeconds, std::move(finish));
}

// Hides the old page only now, as its tiles still have to be seen sliding out, and clears both
// flags set when the change began.
void CMainMenuSceneEventScript::BeforePageAnimationComplete() {
    if (eng::GameObject* page = FindMenuObject("Page" + std::to_string(m_nBeforePageNumber), kWho))
        page->transform().SetLocalScale(kHiddenScale);
    m_bPageMoveAnimation = false;
    m_bAnimation = false;
}

} // namespace sansu

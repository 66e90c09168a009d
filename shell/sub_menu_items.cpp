// The sub menu's items: opening and closing them, their play buttons, and the leave.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "shell/admob_manager.h"
#include "shell/fade_screen_manager.h"
#include "shell/menu_lookup.h"
#include "shell/menu_scene_change.h"
#include "shell/sound_maneger.h"
#include "shell/sub_menu_scene_event_script.h"
#include "shell/sub_menu_scene_parts.h"

namespace sansu {

using namespace sub_menu;

// Opens one item and closes the one open before it. m_bAnimation is the lock that makes the
// buttons ignore presses; it is set here and released by SubMenuOpenAnimationComplete.
void CSubMenuSceneEventScript::SubMenuOpenAnimationStart(int nSubMenuNumber, eng::GameObject& SubMenuObject) {
    // Pressing the item that is already selected changes nothing, and the lock is not taken.
    if (nSubMenuNumber == m_nSelectSubMenuNumber) return;
    m_bAnimation = true;
    // Must run before the new number is stored, because it finds the item to close through the old
    // one: with item 1 open and 3 pressed, it closes 1, then 3 is stored.
    CheckOpenButtonAndClose();
    m_nSelectSubMenuNumber = nSubMenuNumber;

    // The opener and its panel are siblings under the item, so the panel is reached through the
    // opener's parent, while the marker is the opener's own child.
    eng::GameObject* panel = MenuChild(SubMenuObject.parent(), kPanelChild, kWho);
    if (eng::GameObject* marker = MenuChild(&SubMenuObject, kMarkerChild, kWho))
        eng::tween::RotateZ(*marker, kMarkerOpenDegrees, kMarkerSeconds).SetEase(eng::Ease::OutBack);
    eng::tween::MoveX(SubMenuObject, kOpenerOpenX, kOpenSeconds).SetDelay(kPanelOpenDelay).SetEase(eng::Ease::InOutQuint);
    if (panel)
        eng::tween::Scale(*panel, eng::Vec3::One(), kOpenSeconds).SetDelay(kPanelOpenDelay).SetEase(eng::Ease::InOutQuint);
    if (eng::GameObject* label = MenuChild(panel, kLabelChild, kWho))
        eng::tween::Scale(*label, eng::Vec3::One(), kOpenSeconds).SetDelay(kLabelOpenDelay).SetEase(eng::Ease::OutBack);
    // Handed to exactly one of the two branches below, which both end after kPlayButtonOpenDelay +
    // kOpenSeconds, so the lock is released at the same time with or without a play button.
    auto opened = eng::Guard(this, [this] { SubMenuOpenAnimationComplete(); });
    if (eng::GameObject* play = MenuChild(panel, kPlayButtonChild, kWho))
        eng::tween::Scale(*play, eng::Vec3::One(), kOpenSeconds)
            .SetDelay(kPlayButtonOpenDelay)
            .SetEase(eng::Ease::OutBack)
            .OnComplete(std::move(opened));
    else // without its play button the item still finishes opening
        eng::tween::DelayedCall(*this, kPlayButtonOpenDelay + kOpenSeconds, std::move(opened));
    eng::tween::DelayedCall(*this, kBoingDelay, eng::Guard(this, [] {
                                if (auto* sound = CSoundManeger::Instance()) sound->PlayBoing();
                            }),
                            true);
}

void CSubMenuSceneEventScript::SubMenuOpenAnimationComplete() { m_bAnimation = false; }

void CSubMenuSceneEventScript::CheckOpenButtonAndClose() {
    // 0 stands for no selected item, so there is nothing to close.
    if (m_nSelectSubMenuNumber == 0) return;
    if (eng::GameObject* opener = Opener(m_nSelectSubMenuNumber)) SubMenuCloseAnimationStart(*opener);
}

// Folds an item back with its own delays for label, panel and marker. It does not change
// m_nSelectSubMenuNumber itself; when switching items, the caller overwrites it afterwards.
void CSubMenuSceneEventScript::SubMenuCloseAnimationStart(eng::GameObject& SubMenuObject) {
    eng::GameObject* panel = MenuChild(SubMenuObject.parent(), kPanelChild, kWho);
    if (eng::GameObject* play = MenuChild(panel, kPlayButtonChild, kWho))
        eng::tween::Scale(*play, kHiddenScale, kPlayButtonCloseSeconds).SetEase(eng::Ease::InOutQuint);
    if (eng::GameObject* label = MenuChild(panel, kLabelChild, kWho))
        eng::tween::Scale(*label, kHiddenScale, kPlayButtonCloseSeconds)
            .SetDelay(kLabelCloseDelay)
            .SetEase(eng::Ease::InOutQuint);
    if (panel)
        eng::tween::Scale(*panel, kClosedPanelScale, kPanelCloseSeconds)
            .SetDelay(kPanelCloseDelay)
            .SetEase(eng::Ease::InOutQuint);
    // Returns the opener to x 0 from kOpenerOpenX, with the same delay and duration as the panel,
    // so the two move together.
    eng::tween::MoveX(SubMenuObject, 0.0f, kPanelCloseSeconds).SetDelay(kPanelCloseDelay).SetEase(eng::Ease::InOutQuint);
    if (eng::GameObject* marker = MenuChild(&SubMenuObject, kMarkerChild, kWho))
        eng::tween::RotateZ(*marker, 0.0f, kMarkerSeconds)
            .SetDelay(kMarkerCloseDelay)
            .SetEase(eng::Ease::OutBack)
            .OnComplete(eng::Guard(this, [this] { SubMenuCloseAnimationComplete(); }));
    m_bAnimation = true;
}

// Either leaves for the chosen content or, when it is not playable, shakes the item and stays. The
// number is stored because FadeInAnimationComplete takes no argument and needs it for the scene's
// name.
void CSubMenuSceneEventScript::PlayAnimationStart(int nPlayButtonNumber, eng::GameObject& PlayButtonObj) {
    m_nPlayButtonNumber = nPlayButtonNumber;
    m_bAnimation = true;
    if (ContentIsPlayable(nPlayButtonNumber)) {
        m_bLeaving = true;
        // Button 1 reads title 0. A number of 0 would wrap to a huge unsigned index, fail the size
        // check and give an empty title.
        const size_t index = static_cast<size_t>(nPlayButtonNumber - 1);
        const std::string title = index < m_strSubMenuNameList.size() ? m_strSubMenuNameList[index] : std::string();
        // The item is tested by the open item's number, not by the pressed play button's; a match
        // only changes the cover's font size.
        const bool clockSetting =
            m_nSelectMainMenuNumber == kClockTopic && m_nSelectSubMenuNumber == kClockSettingItem;
        auto* cover = CFadeScreenManager::Instance();
        if (!cover) { // the cover logged why; go on without it
            FadeInAnimationComplete();
            return;
        }
        cover->FadeInAndMoveNextScene(kCoverColor, eng::Guard(this, [this] { FadeInAnimationComplete(); }), title,
                                      clockSetting ? kClockSettingCoverFontSize : kCoverTitleFontSize, true);
        return;
    }
    // The lock stays on during the shake, and ShakeScaleComplete releases it by callback or,
    // without an opener, by an equally long delay.
    if (auto* sound = CSoundManeger::Instance()) sound->PlayWarning();
    eng::GameObject* panel = PlayButtonObj.parent();
    // Climbs from the play button to its panel and on to the item, then down to the opener; a
    // missing parent ends in a null opener.
    eng::GameObject* opener = MenuChild(panel ? panel->parent() : nullptr, kOpenerChild, kWho);
    auto shaken = eng::Guard(this, [this] { ShakeScaleComplete(); });
    if (opener)
        eng::tween::ShakeScale(*opener, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
            .OnComplete(std::move(shaken));
    else
        eng::tween::DelayedCall(*this, kShakeSeconds, std::move(shaken));
}

void CSubMenuSceneEventScript::ShakeScaleComplete() { m_bAnimation = false; }

void CSubMenuSceneEventScript::FadeInAnimationComplete() {
    // Topic 3 with play button 2 gives "Menu3_2ContentsScene". If that scene does not open, the
    // sub menu is loaded afresh.
    const std::string scene = "Menu" + std::to_string(m_nSelectMainMenuNumber) + "_" +
                              std::to_string(m_nPlayButtonNumber) + "ContentsScene";
    LoadSceneOrReturn(*this, scene, "SubMenuScene");
}

// Closes the open item, slides the items and bars out of view, and then goes back to the main
// menu. The end of the top bar's tween triggers the scene change, so that bar's timing sets the
// length of the whole leave.
void CSubMenuSceneEventScript::CloseAnimationStart() {
    m_bLeaving = true;
    CheckOpenButtonAndClose();
    const eng::Vec2 slide = SlideDistances();
    for (int j = 0; j < m_nSubMenuCount; ++j)
        if (eng::GameObject* item = Item(j + 1))
            eng::tween::MoveX(*item, j % 2 == 0 ? -slide.x : slide.x, kItemLeaveSeconds)
                .SetDelay(kLeaveDelay + j * kItemStagger)
                .SetEase(eng::Ease::InQuint);
    // Needed even after CheckOpenButtonAndClose, which returns without taking the lock when no
    // item is selected.
    m_bAnimation = true;

    if (eng::GameObject* back = FindMenuObject("ModoruButton", kWho))
        eng::tween::LocalMoveY(*back, slide.y, kBackButtonLeaveSeconds).SetDelay(kLeaveDelay);
    if (eng::GameObject* bottomBar = FindMenuObject("BottomBar", kWho))
        eng::tween::LocalMoveY(*bottomBar, -slide.y, kBottomBarLeaveSeconds).SetDelay(kLeaveDelay);
    auto gone = eng::Guard(this, [this] { GoMainMenuScene(); });
    if (eng::GameObject* topBar = FindMenuObject("TopBar", kWho))
        eng::tween::LocalMoveY(*topBar, slide.y, kTopBarLeaveSeconds).SetDelay(kLeaveDelay).OnComplete(std::move(gone));
    else // without the bar the leave still ends on time
        eng::tween::DelayedCall(*this, kLeaveDelay + kTopBarLeaveSeconds, std::move(gone));
}

void CSubMenuSceneEventScript::GoMainMenuScene() {
    // When the component is found, this method requests no scene itself and leaves the return to
    // InterstitialShow.
    if (auto* admob = FindMenuComponent<CAdmobManager>("AdmobManager", kWho, "scene-return component"))
        admob->InterstitialShow();
    else // go back all the same
        eng::LoadScene("MainMenuScene");
    m_bAnimation = false;
}

} // namespace sansu

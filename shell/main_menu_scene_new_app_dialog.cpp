/*
 * Shows and hides the new-app window in timed steps and opens the store page from it. Opening dims
 * the background image first and then scales in the three children; closing shrinks them while the
 * image clears, and Closed hides the root at the end. Both directions begin with
 * StopOpeningOrClosing, so that the newer request replaces the movement still running. The
 * download flag, stored after the store page has opened, is what NewAppProgress reads to keep the
 * menu button hidden.
 */
#include "shell/main_menu_scene_new_app_dialog.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/menu_lookup.h"
#include "shell/progress_keys.h"
#include "shell/store_link.h"

namespace sansu {
namespace {

constexpr const char* kWho = "CMainMenuSceneNewAppDialog";
constexpr int kPartCount = 3;
constexpr eng::Vec3 kHidden{0, 0, 0};
constexpr eng::Color kDimmed = eng::Color::FromBytes(0, 0, 0, 150);
constexpr eng::Color kClear = eng::Color::FromBytes(0, 0, 0, 0);
constexpr float kDimSeconds = 0.1f;
constexpr float kUndimSeconds = 0.25f;
constexpr float kWindowInSeconds = 0.3f;
constexpr float kWindowOutSeconds = 0.2f;
constexpr float kButtonSeconds = 0.15f;
// One delay per button, indexed by child number minus one, so the length must be kPartCount - 1.
// Counted from the opening, the dimming takes 0.1 s and the buttons start at 0.3 s and 0.35 s.
constexpr float kButtonInDelays[] = {0.2f, 0.25f};
constexpr float kNewAppButtonHideSeconds = 0.1f;

} // namespace

CMainMenuSceneNewAppDialog::CMainMenuSceneNewAppDialog() {
    RegisterMethod("OpenNewAppDialog", [this] { OpenNewAppDialog(); });
    RegisterMethod("CloseNewAppDialog", [this] { CloseNewAppDialog(); });
    RegisterMethod("DownLoadNewApp", [this] { DownLoadNewApp(); });
}

void CMainMenuSceneNewAppDialog::Start() {
    m_bOpen = false;
    transform().SetLocalScale(kHidden);
}

// Ends the image's colour tween as well as those of the children, because it carries the next
// step: an old one left running could call ScalePartsIn in a closing dialog or Closed in a
// reopened one.
void CMainMenuSceneNewAppDialog::StopOpeningOrClosing() {
    if (auto* image = gameObject().GetComponent<eng::Image>()) eng::tween::Kill(*image);
    for (int i = 0; i < kPartCount; ++i)
        if (eng::GameObject* part = gameObject().ChildOrNull(i)) eng::tween::Kill(*part);
}

void CMainMenuSceneNewAppDialog::OpenNewAppDialog() {
    StopOpeningOrClosing();
    m_bOpen = true;
    transform().SetLocalScale(eng::Vec3::One());
    // An interrupted close can leave the parts half shrunk, so they start again from zero.
    for (int i = 0; i < kPartCount; ++i)
        if (eng::GameObject* part = MenuChild(&gameObject(), i, kWho)) part->transform().SetLocalScale(kHidden);
    auto partsIn = eng::Guard(this, [this] { ScalePartsIn(); });
    if (auto* image = gameObject().GetComponent<eng::Image>())
        eng::tween::ColorTo(*image, kDimmed, kDimSeconds).OnComplete(std::move(partsIn));
    else
        eng::tween::DelayedCall(*this, kDimSeconds, std::move(partsIn));
}

void CMainMenuSceneNewAppDialog::ScalePartsIn() {
    if (eng::GameObject* window = gameObject().ChildOrNull(0))
        eng::tween::Scale(*window, 1.0f, kWindowInSeconds).SetEase(eng::Ease::OutBack);
    for (int i = 1; i < kPartCount; ++i)
        if (eng::GameObject* button = gameObject().ChildOrNull(i))
            eng::tween::Scale(*button, 1.0f, kButtonSeconds)
                .SetDelay(kButtonInDelays[i - 1])
                .SetEase(eng::Ease::OutBack);
}

void CMainMenuSceneNewAppDialog::CloseNewAppDialog() {
    // Also during the opening: its remaining steps must not undo the close.
    StopOpeningOrClosing();
    if (eng::GameObject* window = gameObject().ChildOrNull(0))
        eng::tween::Scale(*window, 0.0f, kWindowOutSeconds).SetEase(eng::Ease::InBack);
    for (int i = 1; i < kPartCount; ++i)
        if (eng::GameObject* button = gameObject().ChildOrNull(i)) eng::tween::Scale(*button, 0.0f, kButtonSeconds);
    // The clearing takes 0.25 s, longer than the window's 0.2 s and the buttons' 0.15 s, so Closed
    // hides the root after the parts have shrunk. A kUndimSeconds below 0.2 would cut the window's
    // movement off.
    auto closed = eng::Guard(this, [this] { Closed(); });
    if (auto* image = gameObject().GetComponent<eng::Image>())
        eng::tween::ColorTo(*image, kClear, kUndimSeconds).OnComplete(std::move(closed));
    else
        eng::tween::DelayedCall(*this, kUndimSeconds, std::move(closed));
}

// m_bOpen falls only here, so the dialog still counts as open during the closing movement.
void CMainMenuSceneNewAppDialog::Closed() {
    m_bOpen = false;
    transform().SetLocalScale(kHidden);
}

void CMainMenuSceneNewAppDialog::DownLoadNewApp() {
    if (OpenStorePage(NewAppId())) {
        runtime().prefs().SetInt(std::string(kNewAppDownLoadedKey), 1);
        if (eng::GameObject* button = FindMenuObject("NewAppDownButton", kWho))
            eng::tween::Scale(*button, 0.0f, kNewAppButtonHideSeconds);
    } else {
        eng::LogWarning("new-app dialog: the store page " + StorePageLink(NewAppId()) +
                        " did not open; the button stays for a later try");
    }
    CloseNewAppDialog();
}

// The index paths stand for the children used by number: 0 is the window, 1 and 2 are the buttons.
void CMainMenuSceneNewAppDialog::DeclareContract(eng::SceneContract& contract) const {
    for (const char* path : {"#0", "#1", "#2"}) contract.ChildPath(path);
    contract.Object("NewAppDownButton");
}

} // namespace sansu

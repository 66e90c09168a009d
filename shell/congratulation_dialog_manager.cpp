/*
 * Shows the congratulation dialog over a dimmed scene, with turning rays and a picture that shakes
 * at intervals, and takes it down again. ShowDialog starts the growth and the shake loop, and the
 * end of the rays' growth starts their turning. The close button leads through a press animation
 * to CloseDialog, whose shrinking ends in StopRotateLight, where the endless turning stops and the
 * state is reset. m_bDialogShow covers the time from showing to that reset, and m_bAnimation
 * blocks further presses of the close button.
 */
#include "shell/congratulation_dialog_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/press_animation.h"

namespace sansu {

eng::Handle<CCongratulationDialogManager> CCongratulationDialogManager::m_UnlockStateManager;

namespace {

constexpr float kDimAlpha = 0.8f;
constexpr float kDimSeconds = 0.2f;
constexpr float kGrowDelay = 0.2f;
constexpr float kRaysGrowSeconds = 0.2f;
constexpr float kPanelGrowSeconds = 0.3f;
constexpr float kRaySpinSeconds = 120.0f;
// Over 120 s this makes three full turns, 9 degrees a second; the other ray turns the opposite way
// at about 10.7.
constexpr float kRay0End = 1080.0f;
constexpr float kRay1End = -1280.0f;
constexpr float kShakePause = 1.2f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.02f;
constexpr int kShakeVibrato = 5;
constexpr float kShakeRandomness = 90.0f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kUndimDelay = 0.1f;
constexpr int kShakePicture = 0, kMessage = 1, kCloseButton = 2;

const eng::Vec3 kHidden{0, 0, 0};

} // namespace

CCongratulationDialogManager::CCongratulationDialogManager() {
    RegisterMethod("DialogCloseButtonAnimation", [this] { DialogCloseButtonAnimation(); });
    RegisterMethod("CloseDialog", [this] { CloseDialog(); });
    RegisterMethod("StopRotateLight", [this] { StopRotateLight(); });
    RegisterMethod("ShakeScaleLoopFunction", [this] { ShakeScaleLoopFunction(); });
}

CCongratulationDialogManager* CCongratulationDialogManager::Instance() {
    if (auto* live = m_UnlockStateManager.Get()) return live;
    auto* found = eng::FindObjectOfType<CCongratulationDialogManager>();
    if (!found) {
        eng::LogError("축하다이얼로그를 추가해주십시오");
        return nullptr;
    }
    m_UnlockStateManager = found->HandleAs<CCongratulationDialogManager>();
    return found;
}

void CCongratulationDialogManager::Start() {
    // A dialog shown before its Start has run must stay visible, so only an unshown one is hidden.
    if (!m_bDialogShow) transform().SetLocalScale(kHidden);
}

eng::GameObject* CCongratulationDialogManager::Rays() const { return gameObject().ChildOrNull(0); }

eng::GameObject* CCongratulationDialogManager::Ray(int index) const {
    eng::GameObject* rays = Rays();
    return rays ? rays->ChildOrNull(index) : nullptr;
}

eng::GameObject* CCongratulationDialogManager::Panel() const { return gameObject().ChildOrNull(1); }

// Null when either the panel or the part is missing, without a log line; ShowDialog reports an
// incomplete window.
eng::GameObject* CCongratulationDialogManager::PanelPart(int index) const {
    eng::GameObject* panel = Panel();
    return panel ? panel->ChildOrNull(index) : nullptr;
}

eng::Image* CCongratulationDialogManager::Dimmer() const { return gameObject().GetComponent<eng::Image>(); }

void CCongratulationDialogManager::ShowDialog(const std::string& strText) {
    m_bDialogShow = true;
    transform().SetLocalScale(eng::Vec3::One());
    transform().SetStretch(true);
    // Centres the dialog in x and y but keeps its depth.
    transform().SetLocalPosition({0, 0, transform().localPosition().z});

    eng::GameObject* rays = Rays();
    eng::GameObject* panel = Panel();
    eng::GameObject* picture = PanelPart(kShakePicture);
    // The error does not stop the showing: each part is tested again below, and those present
    // still appear.
    if (!rays || !panel || !picture)
        eng::LogError("CCongratulationDialogManager: '" + gameObject().name() +
                      "' needs the rays at #0 and the panel at #1 with picture, message and close button");

    // A dialog shown again grows in again.
    if (picture && eng::tween::IsTweening(*picture)) {
        // The shake loop renews itself until the dialog closes, so a tween on the picture means it
        // is already showing. Without the kill a second loop would run beside the first. The scale
        // is reset because a stopped shake can leave the picture at an odd size.
        eng::tween::Kill(*picture);
        picture->transform().SetLocalScale(eng::Vec3::One());
        if (rays) rays->transform().SetLocalScale(kHidden);
        if (panel) panel->transform().SetLocalScale(kHidden);
    }

    eng::GameObject* messageObject = PanelPart(kMessage);
    if (auto* message = messageObject ? messageObject->GetComponent<eng::Text>() : nullptr)
        message->SetText(strText);
    if (auto* dimmer = Dimmer()) eng::tween::Fade(*dimmer, kDimAlpha, kDimSeconds);

    // The rays are grown and begin to turn at 0.2 + 0.2 = 0.4 s; the panel is done at 0.5 s.
    if (rays)
        eng::tween::Scale(*rays, 1.0f, kRaysGrowSeconds)
            .SetDelay(kGrowDelay)
            .OnComplete(eng::Guard(this, [this] { StartRayRotation(); }));
    if (panel) eng::tween::Scale(*panel, 1.0f, kPanelGrowSeconds).SetDelay(kGrowDelay);
    ShakeScaleLoopFunction();
}

void CCongratulationDialogManager::StartRayRotation() {
    if (eng::GameObject* ray = Ray(0))
        eng::tween::RotateZ(*ray, kRay0End, kRaySpinSeconds, eng::RotateMode::FastBeyond360).SetLoops(-1);
    if (eng::GameObject* ray = Ray(1))
        eng::tween::RotateZ(*ray, kRay1End, kRaySpinSeconds, eng::RotateMode::FastBeyond360).SetLoops(-1);
}

// One round is a 1.2 s pause and a 0.5 s shake, after which the method calls itself, so the
// picture shakes every 1.7 s. CloseDialog ends the loop by killing the picture's tween.
void CCongratulationDialogManager::ShakeScaleLoopFunction() {
    eng::GameObject* picture = PanelPart(kShakePicture);
    if (!picture) return;
    eng::tween::ShakeScale(*picture, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
        .SetDelay(kShakePause)
        .OnComplete(eng::Guard(this, [this] { ShakeScaleLoopFunction(); }));
}

void CCongratulationDialogManager::DialogCloseButtonAnimation() {
    if (m_bAnimation) return;
    // Stays set through the press animation and the shrinking, until StopRotateLight clears it.
    m_bAnimation = true;
    eng::GameObject* button = PanelPart(kCloseButton);
    // A dialog without its button object skips the press animation and closes directly.
    if (!button) {
        CloseDialog();
        return;
    }
    PlayPressAnimation(*button, eng::Guard(this, [this] { CloseDialog(); }));
}

void CCongratulationDialogManager::CloseDialog() {
    eng::GameObject* rays = Rays();
    eng::GameObject* panel = Panel();
    // The kills must come before the new tweens: they stop what runs on the object, so a later
    // kill would stop the shrinking too.
    if (panel) eng::tween::Kill(*panel);
    if (eng::GameObject* picture = PanelPart(kShakePicture)) eng::tween::Kill(*picture);
    // A close during the opening also stops the rays' grow-in, whose end would start
    // their endless turning on a hidden dialog.
    if (rays) eng::tween::Kill(*rays);

    if (panel) eng::tween::Scale(*panel, 0.0f, kCloseSeconds);
    if (auto* dimmer = Dimmer()) eng::tween::Fade(*dimmer, 0.0f, kCloseSeconds).SetDelay(kUndimDelay);
    // The reset hangs on the rays' shrinking. Without rays a delayed call of the same 0.3 s takes
    // its place, as otherwise the dialog would stay marked as shown and its close button blocked.
    if (rays)
        eng::tween::Scale(*rays, 0.0f, kCloseSeconds).OnComplete(eng::Guard(this, [this] { StopRotateLight(); }));
    else
        eng::tween::DelayedCall(*this, kCloseSeconds, eng::Guard(this, [this] { StopRotateLight(); }));
}

// Last step of the closing. The turning loops without end, so each ray's tween has to be killed
// here; hiding the root alone would leave it running.
void CCongratulationDialogManager::StopRotateLight() {
    m_bDialogShow = false;
    m_bAnimation = false;
    for (int i = 0; i < 2; ++i)
        if (eng::GameObject* ray = Ray(i)) eng::tween::Kill(*ray);
    transform().SetLocalScale(kHidden);
}

void CCongratulationDialogManager::DeclareContract(eng::SceneContract& contract) const {
    // The paths name the two rays under #0 and the picture, message and close button under #1, the
    // same indexes the accessors use.
    for (const char* path : {"#0/#0", "#0/#1", "#1/#0", "#1/#1", "#1/#2"}) contract.ChildPath(path);
}

} // namespace sansu

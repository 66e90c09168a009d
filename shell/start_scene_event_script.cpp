/*
 * Runs the start screen from its entry to the load of the main menu. A press on either button
 * notes which one it was and plays the press animation, and the end of that animation chooses
 * between the mode dialog and the leave. Both dialog answers pass through StoreMode, which saves
 * the mode and leaves only if none had been saved when the scene started. Leave fades the screen,
 * blocks further presses through m_bIsAnimation and schedules Delay, which loads the next scene.
 */
#include "shell/start_scene_event_script.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/services/app_services.h"
#include "engine/ui/canvas.h"
#include "shell/common_dialgo_box.h"
#include "shell/menu_lookup.h"
#include "shell/press_animation.h"
#include "shell/progress_keys.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kWho = "CStartSceneEventScript";
constexpr int kFramesPerSecond = 60;
constexpr int kNoModeYet = -1;
constexpr int kNormalMode = 0;
constexpr int kManageMode = 1;
constexpr int kStartButton = 0;
constexpr int kSettingsIcon = 1;

constexpr float kBackLightTurnSeconds = 62.0f;
constexpr float kBobY = 100.0f;
constexpr float kBobSeconds = 2.0f;
constexpr float kTitleFadeSeconds = 0.5f;
constexpr float kLeaveDelaySeconds = 0.6f;

constexpr const char* kModeTitle = "モード選択";
constexpr const char* kModeText =
    "<color=#00CCDD>通常モード</color>：\r\n-通常プレイ\r\n\r\n<color=#00CCDD>管理モード</color>：\r\n-通常プレイ\r\n"
    "-リセットが可能\r\n";
constexpr const char* kNormalModeLabel = "通常モード";
constexpr const char* kManageModeLabel = "管理モード";

// A dialog type of 0 means that no box is showing. A missing dialog object counts as closed, so it
// does not block the buttons.
bool MessageBoxOpen() {
    auto* box = CCommonDialgoBox::Instance();
    return box && box->m_nDialogType != 0;
}

} // namespace

CStartSceneEventScript::CStartSceneEventScript() {
    RegisterMethod("OnStartMouseDown", [this] { OnStartMouseDown(); });
    RegisterMethod("OnSettingMouseDown", [this] { OnSettingMouseDown(); });
    RegisterMethod("ClickAnimationComplete", [this] { ClickAnimationComplete(); });
    RegisterMethod("OkosamaModeClick", [this] { OkosamaModeClick(); });
    RegisterMethod("ManageMode", [this] { ManageMode(); });
    RegisterMethod("Delay", [this] { Delay(); });
}

void CStartSceneEventScript::Start() {
    m_nClickNumber = kStartButton;
    eng::AppServices& app = runtime().app();
    app.SetTargetFrameRate(kFramesPerSecond);
    app.SetFullScreen(false);
    // The result is dropped on purpose: the call makes the player if there is none yet, so that
    // its clips are loaded before the first press needs one.
    CSoundManeger::Instance();
    m_bIsAnimation = false;
    StartTitleAnimation();
    // Read once per scene start. The default of -1 marks a player who has never chosen and sends
    // the start button to the dialog.
    m_nModeNumber = runtime().prefs().GetInt(std::string(kPlayModeNumberKey), kNoModeYet);
}

void CStartSceneEventScript::StartTitleAnimation() {
    if (eng::GameObject* light = FindMenuObject("BackLight", kWho)) {
        // Linear speed and a restart after a full circle make the endless turn seamless, since
        // each turn ends at the angle where the next begins.
        eng::tween::RotateZ(*light, 360.0f, kBackLightTurnSeconds, eng::RotateMode::FastBeyond360)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Restart);
        // Yoyo plays every second pass backwards, so a full bob up and back takes twice
        // kBobSeconds, 4 s.
        eng::tween::MoveY(*light, kBobY, kBobSeconds)
            .SetEase(eng::Ease::InOutQuad)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (eng::GameObject* logo = FindMenuObject("Logo", kWho))
        eng::tween::MoveY(*logo, kBobY, kBobSeconds).SetEase(eng::Ease::InOutQuad).SetLoops(-1, eng::LoopType::Yoyo);
}

void CStartSceneEventScript::OnStartMouseDown() { OnButtonDown(kStartButton, "StartButton"); }

void CStartSceneEventScript::OnSettingMouseDown() { OnButtonDown(kSettingsIcon, "Setting_icon"); }

void CStartSceneEventScript::OnButtonDown(int clickNumber, const char* buttonName) {
    if (m_bIsAnimation || MessageBoxOpen()) return;
    // ClickAnimationComplete takes no argument and tells the buttons apart by this number, so it
    // is stored before the animation starts.
    m_nClickNumber = clickNumber;
    if (eng::GameObject* button = FindMenuObject(buttonName, kWho))
        PlayPressAnimation(*button, eng::Guard(this, [this] { ClickAnimationComplete(); }));
    if (auto* sound = CSoundManeger::Instance()) sound->PlayClick(2);
}

void CStartSceneEventScript::ClickAnimationComplete() {
    // The settings icon opens the dialog whatever is stored. The start button does so only at -1;
    // with 0 or 1 it leaves directly.
    if (m_nClickNumber == kSettingsIcon || m_nModeNumber == kNoModeYet)
        OpenModeDialog();
    else
        Leave();
}

void CStartSceneEventScript::OpenModeDialog() {
    auto* box = CCommonDialgoBox::Instance();
    if (!box) return;
    // The callbacks stand in the order of the labels, normal mode first. Swapping one pair without
    // the other would store the wrong mode.
    box->ShowDialogBox(kModeTitle, kModeText, kNormalModeLabel, kManageModeLabel,
                       eng::Guard(this, [this] { OkosamaModeClick(); }), eng::Guard(this, [this] { ManageMode(); }));
}

void CStartSceneEventScript::OkosamaModeClick() { StoreMode(kNormalMode); }

void CStartSceneEventScript::ManageMode() { StoreMode(kManageMode); }

void CStartSceneEventScript::StoreMode(int mode) {
    // m_nModeNumber is not updated here, because the test below needs the value from the scene's
    // start: at -1 either answer leaves, while with 1 stored the answer 0 is saved and the screen
    // stays.
    runtime().prefs().SetInt(std::string(kPlayModeNumberKey), mode);
    // On the first start the answer also leaves; later it only changes the mode.
    if (m_nModeNumber == kNoModeYet) Leave();
}

void CStartSceneEventScript::Leave() {
    if (auto* sound = CSoundManeger::Instance()) sound->PlayChangeScreen();
    // The fade takes 0.5 s and the load waits 0.6 s, so the screen has faded out before the scene
    // changes. Keep the delay the longer of the two.
    if (auto* group = FindMenuComponent<eng::CanvasGroup>("ObejctList", kWho, "opacity group"))
        eng::tween::Fade(*group, 0.0f, kTitleFadeSeconds);
    // Drops a call still pending from an earlier leave, so that at most one load is scheduled.
    m_twDelayObj.Kill();
    m_twDelayObj = eng::tween::DelayedCall(*this, kLeaveDelaySeconds, eng::Guard(this, [this] { Delay(); }), true);
    m_bIsAnimation = true;
}

void CStartSceneEventScript::Delay() {
    // Delay is also registered by name and can run without the timer; the kill keeps a pending
    // call from loading the scene a second time.
    m_twDelayObj.Kill();
    eng::LoadScene("MainMenuScene");
}

void CStartSceneEventScript::DeclareContract(eng::SceneContract& contract) const {
    // These are the names looked up in this class through FindMenuObject and FindMenuComponent; a
    // new lookup belongs in this list too.
    for (const char* name : {"BackLight", "Logo", "StartButton", "Setting_icon", "ObejctList"}) contract.Object(name);
}

} // namespace sansu

/*
 * Resolves a pressable object's name to a number in Start, then handles each accepted press in two
 * stages: OnPress checks the locks and starts the press animation, and ClickAnimationComplete runs
 * the action when that animation ends. A topic number is stored in the preferences before the
 * controller's fly-out begins, while paging, reset and new-app numbers go to the controller or the
 * dialog. One static flag lets a single press run at a time across the instances; the controller's
 * own flags add page changes, the entry and a leave as further blocks.
 */
#include "shell/main_menu_scene_button_script.h"

#include <charconv>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "shell/bgm_maneger.h"
#include "shell/common_dialgo_box.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_new_app_dialog.h"
#include "shell/main_menu_topics.h"
#include "shell/menu_lookup.h"
#include "shell/press_animation.h"
#include "shell/progress_keys.h"
#include "shell/sound_maneger.h"

namespace sansu {

// Shared by the instances, so the animation of one button also holds back presses on the others.
// OnPress sets it and ClickAnimationComplete clears it.
bool CMainMenuSceneButtonScript::m_bIsAnimation = false;

namespace {

constexpr const char* kWho = "CMainMenuSceneButtonScript";

constexpr int kLastTopicId = 17;      // ids up to here enter the topic of that number
constexpr int kPrevId = 19;
constexpr int kNextId = 20;
constexpr int kFirstPageLabelId = 21; // "1" ... "8": 21 ... 28
constexpr int kLastPageLabelId = 28;
constexpr int kFirstResetId = 30;     // "Menu_1_ResetIcon" ...: 30 ...
constexpr int kLastResetId = 59;
// Keeps reset numbers apart from topic numbers: topic 3 has reset number 29 + 3 = 32, and
// ClickAnimationComplete takes 29 off again before it calls ResetStar.
constexpr int kResetIdOffset = 29;
constexpr int kNewAppId = 60;
constexpr int kAppDownLoadId = 61;
constexpr int kAppDownLoadYameruId = 62;
constexpr float kMusicFadeOutSeconds = 0.4f;

// The number N in "prefix" + N + "suffix", if it is a topic.
int TopicIn(std::string_view name, std::string_view prefix, std::string_view suffix) {
    // The length test demands at least one character between prefix and suffix, so digits[0] below
    // exists. It also catches an overlap: "Menu_StartButton" passes both other tests by sharing
    // its underscore, but its 16 characters are fewer than 5 + 12.
    if (!name.starts_with(prefix) || !name.ends_with(suffix) || name.size() <= prefix.size() + suffix.size())
        return 0;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int topic = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), topic);
    // The whole middle part has to be a plain number: "3x" stops before the end, and "03" is
    // refused for its leading zero, so each topic has one spelling.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits[0] == '0') return 0;
    return topic >= 1 && topic <= kTopicCount ? topic : 0;
}

bool IsPageButton(int id) { return id >= kPrevId && id <= kLastPageLabelId; }

CMainMenuSceneEventScript* SceneController() {
    return FindMenuComponent<CMainMenuSceneEventScript>("MainMenuSceneEventScript", kWho, "scene controller");
}

CMainMenuSceneNewAppDialog* NewAppDialog() {
    return FindMenuComponent<CMainMenuSceneNewAppDialog>("NewAppDialog", kWho, "new-app dialog");
}

} // namespace

CMainMenuSceneButtonScript::CMainMenuSceneButtonScript() {
    RegisterMethod("ClickAnimationComplete", [this] { ClickAnimationComplete(); });
    RegisterMethod("NextScene", [this] { NextScene(); });
}

int CMainMenuSceneButtonScript::ButtonNumberFromName(std::string_view name) {
    if (const int topic = TopicIn(name, "Menu_", "_StartButton")) return topic;
    if (const int topic = TopicIn(name, "Menu_", "_ResetIcon")) return kResetIdOffset + topic;
    if (name == "Prev_Button") return kPrevId;
    if (name == "Next_Button") return kNextId;
    // "5" gives 21 + 4 = 25, and ClickAnimationComplete turns 25 back into page 25 - 21 + 1 = 5.
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '8') return kFirstPageLabelId + (name[0] - '1');
    if (name == "NewAppDownButton") return kNewAppId;
    if (name == "AppDownLoadButton") return kAppDownLoadId;
    if (name == "AppDownLoadYameruButton") return kAppDownLoadYameruId;
    return 0;
}

void CMainMenuSceneButtonScript::Start() {
    // The flag is static and outlives the object, so a press cut off by a scene change would
    // otherwise leave the buttons of the next menu locked.
    m_bIsAnimation = false;
    m_nButtonNumber = ButtonNumberFromName(gameObject().name());
    auto* trigger = gameObject().GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = gameObject().AddComponent<eng::EventTrigger>();
    trigger->AddListener(eng::EventTrigger::Type::PointerDown,
                         eng::GuardArgs<eng::PointerEvent&>(this, [this](eng::PointerEvent&) { OnPress(); }));
}

void CMainMenuSceneButtonScript::OnPress() {
    if (m_bIsAnimation) return;
    if (auto* box = CCommonDialgoBox::Instance(); box && box->m_nDialogType != 0) return;
    CMainMenuSceneEventScript* script = SceneController();
    if (script) {
        if (script->m_bAnimation) return;
        // Once a leave or a reset fly-out runs nothing else may start.
        if (script->IsLeaving()) return;
        // Paging waits until the entry (and any slide) has ended.
        if (IsPageButton(m_nButtonNumber) && script->m_bPageMoveAnimation) return;
    }
    PlayPressAnimation(gameObject(), eng::Guard(this, [this] { ClickAnimationComplete(); }));
    // Committing here rather than after the animation matters when the entry ends in between:
    // StartAnimationComplate then sees the leave and starts neither the slide to the stored page
    // nor the review request.
    if (script && m_nButtonNumber <= kLastTopicId) script->CommitToLeave();
    if (auto* sound = CSoundManeger::Instance()) {
        if (m_nButtonNumber < kPrevId)
            sound->PlayKira1();
        else
            sound->PlayClick(1);
    }
    m_bIsAnimation = true;
}

void CMainMenuSceneButtonScript::ClickAnimationComplete() {
    const int id = m_nButtonNumber;
    if (id <= kLastTopicId) {
        runtime().prefs().SetInt(std::string(kSelectMainMenuNumberKey), id);
        NextScene();
    } else if (id >= kNewAppId && id <= kAppDownLoadYameruId) {
        if (auto* dialog = NewAppDialog()) {
            if (id == kNewAppId)
                dialog->OpenNewAppDialog();
            else if (id == kAppDownLoadId)
                dialog->DownLoadNewApp();
            else
                dialog->CloseNewAppDialog();
        }
    } else if (CMainMenuSceneEventScript* script = SceneController()) {
        if (id == kPrevId)
            script->PrevButtonAnimationComplete();
        else if (id == kNextId)
            script->NextButtonAnimationComplete();
        else if (id >= kFirstPageLabelId && id <= kLastPageLabelId)
            script->GoToPageUnlessCurrent(id - kFirstPageLabelId + 1);
        else if (id >= kFirstResetId && id <= kLastResetId)
            script->ResetStar(id - kResetIdOffset);
    }
    // Releasing the lock does not reopen the menu after a topic press, since OnPress still refuses
    // while the controller is leaving.
    m_bIsAnimation = false;
}

void CMainMenuSceneButtonScript::NextScene() {
    if (auto* script = SceneController()) script->OutAnimation();
    if (auto* bgm = CBGMManeger::Instance()) bgm->VolumeFadeOut(kMusicFadeOutSeconds);
}

} // namespace sansu

/*
 * Turns a press on a sub menu button into a call on the scene controller, chosen by the object's
 * name. OnPress checks the locks and starts the press animation; ClickAnimationComplete carries
 * out the action when that ends. The class's static flag covers the press animation, and the
 * controller's m_bAnimation covers the longer moves that follow.
 */
#include "shell/sub_menu_scene_button_script.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/ui/button.h"
#include "shell/menu_lookup.h"
#include "shell/press_animation.h"
#include "shell/sound_maneger.h"
#include "shell/sub_menu_scene_event_script.h"

namespace sansu {

// Shared by all instances, so while one button animates, presses on the others are ignored too.
bool CSubMenuSceneButtonScript::m_bIsAnimation = false;

namespace {

constexpr const char* kWho = "CSubMenuSceneButtonScript";

// The item number 1-4 of "Menu<i>_Button" or "<i>PlayButton"; 0 for any other name.
int ItemOf(std::string_view name, std::string_view prefix, std::string_view suffix) {
    // The exact length leaves room for one character between prefix and suffix: "Menu3_Button"
    // gives 3, while "Menu12_Button" is one too long and gives 0.
    if (name.size() != prefix.size() + 1 + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return 0;
    const char digit = name[prefix.size()];
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

int OpenerItem(std::string_view name) { return ItemOf(name, "Menu", "_Button"); }
int PlayButtonItem(std::string_view name) { return ItemOf(name, "", "PlayButton"); }

} // namespace

CSubMenuSceneButtonScript::CSubMenuSceneButtonScript() {
    RegisterMethod("ClickAnimationComplete", [this] { ClickAnimationComplete(); });
}

void CSubMenuSceneButtonScript::Start() {
    // The static flag outlives a scene. A button destroyed in mid-press never runs the completion
    // that clears it, and the next scene's buttons would stay dead.
    m_bIsAnimation = false;
    if (auto* script =
            FindMenuComponent<CSubMenuSceneEventScript>("SubMenuSceneEventScript", kWho, "scene controller"))
        m_MenuEventScript = script->HandleAs<CSubMenuSceneEventScript>();
    auto* trigger = gameObject().GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = gameObject().AddComponent<eng::EventTrigger>();
    trigger->AddListener(eng::EventTrigger::Type::PointerDown,
                         eng::GuardArgs<eng::PointerEvent&>(this, [this](eng::PointerEvent&) { OnPress(); }));
}

void CSubMenuSceneButtonScript::OnPress() {
    CSubMenuSceneEventScript* script = m_MenuEventScript.Get();
    if (m_bIsAnimation || !script || script->m_bAnimation) return;
    PlayPressAnimation(gameObject(), eng::Guard(this, [this] { ClickAnimationComplete(); }));
    // A press that will leave the scene holds the back key off from the press on.
    if (LeavesScene(*script)) script->m_bAnimation = true;
    if (auto* sound = CSoundManeger::Instance()) {
        // A play button makes this sound even if its content is not playable; the warning follows
        // once the press animation has ended.
        if (PlayButtonItem(gameObject().name()) != 0)
            sound->PlayChangeScreen();
        else
            sound->PlayClick(2);
    }
    m_bIsAnimation = true;
}

bool CSubMenuSceneButtonScript::LeavesScene(const CSubMenuSceneEventScript& script) const {
    const std::string& name = gameObject().name();
    if (name == "ModoruButton") return true;
    const int item = PlayButtonItem(name);
    // A play button without playable content only shakes its item, so it does not count as
    // leaving.
    return item != 0 && script.ContentIsPlayable(item);
}

void CSubMenuSceneButtonScript::ClickAnimationComplete() {
    const std::string& name = gameObject().name();
    // Fetched again because the controller may have gone during the press animation.
    CSubMenuSceneEventScript* script = m_MenuEventScript.Get();
    // A leave that the back key began while this press animated drops the press's action.
    if (script && !script->IsLeaving()) {
        if (name == "ModoruButton")
            script->CloseAnimationStart();
        else if (const int item = OpenerItem(name))
            script->SubMenuOpenAnimationStart(item, gameObject());
        else if (const int item = PlayButtonItem(name))
            script->PlayAnimationStart(item, gameObject());
    }
    // Cleared even when the action was dropped, or no button would react again. It comes after the
    // action, so a move just started already holds the controller's lock.
    m_bIsAnimation = false;
}

void CSubMenuSceneButtonScript::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("SubMenuSceneEventScript");
}

} // namespace sansu

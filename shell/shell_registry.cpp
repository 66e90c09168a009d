/*
 * Binds each shell component class to the text name by which scenes ask for it. The registry is
 * passed in and filled in a single call, and no state is kept here. Registration has to come
 * before a scene that uses these names is loaded, since the names can be resolved only once they
 * are known.
 */
#include "shell/shell_registry.h"

#include "engine/scene/component_registry.h"
#include "shell/admob_manager.h"
#include "shell/analytice.h"
#include "shell/bgm_maneger.h"
#include "shell/common_dialgo_box.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/draw_line.h"
#include "shell/fade_screen_manager.h"
#include "shell/line_list.h"
#include "shell/shell_managers_demo.h"
#include "shell/sound_maneger.h"
#include "shell/star_unlock_manager.h"
#include "shell/unlock_state_manager.h"
#include "shell/main_menu_scene_button_script.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_key_maneger.h"
#include "shell/main_menu_scene_new_app_dialog.h"
#include "shell/start_scene_event_script.h"
#include "shell/start_scene_key_maneger.h"
#include "shell/sub_menu_scene_button_script.h"
#include "shell/sub_menu_scene_event_script.h"
#include "shell/sub_menu_scene_key_maneger.h"

namespace sansu {

// A new shell component needs its header included above and a line here. The template argument
// picks the class and the string is what scene data must match, so renaming a class does not
// require a new string, while changing a string breaks the scenes that hold the old one.
void RegisterShellComponents(eng::ComponentRegistry& registry) {
    registry.Register<CUnlockStateManager>("CUnlockStateManager");
    registry.Register<CSoundManeger>("CSoundManeger");
    registry.Register<CBGMManeger>("CBGMManeger");
    registry.Register<CFadeScreenManager>("CFadeScreenManager");
    registry.Register<CStarUnlockManager>("CStarUnlockManager");
    registry.Register<CCongratulationDialogManager>("CCongratulationDialogManager");
    registry.Register<CCommonDialgoBox>("CCommonDialgoBox");
    registry.Register<CLineList>("CLineList");
    registry.Register<CDrawLine>("CDrawLine");
    registry.Register<CAdmobManager>("CAdmobManager");
    registry.Register<CAnalytice>("CAnalytice");
    // The demo component is registered alongside the others, so its demo scene needs no setup of
    // its own.
    registry.Register<CShellManagersDemo>("CShellManagersDemo");
    // start scene, main menu, sub menu
    registry.Register<CStartSceneEventScript>("CStartSceneEventScript");
    registry.Register<CStartSceneKeyManeger>("CStartSceneKeyManeger");
    registry.Register<CMainMenuSceneEventScript>("CMainMenuSceneEventScript");
    registry.Register<CMainMenuSceneButtonScript>("CMainMenuSceneButtonScript");
    // The capital E in "MEnu" is part of both the class name and the registered text; tidying the
    // string alone would stop scenes that use this spelling from finding the class.
    registry.Register<CMainMEnuSceneKeyManeger>("CMainMEnuSceneKeyManeger");
    registry.Register<CMainMenuSceneNewAppDialog>("CMainMenuSceneNewAppDialog");
    registry.Register<CSubMenuSceneEventScript>("CSubMenuSceneEventScript");
    registry.Register<CSubMenuSceneButtonScript>("CSubMenuSceneButtonScript");
    registry.Register<CSubMenuSceneKeyManeger>("CSubMenuSceneKeyManeger");
}

} // namespace sansu

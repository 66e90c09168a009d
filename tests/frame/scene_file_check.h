/*
 * Gathers misfits as text instead of stopping at the first, so one run lists them together and an
 * empty result means the scene fits. The caller loads the row's scene into the runtime first; the
 * check then finds objects by name and classes by type name built from the row's prefix, which
 * keeps the game's class headers out. The row's variant decides which parts are demanded, and an
 * explanation scene is excused from the select menu and its buttons.
 */
#pragma once
// Checks a loaded exercise scene against its catalogue row: the frame's objects and
// classes, one level page, title and page dot per level, and the mode panels under
// "Canvas" in level order. One message per mismatch.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "frame/exercise_scene_catalogue.h"

namespace frametest {

// Depth first, starting with the object itself and ending at the first match.
inline bool HasInSubtree(const eng::GameObject& object, const std::string& typeName) {
    if (object.GetComponentByTypeName(typeName)) return true;
    for (const auto& child : object.Children())
        if (HasInSubtree(*child, typeName)) return true;
    return false;
}

inline std::vector<std::string> CheckAgainstCatalogue(eng::Runtime& runtime, const sansu::ExerciseSceneRow& row) {
    std::vector<std::string> errors;
    const std::string prefix = row.ClassPrefix();
    // Returns null after noting the missing object, so a caller can skip the checks that depend on
    // it.
    auto need = [&](const std::string& name) -> eng::GameObject* {
        eng::GameObject* object = runtime.Find(name);
        if (!object) errors.push_back("no object \"" + name + "\"");
        return object;
    };
    // A missing object gives one message only; the class is not reported on top of it.
    auto needClass = [&](const std::string& objectName, const std::string& typeName) {
        eng::GameObject* object = need(objectName);
        if (object && !object->GetComponentByTypeName(typeName))
            errors.push_back("\"" + objectName + "\" has no " + typeName);
    };
    const bool explanation = row.variant == sansu::FrameVariant::Explanation;
    needClass("EventScript", prefix + "EventScript");
    bool keyManager = false;
    // The key manager may sit on any object, so whole trees are searched. Once it is found, the
    // short-circuit skips the remaining roots.
    for (eng::GameObject* root : runtime.Roots()) keyManager = keyManager || HasInSubtree(*root, prefix + "KeyManeger");
    if (!keyManager) errors.push_back("no " + prefix + "KeyManeger");
    for (const char* shared : {"TopBarCanvase", "FreeDraw", "FreeDrawButton", "ModeNameText"}) need(shared);
    const std::string buttons = prefix + "LevelSelectMenuButtons";
    needClass("ModeModoruButton", buttons);
    if (row.variant != sansu::FrameVariant::TenLevel) needClass("FreeDrawButton", buttons);
    if (row.singleContentExit) needClass("AdmobManager", "CAdmobManager");

    const int pagesWanted = row.LevelCount();
    if (eng::GameObject* pages = need("LevelSelectMenuSliderList")) {
        if (pages->childCount() != pagesWanted)
            errors.push_back(std::to_string(pages->childCount()) + " level pages, the catalogue has " +
                             std::to_string(pagesWanted));
        // Starts at the second page because the first needs no lock icon. The index counts from 0
        // and the message from 1, so i = 1 is reported as page 2.
        for (int i = 1; i < pages->childCount(); ++i)
            if (!pages->Child(i)->ResolvePath("#0/#0")) errors.push_back("page " + std::to_string(i + 1) + " has no lock icon");
    }
    if (!explanation) {
        needClass("LevelSelectMenu", prefix + "LevelSelectMenu");
        for (const char* button : {"NextButton", "PrevButton", "StartButton", "ModoruButton"}) needClass(button, buttons);
        // Uses Find and not need, because needClass above has already reported a missing menu and
        // a second message would repeat it.
        if (eng::GameObject* menu = runtime.Find("LevelSelectMenu")) {
            for (int child : {3, 4}) {
                eng::GameObject* list = menu->ChildOrNull(child);
                if (!list || list->childCount() != pagesWanted)
                    errors.push_back("LevelSelectMenu child " + std::to_string(child) + " needs one entry per level");
            }
            // Children are numbered without gaps, so a child 6 implies a child 5 and one lookup
            // covers both arrows.
            if (!menu->ChildOrNull(6)) errors.push_back("LevelSelectMenu has no arrows at children 5 and 6");
        }
    }
    if (eng::GameObject* panels = need("Canvas")) {
        const std::vector<std::string_view> modes = row.ModeObjects();
        if (panels->childCount() != static_cast<int>(modes.size()))
            errors.push_back("\"Canvas\" holds " + std::to_string(panels->childCount()) + " children, the scene has " +
                             std::to_string(modes.size()) + " mode panels");
        // Position matters as well as name. Two swapped panels pass the count above but give two
        // messages here, while a surplus panel is caught by the count alone.
        for (size_t i = 0; i < modes.size(); ++i) {
            eng::GameObject* panel = panels->ChildOrNull(static_cast<int>(i));
            if (!panel || panel->name() != modes[i])
                errors.push_back("mode panel " + std::to_string(i + 1) + " of \"Canvas\" must be \"" +
                                 std::string(modes[i]) + "\"");
        }
    }
    return errors;
}

} // namespace frametest

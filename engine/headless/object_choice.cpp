/*
 * Narrows the objects that a name or path means down to one. FindObjectsByPath supplies the
 * candidates in search order, and a predicate built on HeadlessApp's checks picks among them. The
 * two public functions share this path and differ only in the predicate and its wording in the
 * warning.
 */
#include "engine/headless/object_choice.h"

#include <functional>
#include <vector>

#include "engine/headless/headless_app.h"
#include "engine/headless/object_paths.h"

namespace eng {
namespace {

std::string Paths(const std::vector<GameObject*>& objects) {
    std::string list;
    for (const GameObject* object : objects) list += (list.empty() ? "" : ", ") + HierarchyPath(*object);
    return list;
}

ObjectChoice Choose(HeadlessApp& app, std::string_view nameOrPath, std::string_view rule,
                    const std::function<bool(GameObject&)>& fits) {
    const std::vector<GameObject*> named = FindObjectsByPath(app.runtime(), nameOrPath);
    // A single match is returned without asking the predicate, even when it is hidden. No match
    // gives null with an empty warning, so callers must test the object itself.
    if (named.size() <= 1) return {named.empty() ? nullptr : named.front(), ""};
    std::vector<GameObject*> fitting;
    for (GameObject* object : named)
        if (fits(*object)) fitting.push_back(object);
    if (fitting.size() == 1) return {fitting.front(), ""};

    const std::string what = "'" + std::string(nameOrPath) + "' means " + std::to_string(named.size()) + " objects";
    if (fitting.empty())
        return {named.front(), what + " and none is " + std::string(rule) + "; taking the first: " + Paths(named)};
    // With three objects named and two fitting, the message counts three but lists the paths of
    // the two.
    return {fitting.front(), what + " and " + std::to_string(fitting.size()) + " are " + std::string(rule) +
                                 "; taking the first: " + Paths(fitting)};
}

} // namespace

ObjectChoice ChooseTapTarget(HeadlessApp& app, std::string_view nameOrPath) {
    // Both tests are needed: an object covered by another one still counts as shown.
    return Choose(app, nameOrPath, "shown and pressable",
                  [&](GameObject& object) { return app.IsShown(object) && app.TapReaches(object); });
}

ObjectChoice ChooseTextTarget(HeadlessApp& app, std::string_view nameOrPath) {
    return Choose(app, nameOrPath, "shown", [&](GameObject& object) { return app.IsShown(object); });
}

} // namespace eng

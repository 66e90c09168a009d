/*
 * Runs an event's actions. Each bound call is resolved from its path to an object, then to a
 * component with the named method, at the moment of the call, so scene changes between two runs
 * are picked up. A failed lookup skips only that call.
 */
#include "engine/ui/event_list.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace eng {
namespace {

// "" is the owner's object; "Name/Child/#2" starts at the first object named Name.
GameObject* ResolveBoundObject(Component& owner, const std::string& path) {
    if (path.empty()) return &owner.gameObject();
    const size_t slash = path.find('/');
    // For "Panel/Row/#2" this finds "Panel" and leaves "Row/#2" to ResolvePath; without a slash
    // the whole path is the name.
    GameObject* first = owner.runtime().Find(path.substr(0, slash));
    if (!first || slash == std::string::npos) return first;
    return first->ResolvePath(std::string_view(path).substr(slash + 1));
}

} // namespace

void EventList::Invoke(Component& owner) {
    // Copies, because an action may add or clear entries and would otherwise invalidate the loops
    // below.
    const auto bound = m_bound;
    const auto listeners = m_listeners;
    for (const auto& call : bound) {
        GameObject* target = ResolveBoundObject(owner, call.objectPath);
        if (!target) {
            LogError("event of '" + owner.gameObject().name() + "': object '" + call.objectPath + "' not found");
            continue;
        }
        Component* receiver = nullptr;
        for (const auto& c : target->Components())
            if (!c->IsDestroyed() && c->HasMethod(call.method)) {
                // The first live component with the method wins; later ones are not called.
                receiver = c.get();
                break;
            }
        if (!receiver) {
            LogError("event of '" + owner.gameObject().name() + "': no component on '" + target->name() +
                     "' has the method '" + call.method + "'");
            continue;
        }
        receiver->CallMethod(call.method);
    }
    for (const auto& listener : listeners) listener();
}

} // namespace eng

/*
 * Finds the scene controller and wraps it in a handle; without a controller the handle is empty,
 * so callers must test it.
 */
#include "frame/event_script.h"

#include "frame/scene_lookup.h"

namespace sansu {

CEventScript* CEventScript::Find() {
    return FindSceneComponent<CEventScript>("EventScript", "exercise frame", "scene controller");
}

eng::Handle<CEventScript> CEventScript::FindHandle() {
    CEventScript* controller = Find();
    return controller ? controller->HandleAs<CEventScript>() : eng::Handle<CEventScript>();
}

} // namespace sansu

/*
 * Gives components methods that can be called by name, at once or after a delay. RegisterMethod
 * fills a map, CallMethod runs an entry from it, and Invoke passes the name on to the owner's
 * runtime for a later call.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace eng {

// Needs an owner, as runtime() does, so neither may be used before the component is attached, for
// example in a constructor.
Transform& Component::transform() const { return m_owner->transform(); }

Runtime& Component::runtime() const { return m_owner->runtime(); }

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // Registering a name again replaces the earlier method.
    m_methods[std::move(name)] = std::move(method);
}

bool Component::HasMethod(std::string_view name) const { return m_methods.find(std::string(name)) != m_methods.end(); }

bool Component::CallMethod(std::string_view name) {
    auto it = m_methods.find(std::string(name));
    if (it == m_methods.end()) {
        LogError("component '" + m_typeName + "' on '" + (m_owner ? m_owner->name() : std::string("?")) +
                 "' has no method '" + std::string(name) + "'");
        return false;
    }
    auto method = it->second; // the method may replace itself
    method();
    return true;
}

void Component::Invoke(std::string_view methodName, float seconds) {
    if (m_destroyed || !m_owner) return;
    // The name is checked when scheduling, so a misspelled one is logged at the call rather than
    // after the delay.
    if (!HasMethod(methodName)) {
        LogError("Invoke: component '" + m_typeName + "' has no method '" + std::string(methodName) + "'");
        return;
    }
    runtime().ScheduleInvoke(*this, std::string(methodName), seconds);
}

void Component::CancelInvoke() {
    if (m_owner) runtime().CancelInvokes(*this);
}

bool Component::IsInvoking(std::string_view methodName) const {
    return m_owner && m_owner->runtime().IsInvoking(*this, methodName);
}

} // namespace eng

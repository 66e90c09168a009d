/*
 * Forwards pointer events: a button invokes its click event only while interactable, and a trigger
 * invokes its bound event before its listeners.
 */
#include "engine/ui/button.h"

namespace eng {

void Button::OnPointerClick(PointerEvent&) {
    if (m_interactable) m_onClick.Invoke(*this);
}

void EventTrigger::AddListener(Type type, Listener listener) {
    m_listeners[static_cast<int>(type)].push_back(std::move(listener));
}

void EventTrigger::RemoveAllListeners(Type type) { m_listeners[static_cast<int>(type)].clear(); }

void EventTrigger::Run(Type type, PointerEvent& e) {
    const int i = static_cast<int>(type);
    m_bound[i].Invoke(*this);
    // Copied after the bound event, so changes made there already count.
    const auto listeners = m_listeners[i]; // listeners may change while they run
    for (const auto& listener : listeners) listener(e);
}

} // namespace eng

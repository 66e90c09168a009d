#pragma once
// A list of actions run by an event: calls bound by method name in scene data, and
// listeners added by code. Running it is safe while listeners change.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Component;

struct BoundCall {
    std::string objectPath; // "" = the object of the owning component; else a scene path
    std::string method;     // a method registered on a component of that object
};

class EventList {
public:
    void AddListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
    // Removes the listeners added by code; calls bound in scene data stay.
    void RemoveAllListeners() { m_listeners.clear(); }
    void AddBoundCall(BoundCall call) { m_bound.push_back(std::move(call)); }
    const std::vector<BoundCall>& BoundCalls() const { return m_bound; }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }
    bool Empty() const { return m_listeners.empty() && m_bound.empty(); }

    // Bound calls first, then listeners, in the order they were added. `owner` resolves
    // relative object paths; a bound call whose object or method is missing logs a line.
    void Invoke(Component& owner);

private:
    std::vector<BoundCall> m_bound;
    std::vector<std::function<void()>> m_listeners;
};

} // namespace eng

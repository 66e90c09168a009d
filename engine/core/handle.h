#pragma once
// Weak references to engine-owned objects and components. A handle never keeps its
// object alive and reports its death: Get() returns null once the object is gone.
#include <memory>

namespace eng {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> ref) : m_ref(std::move(ref)) {}
    template <class U>
    Handle(const Handle<U>& other) : m_ref(other.Weak()) {}

    // The object if it is still alive, else null. Do not keep the pointer past the
    // current call chain: keep the handle.
    T* Get() const {
        auto locked = m_ref.lock();
        return locked ? Alive(locked.get()) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { m_ref.reset(); }
    const std::weak_ptr<T>& Weak() const { return m_ref; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    // Objects marked destroyed count as dead even while their memory is still held.
    static T* Alive(T* p) { return p->IsDestroyed() ? nullptr : p; }
    std::weak_ptr<T> m_ref;
};

} // namespace eng

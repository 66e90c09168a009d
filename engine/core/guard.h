#pragma once
// Callbacks that run only while their component lives. Tween callbacks, delayed calls and
// listeners that capture `this` are wrapped so that a callback outliving its component
// (for example on a persistent object's tween) does nothing instead of touching freed memory.
#include <functional>
#include <utility>

#include "engine/core/component.h"

namespace eng {

template <class F>
std::function<void()> Guard(Component* self, F fn) {
    Handle<Component> alive = self->SelfHandle();
    return [alive, fn = std::move(fn)]() mutable {
        if (alive) fn();
    };
}

// The same for callbacks that take arguments.
template <class... Args, class F>
std::function<void(Args...)> GuardArgs(Component* self, F fn) {
    Handle<Component> alive = self->SelfHandle();
    return [alive, fn = std::move(fn)](Args... args) mutable {
        if (alive) fn(std::forward<Args>(args)...);
    };
}

} // namespace eng

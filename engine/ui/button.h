/*
 * Two components that turn pointer callbacks into actions. The button keeps a single event list
 * and a flag for whether it is interactable. The trigger funnels its six callbacks into one Run
 * call tagged with a Type, and it stores code listeners and scene-bound calls in two arrays with
 * one slot per Type.
 */
#pragma once
// Button: runs its click actions when a press is released over it.
// EventTrigger: runs actions on pointer down, up, click and the drag events.
#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/event_list.h"

namespace eng {

class Button : public Component, public IPointerClickHandler {
public:
    void ReadFields(FieldReader& reader) override;
    void OnPointerClick(PointerEvent& e) override;
    // Hands out the button's own list, not a copy, so listeners added through it stay on the
    // button; the reference is good only while the button lives.
    EventList& onClick() { return m_onClick; }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }

private:
    EventList m_onClick;
    bool m_interactable = true;
};

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    enum class Type { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
    using Listener = std::function<void(PointerEvent&)>;

    void ReadFields(FieldReader& reader) override;
    void AddListener(Type type, Listener listener);
    void RemoveAllListeners(Type type);

    void OnPointerDown(PointerEvent& e) override { Run(Type::PointerDown, e); }
    void OnPointerUp(PointerEvent& e) override { Run(Type::PointerUp, e); }
    void OnPointerClick(PointerEvent& e) override { Run(Type::PointerClick, e); }
    void OnBeginDrag(PointerEvent& e) override { Run(Type::BeginDrag, e); }
    void OnDrag(PointerEvent& e) override { Run(Type::Drag, e); }
    void OnEndDrag(PointerEvent& e) override { Run(Type::EndDrag, e); }

private:
    void Run(Type type, PointerEvent& e);
    // Must equal the number of Type values, because it sizes both arrays below; a seventh type
    // needs a 7 here.
    static constexpr int kTypes = 6;
    std::vector<Listener> m_listeners[kTypes];
    EventList m_bound[kTypes];
};

} // namespace eng

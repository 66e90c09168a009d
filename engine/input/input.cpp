/*
 * Turns queued raw pointer events into handler calls on scene objects and into flags that last one
 * frame. ProcessEvents drains the queue in order; a press picks its press and drag targets from
 * the topmost hit object, and later moves and the release go to those remembered targets, wherever
 * the pointer is by then. The targets are kept as handles and looked up again when needed, since
 * handlers may destroy objects. EndFrame has to run after components have polled the flags and
 * before the next ProcessEvents, or a flag would be lost or seen twice.
 */
#include "engine/input/input.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

template <class Handler>
GameObject* NearestHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent()) {
        // A destroyed object is passed over, but its ancestors are still tried.
        if (o->IsDestroyed()) continue;
        if (o->GetComponent<Handler>()) return o;
    }
    return nullptr;
}

// Runs `call` on every live component of `object` that implements Handler. The list is
// copied first: handlers may add or remove components.
template <class Handler, class Call>
void SendTo(GameObject* object, Call call) {
    if (!object || object->IsDestroyed()) return;
    auto components = object->Components();
    for (auto& component : components) {
        // Checked inside the loop, as a handler called earlier in it may have destroyed this
        // component.
        if (component->IsDestroyed()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) call(*handler);
    }
}

// An object without an image or text that takes raycasts lets the pointer through to what lies
// beneath.
bool IsTapTarget(GameObject& object) {
    if (auto* image = object.GetComponent<Image>(); image && image->raycastTarget()) return true;
    if (auto* text = object.GetComponent<Text>(); text && text->raycastTarget()) return true;
    return false;
}

bool Contains(GameObject& object, Vec2 worldPoint) {
    const Affine2 toWorld = object.transform().LocalToWorld();
    // A placement flattened to a line or a point has no inverse, so such an object cannot be hit.
    if (!toWorld.Invertible()) return false;
    // The point is brought into local space, where the rectangle is axis-aligned even if the
    // object is rotated. Points on the edges count as inside.
    const Vec2 local = toWorld.Inverse().Apply(worldPoint);
    const Vec2 lo = object.transform().RectMin();
    const Vec2 hi = object.transform().RectMax();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

} // namespace

void Input::QueuePointerDown(Vec2 pixel, int pointerId) {
    if (pointerId == 0) m_queue.push_back({RawEvent::Kind::Down, pixel});
}
void Input::QueuePointerMove(Vec2 pixel, int pointerId) {
    if (pointerId == 0) m_queue.push_back({RawEvent::Kind::Move, pixel});
}
void Input::QueuePointerUp(Vec2 pixel, int pointerId) {
    if (pointerId == 0) m_queue.push_back({RawEvent::Kind::Up, pixel});
}
void Input::QueueBackKey() { m_queue.push_back({RawEvent::Kind::Back, {}}); }

GameObject* Input::HitTest(Vec2 pixel, Vec3* worldPoint) const {
    const auto order = CollectDrawOrder(m_runtime);
    // Walked from the back, because what is drawn last lies on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!it->catchesTaps || !IsTapTarget(*it->object)) continue;
        if (it->clip && !it->clip->Contains(pixel)) continue;
        // Layers may scale differently, so the pixel is converted anew with each entry's own
        // match.
        const Vec2 point = m_runtime.screen().PixelToCanvas(pixel, it->match);
        if (Contains(*it->object, point)) {
            if (worldPoint) *worldPoint = {point.x, point.y, 0};
            return it->object;
        }
    }
    if (worldPoint) *worldPoint = m_runtime.screen().ScreenToWorld(pixel);
    return nullptr;
}

PointerEvent Input::MakeEvent(Vec2 pixel) const {
    PointerEvent e;
    e.position = pixel;
    e.pressPosition = m_pressPosition;
    // Measured from m_lastPosition, so handlers must build their event before moving that on;
    // HandleDown sets it first, which makes a press's delta zero.
    e.delta = pixel - m_lastPosition;
    GameObject* hit = HitTest(pixel, &e.worldPosition);
    if (hit) e.hitObject = hit->SelfHandle();
    e.pressObject = m_pressObject;
    return e;
}

void Input::ProcessEvents() {
    // Events queued by handlers run next frame.
    std::deque<RawEvent> events;
    events.swap(m_queue);
    for (const RawEvent& event : events) {
        switch (event.kind) {
        case RawEvent::Kind::Down: HandleDown(event.pixel); break;
        case RawEvent::Kind::Move: HandleMove(event.pixel); break;
        case RawEvent::Kind::Up: HandleUp(event.pixel); break;
        case RawEvent::Kind::Back: m_backDown = true; break;
        }
    }
}

void Input::HandleDown(Vec2 pixel) {
    if (m_pressed) HandleUp(m_lastPosition); // a lost release: finish the old press first
    m_wentDown = true;
    m_held = true;
    m_position = pixel;
    m_pressed = true;
    m_dragging = false;
    m_pressPosition = pixel;
    m_lastPosition = pixel;
    m_pressObject.Reset();
    m_dragObject.Reset();

    PointerEvent e = MakeEvent(pixel);
    GameObject* hit = e.hitObject.Get();
    // The press goes to the nearest down handler, else the nearest click handler, else the nearest
    // up handler. The last two get no call yet, but must be remembered for HandleUp.
    GameObject* press = NearestHandler<IPointerDownHandler>(hit);
    if (press) {
        m_pressObject = press->SelfHandle();
        e.pressObject = m_pressObject;
        SendTo<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    } else if (GameObject* click = NearestHandler<IPointerClickHandler>(hit)) {
        m_pressObject = click->SelfHandle();
    } else if (GameObject* up = NearestHandler<IPointerUpHandler>(hit)) {
        m_pressObject = up->SelfHandle();
    }
    // Chosen apart from the press target, so a button can take the press while an ancestor takes
    // the drag.
    if (GameObject* drag = NearestHandler<IDragHandler>(hit)) m_dragObject = drag->SelfHandle();
    else if (GameObject* begin = NearestHandler<IBeginDragHandler>(hit)) m_dragObject = begin->SelfHandle();
}

void Input::HandleMove(Vec2 pixel) {
    m_position = pixel;
    if (!m_pressed) {
        m_lastPosition = pixel;
        return;
    }
    GameObject* dragTarget = m_dragObject.Get();
    if (dragTarget) {
        if (!m_dragging) {
            const Vec2 d = pixel - m_pressPosition;
            // Measured from where the press began, so slow small moves add up. With the default
            // threshold of 10, a shift of (6, 8) is just enough; the same move then sends both the
            // begin and the first drag event.
            if (std::sqrt(d.x * d.x + d.y * d.y) >= m_dragThreshold) {
                m_dragging = true;
                PointerEvent e = MakeEvent(pixel);
                SendTo<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            }
        }
        if (m_dragging) {
            PointerEvent e = MakeEvent(pixel);
            // Looked up again, because OnBeginDrag may have destroyed the target.
            SendTo<IDragHandler>(m_dragObject.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
        }
    }
    m_lastPosition = pixel;
}

void Input::HandleUp(Vec2 pixel) {
    if (!m_pressed) return;
    // A release at a new point first counts as a move, so the drag target gets the final position
    // and a drag may even start here. The up event's delta is then zero.
    if (pixel != m_lastPosition) HandleMove(pixel);
    m_wentUp = true;
    m_held = false;
    m_position = pixel;
    m_pressed = false;

    PointerEvent e = MakeEvent(pixel);
    GameObject* press = m_pressObject.Get();
    SendTo<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickNow = NearestHandler<IPointerClickHandler>(e.hitObject.Get());
    // A click needs the release to resolve to the object that took the press. If a child took it
    // as a down handler and only its parent handles clicks, no click is sent. A drag that ends on
    // the same object still clicks.
    if (press && clickNow == press)
        SendTo<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (m_dragging)
        SendTo<IEndDragHandler>(m_dragObject.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    m_dragging = false;
    m_pressObject.Reset();
    m_dragObject.Reset();
}

// Only the one-frame flags are cleared; m_held lasts until the release.
void Input::EndFrame() {
    m_wentDown = false;
    m_wentUp = false;
    m_backDown = false;
}

// With the press forgotten, a release that arrives later returns early and calls no handler.
void Input::Reset() {
    m_pressed = false;
    m_dragging = false;
    m_pressObject.Reset();
    m_dragObject.Reset();
}

} // namespace eng

/*
 * Builds a windowless runtime on recording audio and app services and drives it in fixed steps of
 * kFrame. Each pointer call turns a canvas point into a pixel, queues one raw event on the
 * runtime's Input and steps one frame, so a press and its release fall into separate frames. Calls
 * that take an object first work out the centre of its rectangle in main-camera units, then ask
 * the draw order or the hit test about that point. Nothing advances between calls, so a script
 * sees the scene exactly as the last frame left it.
 */
#include "engine/headless/headless_app.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/draw_order.h"

namespace eng {

HeadlessApp::HeadlessApp(HeadlessOptions options) {
    m_audio = std::make_shared<RecordingAudioBackend>();
    m_app = std::make_shared<RecordingAppServices>();
    if (options.captureLog) m_log = std::make_unique<LogCapture>();

    RuntimeOptions ro;
    ro.assetsDir = options.assetsDir;
    // Since 0 selects the default date, a run cannot be started at tick 0 itself.
    const int64_t start = options.startUtcTicks ? options.startUtcTicks : TicksFromCivil(2026, 1, 5);
    ro.clock = Clock::Manual(start, options.utcOffsetMinutes);
    ro.seed = options.seed;
    // A ready store wins over a file path; it is moved out of the by-value options, as it has a
    // single owner.
    if (options.prefs) ro.prefs = std::move(options.prefs);
    else if (!options.prefsFile.empty()) ro.prefs = PrefStore::Open(options.prefsFile);
    ro.audio = m_audio;
    ro.app = m_app;
    ro.registry = options.registry;
    ro.screenPixels = options.screenPixels;
    ro.guiPassesPerFrame = options.guiPassesPerFrame;
    m_runtime = std::make_unique<Runtime>(std::move(ro));
}

HeadlessApp::~HeadlessApp() {
    // The runtime goes first, so that lines logged while it shuts down can still reach the
    // capture.
    m_runtime.reset();
    m_log.reset();
}

PrefStore& HeadlessApp::prefs() { return m_runtime->prefs(); }

void HeadlessApp::Frame() { m_runtime->Step(kFrame); }

void HeadlessApp::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

// 0.5 s runs 30 frames; less than half a frame rounds to 0 and runs none.
void HeadlessApp::Wait(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

double HeadlessApp::Time() const { return m_runtime->clock().Time(); }

Vec2 HeadlessApp::ToPixel(Vec2 canvasPoint) const {
    return m_runtime->screen().CanvasToPixel(canvasPoint, m_runtime->screen().CameraMatch());
}

void HeadlessApp::Press(Vec2 canvasPoint) {
    m_runtime->input().QueuePointerDown(ToPixel(canvasPoint));
    Frame();
}

void HeadlessApp::MoveTo(Vec2 canvasPoint) {
    m_runtime->input().QueuePointerMove(ToPixel(canvasPoint));
    Frame();
}

void HeadlessApp::Release(Vec2 canvasPoint) {
    m_runtime->input().QueuePointerUp(ToPixel(canvasPoint));
    Frame();
}

void HeadlessApp::TapAt(Vec2 canvasPoint) {
    Press(canvasPoint);
    Release(canvasPoint);
}

Vec2 HeadlessApp::CentreOf(const GameObject& object) const {
    const Transform& t = object.transform();
    const Vec2 lo = t.RectMin(), hi = t.RectMax();
    // The middle of the two corners is used because the local origin need not be the centre:
    // corners (0, 0) and (100, 40) give (50, 20).
    const Vec2 world = t.LocalToWorld().Apply({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f});
    // Convert from the object's own layer units to main-camera units.
    float match = m_runtime->screen().CameraMatch();
    // An object that is not in the draw order keeps the camera's match, and the two conversions
    // below then cancel out.
    for (const auto& entry : CollectDrawOrder(*m_runtime))
        if (entry.object == &object) {
            match = entry.match;
            break;
        }
    const Vec2 pixel = m_runtime->screen().CanvasToPixel(world, match);
    return m_runtime->screen().PixelToCanvas(pixel, m_runtime->screen().CameraMatch());
}

bool HeadlessApp::IsShown(const GameObject& object) const {
    for (const auto& entry : CollectDrawOrder(*m_runtime)) {
        if (entry.object != &object) continue;
        if (entry.alpha <= 0) return false;
        const Vec2 pixel = ToPixel(CentreOf(object));
        const Vec2 size = m_runtime->screen().SizePixels();
        // The clip is tested in pixels, the space that all layers share.
        if (entry.clip && !entry.clip->Contains(pixel)) return false; // masked out
        return pixel.x >= 0 && pixel.x <= size.x && pixel.y >= 0 && pixel.y <= size.y;
    }
    return false; // scaled to 0, itself or above, so not in the draw order
}

// With nothing hit, `hit` is null and neither walk up the parents can match, so the answer is
// false.
bool HeadlessApp::TapReaches(GameObject& object) const {
    GameObject* hit = m_runtime->input().HitTest(ToPixel(CentreOf(object)));
    for (GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    // The object may be the hit one's descendant without being a tap target itself.
    for (GameObject* o = &object; o; o = o->parent())
        if (o == hit) return true;
    return false;
}

bool HeadlessApp::Tap(std::string_view objectName) {
    GameObject* object = m_runtime->Find(objectName);
    if (!object) {
        LogError("tap: no object named '" + std::string(objectName) + "'");
        return false;
    }
    return TapObject(*object);
}

bool HeadlessApp::TapObject(GameObject& object) {
    // Asked before the tap, because the handlers it runs may move, hide or destroy the object.
    const bool reached = TapReaches(object);
    TapAt(CentreOf(object));
    return reached;
}

void HeadlessApp::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least one move is sent, so a drag of 0 s still jumps to `to` before the release. 0.1 s
    // gives 6 moves, the last with t = 1.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        MoveTo({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)});
    }
    Release(to);
}

void HeadlessApp::Back() {
    m_runtime->input().QueueBackKey();
    Frame();
}

} // namespace eng

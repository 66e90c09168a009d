#pragma once
// A runtime without a window for tests and scripted runs: manual clock stepped at 1/60 s,
// recording audio and device services, and taps and drags that go through the real hit
// test (a hidden or covered button really cannot be tapped).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/app_services.h"

namespace eng {

class PrefStore;
class ComponentRegistry;

struct HeadlessOptions {
    std::filesystem::path assetsDir = SANSU_ASSETS_DIR;
    std::filesystem::path prefsFile;             // empty: an in-memory store
    std::unique_ptr<PrefStore> prefs;            // used instead of prefsFile when set
    uint64_t seed = 1;
    int64_t startUtcTicks = 0;                   // 0: 2026-01-05 00:00 UTC
    int utcOffsetMinutes = 540;                  // Japan
    int guiPassesPerFrame = 2;
    std::shared_ptr<ComponentRegistry> registry; // default: engine components only
    Vec2 screenPixels = kReferenceResolution;
    bool captureLog = true;                      // keep log lines (they are also printed when false)
};

class HeadlessApp {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit HeadlessApp(HeadlessOptions options = {});
    ~HeadlessApp();

    Runtime& runtime() { return *m_runtime; }
    RecordingAudioBackend& audio() { return *m_audio; }
    RecordingAppServices& app() { return *m_app; }
    PrefStore& prefs();
    const LogCapture* log() const { return m_log.get(); }
    bool LogContains(std::string_view fragment) const { return m_log && m_log->Contains(fragment); }

    // Frames.
    void Frame();
    void RunFrames(int frames);
    // Runs whole frames until `seconds` have passed (rounded to the nearest frame).
    void Wait(float seconds);
    double Time() const;

    bool LoadScene(const std::string& sceneName) { return m_runtime->LoadSceneNow(sceneName); }

    // Pointer, in canvas units of the main camera (origin at the centre, y up).
    void Press(Vec2 canvasPoint);
    void MoveTo(Vec2 canvasPoint);
    void Release(Vec2 canvasPoint);
    // Press and release one frame apart at a point.
    void TapAt(Vec2 canvasPoint);
    // Press and release on the centre of the first object of that name. Returns false
    // when there is no such object or when the hit test at its centre finds another
    // object (it is hidden or covered); the taps are sent in either case but the first.
    bool Tap(std::string_view objectName);
    // The same on a given object.
    bool TapObject(GameObject& object);
    // Press at `from`, move to `to` over `seconds` (one move per frame), release.
    void Drag(Vec2 from, Vec2 to, float seconds);
    // The back key, seen on every GUI pass of the next frame.
    void Back();

    // The centre of an object's rectangle in main-camera canvas units.
    Vec2 CentreOf(const GameObject& object) const;
    // Whether the child can see the object: it is drawn (not scaled to 0, itself or above),
    // not faded out by an opacity group, and its centre lies on the screen (and inside its
    // RectMask, if any).
    bool IsShown(const GameObject& object) const;
    // Whether a press at the object's centre reaches it through the hit test: the object
    // hit is this one, inside it, or holds it (a button's label).
    bool TapReaches(GameObject& object) const;
    Vec2 ToPixel(Vec2 canvasPoint) const;

private:
    std::shared_ptr<RecordingAudioBackend> m_audio;
    std::shared_ptr<RecordingAppServices> m_app;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<Runtime> m_runtime;
};

} // namespace eng

/*
 * Owns the object tree through the shared pointers in m_roots and drives it one frame at a time.
 * Components are tracked by weak pointers in creation order, so the start, update, resize and GUI
 * loops lock each entry and skip the dead. While m_inFrame is set, Destroy, DestroyComponent and
 * LoadScene only queue their work; Step empties the destroy queues in its sweeps and applies the
 * scene load once the flag is cleared. Outside a frame the same calls act at once.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loader.h"
#include "engine/services/app_services.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {
Runtime* g_current = nullptr;
// Slack in seconds for comparing due times: frame times that add up to 0.9999995 still reach an
// invocation due at 1.0 instead of leaving it for the next frame.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

Runtime& Current() {
    assert(g_current && "no runtime is alive");
    return *g_current;
}

Runtime* CurrentOrNull() { return g_current; }

// Null prefs, audio, app and registry options are replaced by defaults, and fewer than one GUI
// pass becomes one. The audio default must be in place before Resources is built, because
// Resources receives the backend.
Runtime::Runtime(RuntimeOptions options)
    : m_assetsDir(std::move(options.assetsDir)),
      m_clock(options.clock),
      m_random(options.seed),
      m_prefs(options.prefs ? std::move(options.prefs) : PrefStore::InMemory()),
      m_audio(options.audio),
      m_app(options.app ? options.app : std::make_shared<RecordingAppServices>()),
      m_registry(options.registry ? options.registry : ComponentRegistry::WithEngineComponents()),
      m_guiPasses(options.guiPassesPerFrame < 1 ? 1 : options.guiPassesPerFrame) {
    // Remembered so that the destructor can hand the current place back. The switch comes before
    // the services are built, so Current() already answers with this runtime in their
    // constructors.
    m_previousCurrent = g_current;
    g_current = this;
    if (!m_audio) {
        m_audio = std::make_shared<RecordingAudioBackend>();
    }
    // Applies to a recorder passed in by the caller as well as to the default one; both read time
    // from this runtime's clock.
    if (auto* recorder = dynamic_cast<RecordingAudioBackend*>(m_audio.get()))
        recorder->SetClock([this] { return m_clock.Time(); });
    m_screen.SetSizePixels(options.screenPixels);
    // Starting out equal to the real size keeps the first frame from reporting a change.
    m_notifiedScreenSize = options.screenPixels;
    m_input = std::make_unique<Input>(*this);
    m_tweens = std::make_unique<TweenManager>();
    m_resources = std::make_unique<Resources>(m_assetsDir, m_audio);
    m_sceneLoader = std::make_unique<SceneLoader>(*this);
}

// Objects go first, while the tweens, scene loader and resources still exist, since their
// components may use these services as they are destroyed.
Runtime::~Runtime() {
    Runtime* previous = g_current;
    g_current = this; // components' OnDestroy may reach the runtime
    for (auto& root : m_roots) root->MarkDestroyedRecursive();
    m_roots.clear();
    m_invokes.clear();
    m_tweens.reset();
    m_sceneLoader.reset();
    m_resources.reset();
    // If this runtime was current, the one before it returns; if another one was, that one stays
    // current.
    g_current = previous == this ? m_previousCurrent : previous;
}

// A destroyed parent counts as none, so the new object then becomes a root.
GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    // Taken before the pointer is moved into the tree, which owns the object from then on.
    GameObject& ref = *object;
    if (parent && !parent->IsDestroyed()) {
        object->m_parent = parent;
        parent->m_children.push_back(std::move(object));
    } else {
        AddRoot(std::move(object));
    }
    return ref;
}

// Appends at the very end, so a root made during play can stand behind persistent ones. Find and
// Roots therefore test the persistent flag in two passes instead of relying on the list order.
void Runtime::AddRoot(std::shared_ptr<GameObject> object) {
    object->m_parent = nullptr;
    m_roots.push_back(std::move(object));
}

// Passes ownership to the caller, or returns null when the object is not a root. The persistent
// flag is cleared on the way, so whoever puts the object back must set it again.
std::shared_ptr<GameObject> Runtime::TakeRoot(GameObject& object) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(),
                           [&](const std::shared_ptr<GameObject>& r) { return r.get() == &object; });
    if (it == m_roots.end()) return nullptr;
    std::shared_ptr<GameObject> owned = std::move(*it);
    m_roots.erase(it);
    owned->m_persistent = false;
    return owned;
}

void Runtime::RemoveRoot(GameObject& object) { TakeRoot(object); }

void Runtime::Destroy(GameObject& object) {
    if (object.IsDestroyed() || object.m_pendingDestroy) return;
    if (!m_inFrame) {
        DestroyNow(object);
        return;
    }
    // The flag keeps repeated calls from queueing the object twice and makes RunUpdates skip its
    // components until the sweep.
    object.m_pendingDestroy = true;
    m_destroyQueue.push_back(object.weak_from_this());
}

// A component may be queued twice; the sweep finds it destroyed the second time and passes over
// it.
void Runtime::DestroyComponent(Component& component) {
    if (component.IsDestroyed()) return;
    m_componentDestroyQueue.push_back(component.weak_from_this());
    if (!m_inFrame) SweepDestroyed();
}

void Runtime::DestroyNow(GameObject& object) {
    if (object.IsDestroyed()) return;
    // Leaving the parent or the root list can drop the last owning pointer, and the reference must
    // stay valid until this function returns.
    auto keepAlive = object.shared_from_this();
    object.MarkDestroyedRecursive();
    if (GameObject* parent = object.parent()) parent->DetachChild(object);
    else TakeRoot(object);
}

// Loops until both queues are empty, because an OnDestroy callback may queue further objects or
// components.
void Runtime::SweepDestroyed() {
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        // Moved into a local, since callbacks may push to the member queue while this batch is
        // being walked.
        auto objects = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& weak : objects)
            if (auto object = weak.lock()) DestroyNow(*object);
        auto components = std::move(m_componentDestroyQueue);
        m_componentDestroyQueue.clear();
        for (auto& weak : components) {
            auto component = weak.lock();
            if (!component || component->IsDestroyed() || !component->m_owner) continue;
            // Set before the callback, so that a DestroyComponent call from inside OnDestroy
            // returns early. Components that never awoke get no OnDestroy.
            component->m_destroyed = true;
            if (component->m_awoken) component->OnDestroy();
            auto& list = component->m_owner->m_components;
            list.erase(std::remove(list.begin(), list.end(), component), list.end());
        }
    }
}

void Runtime::MarkPersistent(GameObject& object) {
    if (object.parent()) {
        LogWarning("only root objects can survive scene loads: '" + object.name() + "' is not a root");
        return;
    }
    if (object.m_persistent) return;
    // Persistent roots come after the scene's roots in search order; keep them last.
    auto owned = TakeRoot(object);
    if (!owned) return;
    // Must follow TakeRoot, which clears the flag.
    owned->m_persistent = true;
    m_roots.push_back(std::move(owned));
}

GameObject* Runtime::Find(std::string_view name) const {
    for (int persistentPass = 0; persistentPass < 2; ++persistentPass)
        for (const auto& root : m_roots) {
            if (root->IsDestroyed() || root->m_persistent != (persistentPass == 1)) continue;
            if (GameObject* found = root->FindInSubtree(name)) return found;
        }
    return nullptr;
}

std::vector<GameObject*> Runtime::Roots() const {
    std::vector<GameObject*> out;
    for (int persistentPass = 0; persistentPass < 2; ++persistentPass)
        for (const auto& root : m_roots)
            if (!root->IsDestroyed() && root->m_persistent == (persistentPass == 1)) out.push_back(root.get());
    return out;
}

void Runtime::LoadScene(std::string sceneName) {
    if (!m_inFrame) {
        LoadSceneNow(sceneName);
        return;
    }
    m_pendingScene = std::move(sceneName);
}

void Runtime::ReloadScene() { LoadScene(m_activeScene); }

void Runtime::UnloadSceneObjects() {
    // Works on a copy because DestroyNow erases from m_roots. The copy also keeps the old roots
    // alive until this function ends.
    auto roots = m_roots;
    for (auto& root : roots)
        if (!root->m_persistent) DestroyNow(*root);
    // Invocations on persistent objects carry over to the next scene. Entries whose component is
    // destroyed but still referenced elsewhere are skipped later by RunDueInvokes.
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(),
                                   [](const PendingInvoke& p) { return p.component.expired(); }),
                    m_invokes.end());
    PruneComponentList();
}

// The new scene is built in a separate list first, so a failed build returns before anything of
// the old scene is touched. After that the order matters: unload, insert, size the canvases, then
// wake.
bool Runtime::LoadSceneNow(const std::string& sceneName) {
    std::vector<std::shared_ptr<GameObject>> newRoots;
    LoadResult result = m_sceneLoader->BuildScene(sceneName, newRoots);
    if (!result.ok) {
        LogError("cannot load scene '" + sceneName + "'; staying in '" + m_activeScene + "'");
        for (const auto& error : result.errors) LogError(error);
        return false;
    }
    UnloadSceneObjects();
    // Scene roots go before the persistent roots.
    auto firstPersistent = std::find_if(m_roots.begin(), m_roots.end(),
                                        [](const std::shared_ptr<GameObject>& r) { return r->m_persistent; });
    // An index survives the reallocation that insert may cause, where an iterator would not. With
    // roots [P] and new roots [A, B] the list becomes [A, P], then [A, B, P]; with no persistent
    // root the index equals the size and the roots are appended.
    size_t insertAt = static_cast<size_t>(firstPersistent - m_roots.begin());
    for (auto& root : newRoots) {
        root->m_parent = nullptr;
        m_roots.insert(m_roots.begin() + static_cast<std::ptrdiff_t>(insertAt++), root);
    }
    m_activeScene = sceneName;
    m_sceneHistory.push_back(sceneName);
    m_input->Reset();
    // Comes before waking, so components already see the canvas at its real size.
    UpdateRootCanvasSizes();
    // Walks newRoots rather than m_roots, which waking components may change. The shared pointers
    // keep a root readable even if an earlier one destroyed it.
    for (auto& root : newRoots)
        if (!root->IsDestroyed()) root->WakeComponents();
    return true;
}

// Gives each root canvas the screen's size in canvas units and keeps the design size as reference;
// Transform::AnchorOffset moves anchored children by the difference. A 750 x 1624 screen at match
// 0 has scale 1, so the canvas is 750 x 1624 and has grown by 290 in height.
void Runtime::UpdateRootCanvasSizes() {
    for (auto& root : m_roots) {
        if (root->IsDestroyed()) continue;
        if (auto* canvas = root->GetComponent<Canvas>()) {
            root->transform().SetReferenceSize(kReferenceResolution);
            root->transform().SetSize(m_screen.CanvasSize(canvas->Match()));
            const Vec3 p = root->transform().localPosition();
            root->transform().SetLocalPosition({0, 0, p.z});
        }
    }
}

void Runtime::NotifyScreenSizeChange() {
    if (m_screen.SizePixels() == m_notifiedScreenSize) return;
    // Stored before the callbacks, so each new size is announced once.
    m_notifiedScreenSize = m_screen.SizePixels();
    const size_t count = m_components.size();
    for (size_t i = 0; i < count && i < m_components.size(); ++i) {
        auto component = m_components[i].lock();
        if (!component || component->IsDestroyed() || !component->m_started) continue;
        component->OnScreenSizeChanged();
    }
}

void Runtime::OnComponentAttached(const std::shared_ptr<Component>& component) {
    m_components.push_back(component);
    m_startQueue.push_back(component);
}

// Dead entries are skipped by the loops anyway; this keeps the lists from growing. It shifts
// indices, so Step calls it after its component loops.
void Runtime::PruneComponentList() {
    auto dead = [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->IsDestroyed();
    };
    m_components.erase(std::remove_if(m_components.begin(), m_components.end(), dead), m_components.end());
    m_startQueue.erase(std::remove_if(m_startQueue.begin(), m_startQueue.end(), dead), m_startQueue.end());
}

// A Start may attach components, which the next round picks up in the same call. The limit of 64
// rounds keeps an endless chain of such starts from hanging the frame; the remainder waits for the
// next call.
void Runtime::RunPendingStarts() {
    for (int round = 0; round < 64 && !m_startQueue.empty(); ++round) {
        auto queue = std::move(m_startQueue);
        m_startQueue.clear();
        std::vector<std::weak_ptr<Component>> notReady;
        for (auto& weak : queue) {
            auto component = weak.lock();
            if (!component || component->IsDestroyed() || component->m_started) continue;
            if (!component->m_awoken) { // its object is still being built
                notReady.push_back(weak);
                continue;
            }
            // Set before the call, so a second queue entry cannot start it again.
            component->m_started = true;
            component->Start();
        }
        for (auto& w : notReady) m_startQueue.push_back(std::move(w));
        // Equal sizes mean that only components not yet awake remain, and further rounds would
        // spin for nothing. With one not ready and one newly attached the sizes are 1 and 2, so
        // another round runs.
        if (!notReady.empty() && notReady.size() == m_startQueue.size()) break;
    }
}

void Runtime::RunUpdates() {
    RunPendingStarts();
    // The count is fixed up front, so components attached during the loop wait for the next frame.
    // The second bound covers a list that a callback made shorter.
    const size_t count = m_components.size();
    for (size_t i = 0; i < count && i < m_components.size(); ++i) {
        auto component = m_components[i].lock();
        if (!component || component->IsDestroyed() || !component->m_started) continue;
        if (component->m_owner && component->m_owner->m_pendingDestroy) continue;
        component->Update();
    }
}

void Runtime::ScheduleInvoke(Component& component, std::string methodName, float seconds) {
    // Negative delays, and NaN since it fails the comparison, become 0. Scheduled from an Update,
    // such a call is due in the same frame, because invocations run after updates.
    const double delay = seconds > 0 ? seconds : 0;
    m_invokes.push_back({component.weak_from_this(), std::move(methodName), m_clock.Time() + delay, m_invokeCounter++});
}

void Runtime::CancelInvokes(const Component& component) {
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(),
                                   [&](const PendingInvoke& p) {
                                       auto c = p.component.lock();
                                       return !c || c.get() == &component;
                                   }),
                    m_invokes.end());
}

bool Runtime::IsInvoking(const Component& component, std::string_view methodName) const {
    for (const auto& p : m_invokes) {
        auto c = p.component.lock();
        if (c && c.get() == &component && p.method == methodName) return true;
    }
    return false;
}

// Due entries are copied out and erased before any is called, so a method can schedule itself
// again. That new entry waits for a later frame even with delay 0.
void Runtime::RunDueInvokes() {
    const double now = m_clock.Time() + kTimeEpsilon;
    std::vector<PendingInvoke> due;
    auto isDue = [&](const PendingInvoke& p) { return p.dueTime <= now; };
    for (const auto& p : m_invokes)
        if (isDue(p)) due.push_back(p);
    if (due.empty()) return;
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(), isDue), m_invokes.end());
    // Earliest due time first; equal times run in scheduling order, which needs the counter
    // because std::sort is not stable.
    std::sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
    });
    for (auto& p : due) {
        auto component = p.component.lock();
        if (!component || component->IsDestroyed()) continue;
        component->CallMethod(p.method);
    }
}

void Runtime::RunGuiPasses() {
    for (int pass = 0; pass < m_guiPasses; ++pass) {
        const size_t count = m_components.size();
        for (size_t i = 0; i < count && i < m_components.size(); ++i) {
            auto component = m_components[i].lock();
            if (!component || component->IsDestroyed() || !component->m_started) continue;
            component->OnGUI();
        }
    }
}

void Runtime::Step(float deltaSeconds) {
    if (m_inFrame) {
        LogError("Runtime::Step called from inside a frame; ignored");
        return;
    }
    m_inFrame = true;
    // The clock moves first, since audio and invocations read its time.
    m_clock.BeginFrame(deltaSeconds);
    m_audio->Advance(m_clock.Time());
    SweepDestroyed();
    // Done ahead of starts and size notifications, so both see the current canvas sizes.
    UpdateRootCanvasSizes();
    RunPendingStarts();
    NotifyScreenSizeChange();
    m_input->ProcessEvents();
    RunUpdates();
    RunDueInvokes();
    m_tweens->Step(deltaSeconds);
    RunGuiPasses();
    m_input->EndFrame();
    SweepDestroyed();
    if (m_clock.FrameCount() % 120 == 0) PruneComponentList();
    // Cleared before the scene load, so that destroy and load requests made by waking components
    // act at once.
    m_inFrame = false;
    if (m_pendingScene) {
        std::string scene = std::move(*m_pendingScene);
        // A moved-from optional still holds a value; without the reset the next Step would load
        // again.
        m_pendingScene.reset();
        LoadSceneNow(scene);
    }
}

} // namespace eng

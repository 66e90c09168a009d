#pragma once
// The running app: the objects of the loaded scene and the persistent ones, the frame
// loop, and the services (time, randomness, store, audio, input, tweens, resources).
// One runtime is current at a time; components reach it through eng::Current().
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/prefs/pref_store.h"
#include "engine/services/clock.h"
#include "engine/services/random.h"

namespace eng {

class PrefStore;
class AudioBackend;
class AppServices;
class Input;
class TweenManager;
class Resources;
class ComponentRegistry;
class SceneLoader;

struct RuntimeOptions {
    std::filesystem::path assetsDir = SANSU_ASSETS_DIR;
    Clock clock = Clock::System();
    uint64_t seed = 5489u;
    std::unique_ptr<PrefStore> prefs;          // default: in memory
    std::shared_ptr<AudioBackend> audio;       // default: recording backend
    std::shared_ptr<AppServices> app;          // default: recording services
    std::shared_ptr<ComponentRegistry> registry; // default: engine components only
    Vec2 screenPixels = kReferenceResolution;
    int guiPassesPerFrame = 2;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Objects. New objects are scene roots unless a parent is given.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its subtree at the end of the current frame (at once when
    // no frame is running). Safe while iterating and from any callback; repeated calls
    // are harmless.
    void Destroy(GameObject& object);
    // Removes one component at the end of the frame.
    void DestroyComponent(Component& component);
    // Keeps a root object (and its subtree) across scene loads.
    void MarkPersistent(GameObject& object);

    // First object of that exact name: the loaded scene first, then persistent objects,
    // depth first in hierarchy order. Null when there is none.
    GameObject* Find(std::string_view name) const;
    // First object with a component of type T, same order.
    template <class T>
    T* FindObjectOfType() const {
        for (int persistentPass = 0; persistentPass < 2; ++persistentPass)
            for (const auto& root : m_roots) {
                if (root->IsDestroyed() || root->IsPersistent() != (persistentPass == 1)) continue;
                if (auto* found = root->GetComponentInChildren<T>()) return found;
            }
        return nullptr;
    }
    // Roots in search order (scene roots, then persistent roots).
    std::vector<GameObject*> Roots() const;

    // Scenes. LoadScene is applied at the end of the current frame (at once when no
    // frame is running); the last request of a frame wins.
    void LoadScene(std::string sceneName);
    void ReloadScene();
    // Loads now: destroys the scene objects, builds the new scene, wakes it. False (and
    // one log line) when the scene cannot be loaded; the old scene is then kept.
    bool LoadSceneNow(const std::string& sceneName);
    const std::string& ActiveSceneName() const { return m_activeScene; }
    std::optional<std::string> PendingSceneLoad() const { return m_pendingScene; }
    // Every scene load in order (tests; the window skips drawing the frame of a load).
    const std::vector<std::string>& SceneLoadHistory() const { return m_sceneHistory; }

    // One frame: starts, input, updates, named invocations, tweens, GUI passes,
    // end-of-frame destruction, deferred scene load.
    void Step(float deltaSeconds);
    bool InFrame() const { return m_inFrame; }
    int GuiPassesPerFrame() const { return m_guiPasses; }
    void SetGuiPassesPerFrame(int passes) { m_guiPasses = passes < 1 ? 1 : passes; }

    // Services.
    Clock& clock() { return m_clock; }
    Random& random() { return m_random; }
    Screen& screen() { return m_screen; }
    PrefStore& prefs() { return *m_prefs; }
    AudioBackend& audio() { return *m_audio; }
    AppServices& app() { return *m_app; }
    Input& input() { return *m_input; }
    TweenManager& tweens() { return *m_tweens; }
    Resources& resources() { return *m_resources; }
    ComponentRegistry& registry() { return *m_registry; }
    SceneLoader& sceneLoader() { return *m_sceneLoader; }
    const std::filesystem::path& assetsDir() const { return m_assetsDir; }

    // Named invocations (Component::Invoke).
    void ScheduleInvoke(Component& component, std::string methodName, float seconds);
    void CancelInvokes(const Component& component);
    bool IsInvoking(const Component& component, std::string_view methodName) const;

    // Registration of components for the life cycle (called by GameObject).
    void OnComponentAttached(const std::shared_ptr<Component>& component);

private:
    friend class GameObject;
    friend class SceneLoader;
    struct PendingInvoke {
        std::weak_ptr<Component> component;
        std::string method;
        double dueTime;
        uint64_t order;
    };

    void RunPendingStarts();
    void RunUpdates();
    void RunDueInvokes();
    void RunGuiPasses();
    void SweepDestroyed();
    void DestroyNow(GameObject& object);
    void UnloadSceneObjects();
    void RemoveRoot(GameObject& object);
    std::shared_ptr<GameObject> TakeRoot(GameObject& object);
    void AddRoot(std::shared_ptr<GameObject> object);
    void UpdateRootCanvasSizes();
    void NotifyScreenSizeChange();
    void PruneComponentList();

    std::filesystem::path m_assetsDir;
    Clock m_clock;
    Random m_random;
    Screen m_screen;
    std::unique_ptr<PrefStore> m_prefs;
    std::shared_ptr<AudioBackend> m_audio;
    std::shared_ptr<AppServices> m_app;
    std::shared_ptr<ComponentRegistry> m_registry;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<SceneLoader> m_sceneLoader;

    std::vector<std::shared_ptr<GameObject>> m_roots; // scene roots first, then persistent
    std::vector<std::weak_ptr<Component>> m_components; // creation order
    std::vector<std::weak_ptr<Component>> m_startQueue;
    std::vector<PendingInvoke> m_invokes;
    uint64_t m_invokeCounter = 0;
    std::vector<std::weak_ptr<GameObject>> m_destroyQueue;
    std::vector<std::weak_ptr<Component>> m_componentDestroyQueue;

    std::string m_activeScene;
    std::optional<std::string> m_pendingScene;
    std::vector<std::string> m_sceneHistory;
    Vec2 m_notifiedScreenSize{};
    int m_guiPasses = 2;
    bool m_inFrame = false;
    Runtime* m_previousCurrent = nullptr;
};

// The current runtime. Calling it with no runtime alive is a programming error.
Runtime& Current();
Runtime* CurrentOrNull();

// Short forms for component code.
inline GameObject* Find(std::string_view name) { return Current().Find(name); }
template <class T>
T* FindObjectOfType() { return Current().FindObjectOfType<T>(); }
inline void Destroy(GameObject& object) { Current().Destroy(object); }
inline void LoadScene(std::string name) { Current().LoadScene(std::move(name)); }

} // namespace eng

#pragma once
// The frame loop and the home of every engine-wide list: scenes, components, routines, delayed
// calls, systems of other modules, and the main-thread queue.
//
// One frame, in this order:
//  1. main-thread queue, then input (systems' onInput);
//  2. 0..n fixed steps of fixedDeltaTime on scaled time: FixedUpdate, systems' onFixedStep
//     (physics and its reports), routines waiting for the step;
//  3. Start of new components, then Update;
//  4. routines resumed each frame, delayed calls, then systems' onAfterUpdate (tweens);
//  5. systems' onAnimate (frame animators, skeletons);
//  6. LateUpdate;
//  7. systems' onRender;
//  8. end of frame: deferred destroys, then a pending scene change.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager;
class RoutineScheduler;
class DelayedCalls;
class ProjectSettings;

/// A module's per-frame work (physics world, renderer, tweens, animators). Created on first use
/// through Engine::system<T>(); called in ascending `order()` within each phase.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int order() const { return 0; }
    virtual void onInput() {}
    /// One fixed step; Time::deltaTime() is the step length here.
    virtual void onFixedStep() {}
    virtual void onAfterUpdate() {}
    virtual void onAnimate() {}
    virtual void onRender() {}
    /// After deferred destroys, before a pending scene change.
    virtual void onEndFrame() {}
    /// An object is about to be destroyed (its components still exist).
    virtual void onObjectDestroying(GameObject& go) {}
    virtual void onSceneUnloaded(Scene& scene) {}
};

struct TimeState {
    double time = 0;              ///< scaled seconds since start
    double unscaledTime = 0;      ///< unscaled seconds since start
    double fixedTime = 0;         ///< scaled seconds of the fixed steps done
    double realtimeSinceStartup = 0;
    float deltaTime = 0;          ///< scaled seconds of this frame (the step inside a fixed step)
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

struct EngineOptions {
    std::string assetsDir;  ///< empty: PELLIX_ASSETS env, else the build's assets folder
    std::string dataDir;    ///< where preferences and journals live; empty: a temporary folder
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this run; there is one at a time.
    static Engine& current();
    static bool exists();

    /// Runs one frame of `unscaledDelta` seconds.
    void Frame(float unscaledDelta);
    /// Runs `frames` frames of `dt` seconds each (the stepped clock of tests and headless runs).
    void run(int frames, float dt = 1.0f / 60.0f);
    /// Runs frames of `dt` until `pred` holds or `maxFrames` pass; true when it held.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 100000, float dt = 1.0f / 60.0f);

    TimeState& time() { return time_; }
    const EngineOptions& options() const { return options_; }
    const std::string& assetsDir() const { return options_.assetsDir; }
    const std::string& dataDir() const { return options_.dataDir; }
    SceneManager& scenes() { return *sceneManager_; }
    RoutineScheduler& routines() { return *routines_; }
    DelayedCalls& delayed() { return *delayed_; }
    ProjectSettings& settings() { return *settings_; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    Scene& templateScene() { return *templateScene_; }

    template <class S>
    S& system() {
        auto it = systems_.find(std::type_index(typeid(S)));
        if (it != systems_.end()) return static_cast<S&>(*it->second);
        auto s = std::make_unique<S>();
        S& ref = *s;
        addSystem(std::type_index(typeid(S)), std::move(s));
        return ref;
    }
    template <class S>
    S* findSystem() {
        auto it = systems_.find(std::type_index(typeid(S)));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    /// Deferred to the end of the frame; an object takes its subtree with it.
    void Destroy(Object* obj, float delaySeconds = 0);
    /// Destroys at once; for the engine's own teardown and for tests.
    void DestroyImmediate(Object* obj);

    /// Queues work for the main thread; safe from any thread; run at the start of the next frame.
    void postToMainThread(std::function<void()> fn);

    /// Every live object, in scene order: the active scene's roots depth-first, then the persistent ones.
    template <class F>
    void forEachObject(bool includeInactive, F&& fn) {
        for (Scene* s : {activeScene_.get(), persistentScene_.get()})
            for (size_t i = 0; i < s->roots_.size(); ++i)
                if (!s->roots_[i]->visit(includeInactive, [&](const GameObject& g) {
                        return fn(const_cast<GameObject&>(g));
                    }))
                    return;
    }

    /// Application events dispatched to every active component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool applicationPaused() const { return paused_; }
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    int64_t frameCount() const { return time_.frameCount; }

    /// While building (scene load, copies), components get no callbacks; the builder runs them after.
    bool building() const { return buildDepth_ > 0; }
    void beginBuild() { ++buildDepth_; }
    void endBuild() { --buildDepth_; }
    /// Awake (once), then OnEnable when enabled and active; queues Start.
    void enableComponent(Component* c);
    /// OnDisable when OnEnable ran.
    void disableComponent(Component* c);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class Transform;
    void addSystem(std::type_index t, std::unique_ptr<EngineSystem> s);
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    void queueStart(Component* c);
    void runStarts();
    void fixedSteps();
    void destroyPending();
    void destroyNow(GameObject* go);
    void destroyComponentNow(Component* c);
    template <class F>
    void forEachActiveComponent(F&& fn);

    EngineOptions options_;
    TimeState time_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> templateScene_;
    std::unique_ptr<SceneManager> sceneManager_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<DelayedCalls> delayed_;
    std::unique_ptr<ProjectSettings> settings_;
    std::map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> orderedSystems_;

    std::vector<Component*> components_;  // creation order; null where removed
    size_t liveComponents_ = 0;
    std::vector<Ref<Component>> startQueue_;
    struct PendingDestroy {
        std::shared_ptr<LifeToken> life;
        Object* obj;
        double at;  // scaled time at which it goes
    };
    std::vector<PendingDestroy> destroyQueue_;

    std::mutex mainQueueMutex_;
    std::vector<std::function<void()>> mainQueue_;

    bool paused_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    int nextSceneHandle_ = 1;
    int buildDepth_ = 0;
    bool ownsDataDir_ = false;
};

/// Shorthands for the current engine.
inline void Destroy(Object* obj, float delaySeconds = 0) { Engine::current().Destroy(obj, delaySeconds); }
inline void Destroy(Object& obj, float delaySeconds = 0) { Engine::current().Destroy(&obj, delaySeconds); }

/// Every component of type T (or implementing T) on active objects, in scene order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> r;
    Engine::current().forEachObject(includeInactive, [&](GameObject& g) {
        for (T* t : g.GetComponents<T>()) r.push_back(t);
        return true;
    });
    return r;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Engine::current().forEachObject(includeInactive, [&](GameObject& g) {
        found = g.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}
/// The first active object with this name, in scene order; a path with '/' is looked up from a root.
GameObject* FindGameObject(std::string_view nameOrPath);

}  // namespace engine

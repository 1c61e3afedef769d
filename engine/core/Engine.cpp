/*
 * Drives the game: Frame moves the clock, then takes input, fixed steps, Start, Update, routines,
 * animation, LateUpdate, rendering and cleanup through one fixed order. Components sit in a slot
 * list that the per-frame loops walk by index; systems sit in a list sorted by their order.
 * Destroy only queues an object, and destroyPending removes it near the end of a frame, while
 * DestroyImmediate does the same work at once. Component callbacks run inside guarded, so an
 * exception is logged and the frame goes on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

#ifndef PELLIX_ASSETS_DIR
#define PELLIX_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr double kStepEpsilon = 1e-9;

template <class F>
void guarded(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{0}.{1} on \"{2}\" failed: {3}", c->typeName(), what, c->name(), e.what());
    } catch (...) {
        Log::Error("{0}.{1} on \"{2}\" failed", c->typeName(), what, c->name());
    }
}

std::string defaultAssetsDir() {
    if (const char* env = std::getenv("PELLIX_ASSETS"); env && *env) return env;
    return PELLIX_ASSETS_DIR;
}
}  // namespace

Engine& Engine::current() {
    if (!g_current) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (g_current) Log::Warning("A second engine replaces the first");
    g_current = this;
    if (options_.assetsDir.empty()) options_.assetsDir = defaultAssetsDir();
    if (options_.dataDir.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pellix-data-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, hence the writable string.
        // ownsDataDir_ is set only for a folder made here, so the destructor does not remove one
        // that the caller named.
        if (char* made = mkdtemp(tmpl.data())) {
            options_.dataDir = made;
            ownsDataDir_ = true;
        }
    } else {
        std::error_code ec;
        std::filesystem::create_directories(options_.dataDir, ec);
        if (ec) Log::Error("Cannot create the data directory \"{0}\": {1}", options_.dataDir, ec.message());
    }
    activeScene_ = std::make_unique<Scene>("Untitled", SceneKind::Regular);
    activeScene_->handle_ = nextSceneHandle_++;
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", SceneKind::Persistent);
    templateScene_ = std::make_unique<Scene>("Templates", SceneKind::Templates);
    settings_ = std::make_unique<ProjectSettings>();
    settings_->load(options_.assetsDir + "/ProjectSettings.json");
    time_.fixedDeltaTime = settings_->fixedDeltaTime;
    routines_ = std::make_unique<RoutineScheduler>();
    delayed_ = std::make_unique<DelayedCalls>();
    sceneManager_ = std::make_unique<SceneManager>();
}

// Objects go first, while the systems and schedulers that their callbacks may use still exist;
// tearingDown_ makes enableComponent do nothing from here on.
Engine::~Engine() {
    tearingDown_ = true;
    routines_->clear();
    delayed_->clear();
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        while (!s->roots_.empty()) {
            GameObject* g = s->roots_.back().get();
            size_t before = s->roots_.size();
            destroyNow(g);
            // destroyNow returns without removing a root that is already being destroyed; dropping
            // it here keeps the loop from running forever.
            if (s->roots_.size() == before) s->roots_.pop_back();
        }
    }
    // OnDisable and OnDestroy may have started routines or delayed calls since the first clearing.
    routines_->clear();
    delayed_->clear();
    Resources::UnloadAll();
    templateScene_.reset();
    activeScene_.reset();
    persistentScene_.reset();
    while (!orderedSystems_.empty()) {
        EngineSystem* s = orderedSystems_.back();
        orderedSystems_.pop_back();
        for (auto it = systems_.begin(); it != systems_.end(); ++it)
            if (it->second.get() == s) { systems_.erase(it); break; }
    }
    sceneManager_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(options_.dataDir, ec);
    }
    g_current = nullptr;
}

void Engine::addSystem(std::type_index t, std::unique_ptr<EngineSystem> s) {
    EngineSystem* raw = s.get();
    systems_.emplace(t, std::move(s));
    // upper_bound puts a new system behind those of equal order, so systems with the same order()
    // run in the order they were added.
    auto pos = std::upper_bound(orderedSystems_.begin(), orderedSystems_.end(), raw,
                                [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
    orderedSystems_.insert(pos, raw);
}

void Engine::registerComponent(Component* c) {
    c->slot_ = components_.size();
    components_.push_back(c);
    ++liveComponents_;
}

// Empties the slot instead of erasing it, because forEachActiveComponent may be walking the list
// and the slot_ of later components must stay right; Frame closes the gaps.
void Engine::unregisterComponent(Component* c) {
    if (c->slot_ < components_.size() && components_[c->slot_] == c) {
        components_[c->slot_] = nullptr;
        --liveComponents_;
    }
    c->slot_ = SIZE_MAX;
}

void Engine::enableComponent(Component* c) {
    if (c->destroying_ || tearingDown_) return;
    GameObject* go = c->owner_;
    if (!c->awoken_) {
        // Set before the call, so that an Awake that throws or leads back here is not run a second
        // time.
        c->awoken_ = true;
        guarded(c, "Awake", [&] { c->Awake(); });
    }
    if (c->destroying_ || !go->activeInHierarchy_) return;
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        guarded(c, "OnEnable", [&] { c->OnEnable(); });
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
    }
}

// enableCalled_ pairs the two callbacks: OnDisable runs at most once for each OnEnable, and a
// nested call returns at once because the flag is cleared first.
void Engine::disableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    guarded(c, "OnDisable", [&] { c->OnDisable(); });
}

template <class F>
void Engine::forEachActiveComponent(F&& fn) {
    // The count is taken once, so components added by a callback wait for the next pass. Indexing
    // the vector anew each time still works after it has grown.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroying_) continue;
        GameObject* go = c->owner_;
        if (!go->activeInHierarchy_ || !go->isLive()) continue;
        fn(c);
    }
}

// Frame calls this after the fixed steps, so a component's first FixedUpdate comes in a later
// frame than its Start. Components enabled by a Start land in the emptied queue and get theirs in
// the next frame.
void Engine::runStarts() {
    std::vector<Ref<Component>> queue;
    queue.swap(startQueue_);
    for (auto& r : queue) {
        Component* c = r.get();
        if (!c) continue;
        c->startQueued_ = false;
        // A component switched off before its turn is dropped here; with startQueued_ cleared, its
        // next OnEnable queues it again.
        if (c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        guarded(c, "Start", [&] { c->Start(); });
    }
}

void Engine::fixedSteps() {
    const float fixed = time_.fixedDeltaTime;
    if (fixed <= 0) return;
    time_.fixedAccumulator += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    // With a step of 0.02 and a frame of 0.05, two steps run and 0.01 is left for the next frame.
    // The epsilon lets a step run when rounding leaves the accumulator just short, which can push
    // it slightly below zero, hence the clamp at the end.
    while (time_.fixedAccumulator + kStepEpsilon >= fixed) {
        time_.fixedAccumulator -= fixed;
        time_.inFixedStep = true;
        time_.deltaTime = fixed;
        time_.fixedTime += fixed;
        forEachActiveComponent([](Component* c) { guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); }); });
        for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->onFixedStep();
        ++time_.fixedStepCount;
        routines_->resumeAfterFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

void Engine::Frame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    time_.realtimeSinceStartup += unscaledDelta;
    // The cap applies before the scale: 0.5 s with a maximum of 0.1 and a scale of 2 gives 0.2,
    // while the unscaled clocks take the full 0.5. The cap also bounds how many fixed steps follow
    // a long stall.
    time_.deltaTime = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    // 1. main-thread queue and input
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard lock(mainQueueMutex_);
        // Swapped out so that the tasks run without the lock: a task may call postToMainThread,
        // and what it posts runs in the next frame.
        queued.swap(mainQueue_);
    }
    for (auto& fn : queued) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("Main-thread task failed: {0}", e.what());
        }
    }
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->onInput();

    // 2. fixed steps
    fixedSteps();

    // 3. Start, then Update
    runStarts();
    forEachActiveComponent([](Component* c) { guarded(c, "Update", [&] { c->Update(); }); });

    // 4. routines, delayed calls, tweens
    routines_->resumeFrame();
    delayed_->update();
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->onAfterUpdate();

    // 5. animation
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->onAnimate();

    // 6. LateUpdate
    forEachActiveComponent([](Component* c) { guarded(c, "LateUpdate", [&] { c->LateUpdate(); }); });

    // 7. render
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->onRender();

    // 8. end of frame
    destroyPending();
    for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->onEndFrame();
    sceneManager_->tickAsync();
    sceneManager_->processPending();
    Resources::tick();

    // Compacts only when more than half the slots are empty: 100 slots with 49 live ones qualify,
    // with 50 they do not. This waits until the frame's component loops are done, and slot_ is
    // rewritten so that unregisterComponent still finds each component.
    if (components_.size() > 64 && liveComponents_ * 2 < components_.size()) {
        std::vector<Component*> kept;
        kept.reserve(liveComponents_);
        for (Component* c : components_)
            if (c) { c->slot_ = kept.size(); kept.push_back(c); }
        components_.swap(kept);
    }
}

void Engine::run(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Frame(dt);
}

bool Engine::runUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames && !quitRequested_; ++i) {
        if (pred()) return true;
        Frame(dt);
    }
    return pred();
}

void Engine::Destroy(Object* obj, float delaySeconds) {
    if (!obj || !obj->alive()) return;
    // The delay counts on scaled game time: at time 10 a delay of 2 falls due at the end of the
    // first frame whose time reaches 12. life() is kept beside the pointer so that destroyPending
    // can tell that an object is gone without touching it.
    destroyQueue_.push_back({obj->life(), obj, time_.time + std::max(0.0f, delaySeconds)});
}

void Engine::DestroyImmediate(Object* obj) {
    if (!obj || !obj->alive()) return;
    if (auto* g = dynamic_cast<GameObject*>(obj)) destroyNow(g);
    else if (auto* c = dynamic_cast<Component*>(obj)) destroyComponentNow(c);
}

void Engine::destroyPending() {
    // Zero-delay destroys requested by OnDestroy callbacks are handled in the next round of the
    // same frame. After 16 rounds the rest waits for the next frame, so an endless chain cannot
    // hold up this one.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : destroyQueue_) (p.at <= time_.time + 1e-9 ? due : later).push_back(p);
        destroyQueue_.swap(later);
        if (due.empty()) break;
        for (auto& p : due) {
            if (!p.life->alive) continue;
            if (auto* g = dynamic_cast<GameObject*>(p.obj)) destroyNow(g);
            else if (auto* c = dynamic_cast<Component*>(p.obj)) destroyComponentNow(c);
        }
    }
}

void Engine::destroyNow(GameObject* go) {
    if (!go || !go->alive() || go->destroying_) return;
    const bool live = go->scene_ && go->scene_->isLive();
    std::vector<GameObject*> subtree;
    // The whole subtree is marked before any callback runs, so a callback that tries to destroy
    // one of these objects is turned away by the check at the top.
    go->visitMutable([&](GameObject& g) { subtree.push_back(&g); g.destroying_ = true; return true; });
    if (live) {
        for (GameObject* g : subtree)
            for (size_t i = 0; i < orderedSystems_.size(); ++i) orderedSystems_[i]->onObjectDestroying(*g);
        for (GameObject* g : subtree) {
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                routines_->stopAll(c);
                delayed_->killAll(c);
                disableComponent(c);
                c->destroying_ = true;
                if (c->awoken_) guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            delayed_->killAll(g);
        }
    }
    auto& list = go->transform_.siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) {
            // Taken out of the list before it is destroyed, so that code run by the destructor
            // does not find a half-destroyed object there.
            auto doomed = std::move(list[i]);
            list.erase(list.begin() + long(i));
            doomed.reset();
            return;
        }
}

void Engine::destroyComponentNow(Component* c) {
    if (!c || !c->alive() || c->destroying_) return;
    GameObject* go = c->owner_;
    routines_->stopAll(c);
    delayed_->killAll(c);
    if (go && go->isLive()) {
        disableComponent(c);
        c->destroying_ = true;
        if (c->awoken_) guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    // Also covers a component whose object is not live, which gets neither OnDisable nor
    // OnDestroy.
    c->destroying_ = true;
    if (!go) return;
    auto& list = go->components_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) {
            auto doomed = std::move(list[i]);
            list.erase(list.begin() + long(i));
            doomed.reset();
            return;
        }
}

void Engine::postToMainThread(std::function<void()> fn) {
    std::lock_guard lock(mainQueueMutex_);
    mainQueue_.push_back(std::move(fn));
}

void Engine::SetApplicationPaused(bool paused) {
    paused_ = paused;
    // Collected first, because a callback may create or destroy objects; a Ref that yields null is
    // skipped.
    std::vector<Ref<Component>> targets;
    forEachObject(false, [&](GameObject& g) {
        for (auto& c : g.components_) if (c->enabled_ && !c->destroying_) targets.emplace_back(c.get());
        return true;
    });
    for (auto& r : targets)
        if (Component* c = r.get()) guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    std::vector<Ref<Component>> targets;
    forEachObject(false, [&](GameObject& g) {
        for (auto& c : g.components_) if (c->enabled_ && !c->destroying_) targets.emplace_back(c.get());
        return true;
    });
    for (auto& r : targets)
        if (Component* c = r.get()) guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set first, so that a Quit called from OnApplicationQuit returns at once. The current frame
    // still finishes; run and runUntil start no further one.
    quitRequested_ = true;
    std::vector<Ref<Component>> targets;
    forEachObject(false, [&](GameObject& g) {
        // Disabled components are told too, unlike for pause and focus.
        for (auto& c : g.components_) if (!c->destroying_) targets.emplace_back(c.get());
        return true;
    });
    for (auto& r : targets)
        if (Component* c = r.get()) guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

GameObject* FindGameObject(std::string_view nameOrPath) {
    Engine& e = Engine::current();
    // For "A/B/C" the root is "A" and "B/C" goes to Transform::Find. Roots may share a name, so
    // the search goes on until one leads to an active object.
    if (nameOrPath.find('/') != std::string_view::npos) {
        size_t slash = nameOrPath.find('/');
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (Scene* s : {&e.activeScene(), &e.persistentScene()})
            for (GameObject* r : s->GetRootGameObjects())
                if (r->name() == rootName && r->activeInHierarchy())
                    if (Transform* t = r->transform()->Find(nameOrPath.substr(slash + 1)))
                        if (t->gameObject()->activeInHierarchy()) return t->gameObject();
        return nullptr;
    }
    GameObject* found = nullptr;
    e.forEachObject(false, [&](GameObject& g) {
        if (g.name() == nameOrPath) found = &g;
        return found == nullptr;
    });
    return found;
}

}  // namespace engine

#pragma once
// Scene changes by name. A change takes effect at the end of the frame, in this order: the old
// scene's objects are destroyed, sceneUnloaded, the new scene's objects are created (Awake and
// OnEnable), activeSceneChanged, sceneLoaded; their Starts run in the next frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

/// A scene loading in the background; activation waits for allowSceneActivation.
class AsyncOperation {
public:
    /// Climbs to 0.9 while loading and stops there until activation is allowed; 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// True when the scene could not be loaded (the old scene stays).
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }
    Event<> completed;

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    SceneManager();
    /// Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& GetActiveScene();
    const std::string& activeSceneName();
    /// True when a scene of that name exists in code or under assets/scenes.
    bool SceneExists(const std::string& name) const;
    /// A scene built by code (tests, generated scenes): the builder runs inside the change.
    void RegisterScene(const std::string& name, std::function<void()> builder);
    /// Moves a root object (with its subtree) to the persistent scene, which no change unloads.
    void DontDestroyOnLoad(GameObject* go);

    Event<Scene&> sceneUnloaded;
    /// Old scene's name, new scene.
    Event<const std::string&, Scene&> activeSceneChanged;
    Event<Scene&> sceneLoaded;

    /// Frames an asynchronous load takes to reach 0.9.
    int asyncLoadFrames = 3;

    // Driven by the engine.
    void tickAsync();
    void processPending();
    bool changePending() const { return !pendingName_.empty(); }

private:
    bool switchTo(const std::string& name);
    std::string pendingName_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::vector<std::shared_ptr<AsyncOperation>> loading_;
    std::map<std::string, std::function<void()>> codeScenes_;
    std::string activeName_;
};

/// The current engine's scene manager.
SceneManager& Scenes();
inline void DontDestroyOnLoad(GameObject* go) { Scenes().DontDestroyOnLoad(go); }

}  // namespace engine

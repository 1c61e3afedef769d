#pragma once
// Templates by path (assets/resources/<path>.json) and copies of objects.
//
// A loaded template is a live object tree that receives no callbacks: its components can be
// read and changed for the rest of the run without instantiating it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class ResourceRequest {
public:
    bool isDone() const { return done_; }
    GameObject* asset() const { return asset_.get(); }
    Event<> completed;

private:
    friend class Resources;
    std::string path_;
    Ref<GameObject> asset_;
    bool done_ = false;
};

class Resources {
public:
    /// The template at `path`, loaded once and cached; null (with an error in the log) when absent or broken.
    static GameObject* Load(const std::string& path);
    /// The first component of type T on the template's root.
    template <class T>
    static T* Load(const std::string& path) {
        GameObject* g = Load(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
    /// Loads in the background; done on a later frame.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    static bool Exists(const std::string& path);
    /// A template built by code (tests): the builder fills the given root.
    static void Register(const std::string& path, std::function<void(GameObject& root)> builder);
    /// Forgets cached templates (they are destroyed with the engine anyway).
    static void UnloadAll();
    /// Advances background loads; driven by the engine each frame.
    static void tick();
};

/// Copies an object with its subtree and components at the root of the active scene (or under
/// `parent`); references inside the subtree point at the copies. The copy is named after the
/// original with the suffix "(Clone)"; its Awake and OnEnable run before this returns.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vec3 position, Quat rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
    if (!originalComponent) return nullptr;
    GameObject* g = Instantiate(originalComponent->gameObject(), parent);
    return g ? g->template GetComponent<T>() : nullptr;
}

constexpr const char* kCloneSuffix = "(Clone)";

}  // namespace engine

#pragma once
// A scene: a name and its root objects in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

enum class SceneKind { Regular, Persistent, Templates };

class Scene {
public:
    Scene(std::string name, SceneKind kind) : name_(std::move(name)), kind_(kind) {}
    ~Scene();

    const std::string& name() const { return name_; }
    SceneKind kind() const { return kind_; }
    /// Objects of template scenes receive no callbacks.
    bool isLive() const { return kind_ != SceneKind::Templates; }
    int handle() const { return handle_; }

    int rootCount() const { return int(roots_.size()); }
    GameObject* root(int i) const { return roots_[size_t(i)].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    /// The first root object with this name, or null.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    friend class SceneLoader;
    std::string name_;
    SceneKind kind_;
    int handle_ = 0;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine

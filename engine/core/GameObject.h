#pragma once
// A named object in a scene: a transform, an ordered list of components, an active flag, a layer, a tag.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    /// Creates an object at the root of the active scene (or under `parent`, keeping local pose zero).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    /// Physics and rendering layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = (l < 0 || l > 31) ? 0 : l; }

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs Awake (first time) and OnEnable down the subtree; deactivation runs OnDisable
    /// and stops the routines of the subtree's behaviours.
    void SetActive(bool value);

    /// The scene that holds the object (templates live in a scene of their own that never runs).
    Scene* scene() const { return scene_; }
    /// True for objects whose components receive callbacks (not templates, not destroyed).
    bool isLive() const;

    // Components, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    /// Adds a registered component type by name; null (and an error in the log) when unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const { out = GetComponent<T>(); return out != nullptr; }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> r;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying()) r.push_back(t);
        return r;
    }
    /// Depth-first, the object itself first; inactive objects only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> r;
        visit(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) r.push_back(t);
            return true;
        });
        return r;
    }
    /// The object itself, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        std::vector<T*> r;
        for (const GameObject* g = this; g; g = g->parentObject())
            for (T* t : g->GetComponents<T>()) r.push_back(t);
        return r;
    }

    GameObject* parentObject() const { return transform_.parent_; }
    /// Path of names from the scene root ("UILevel/Panel/Star").
    std::string path() const;

    /// Depth-first walk of the subtree; `fn` returns false to stop. Skips inactive objects
    /// (and their subtrees) unless `includeInactive`.
    template <class F>
    bool visit(bool includeInactive, F&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (auto& ch : transform_.children_)
            if (!ch->visit(includeInactive, fn)) return false;
        return true;
    }
    template <class F>
    bool visitMutable(F&& fn) {
        if (!fn(*this)) return false;
        for (size_t i = 0; i < transform_.children_.size(); ++i)
            if (!transform_.children_[i]->visitMutable(fn)) return false;
        return true;
    }

    bool destroying() const { return destroying_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class SceneLoader;
    friend class SceneManager;
    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Component> c);
    void setScene(Scene* s);
    void refreshActive(bool parentActive);
    void activateComponents();
    void deactivateComponents();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

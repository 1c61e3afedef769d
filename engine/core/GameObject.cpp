/*
 * Builds objects into the ownership tree, where a scene holds its roots and each transform holds
 * its children, and keeps the active flags of that tree in step with the callbacks components
 * receive. Changes to activity or enabled state are stored first and passed to the engine
 * afterwards, and only for live objects outside the engine's building phase. Work that may run
 * callbacks walks by index or through Ref handles, since a callback can alter the tree under it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Schema.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Popping one entry at a time destroys the last added first, and each child clears its own subtree
// the same way.
GameObject::~GameObject() {
    // Components go before children so that a component's destructor still sees its subtree.
    while (!components_.empty()) components_.pop_back();
    while (!transform_.children_.empty()) transform_.children_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::current();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    // Taken before the unique_ptr moves into the parent's children or the scene's roots; the
    // caller gets a pointer it does not own.
    GameObject* raw = go.get();
    if (parent) {
        raw->transform_.parent_ = parent->gameObject();
        raw->scene_ = parent->gameObject()->scene();
        parent->children_.push_back(std::move(go));
        // A new object has activeSelf_ true, so its effective state is simply the parent's.
        raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        raw->scene_ = &e.activeScene();
        e.activeScene().roots_.push_back(std::move(go));
    }
    return raw;
}

bool GameObject::isLive() const { return scene_ && scene_->isLive() && alive(); }

// Recurses so that a whole subtree reports one scene. Root lists are not touched here.
void GameObject::setScene(Scene* s) {
    scene_ = s;
    for (auto& c : transform_.children_) c->setScene(s);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    // The component joins the list and the engine's register before it is enabled, so a callback
    // run by enableComponent already finds it on its owner.
    components_.push_back(std::move(c));
    Engine& e = Engine::current();
    e.registerComponent(raw);
    if (!e.building() && isLive() && activeInHierarchy_) e.enableComponent(raw);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentType* t = Registry::find(typeName);
    if (!t) {
        Log::Error("AddComponent: unknown component type \"{0}\" on \"{1}\"", std::string(typeName), name_);
        return nullptr;
    }
    auto c = t->create();
    Component* raw = c.get();
    attach(std::move(c));
    return raw;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // A root has no parent to hold it back, so it counts as having an active one. Under an
    // inactive parent, SetActive(true) changes only activeSelf_: true && false is still false, and
    // refreshActive returns without callbacks.
    refreshActive(transform_.parent_ ? transform_.parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    // Every flag of the subtree changes first; the callbacks run after, parents before children.
    std::vector<Ref<GameObject>> changed;
    auto walk = [&](auto&& self, GameObject& g, bool p) -> void {
        bool n = g.activeSelf_ && p;
        if (n == g.activeInHierarchy_) return;  // nothing below changes either
        g.activeInHierarchy_ = n;
        changed.emplace_back(&g);
        for (auto& c : g.transform_.children_) self(self, *c, n);
    };
    walk(walk, *this, parentActive);
    if (!isLive() || Engine::current().building()) return;
    for (auto& r : changed) {
        GameObject* g = r.get();
        if (!g) continue;
        // Each entry in the list was switched to the value of `now`, so a different flag means a
        // callback has since reversed it and has dealt with that object itself.
        if (g->activeInHierarchy_ != now) continue;  // changed again by an earlier callback
        if (now) g->activateComponents();
        else g->deactivateComponents();
    }
}

void GameObject::activateComponents() {
    Engine& e = Engine::current();
    // Indexing with a fresh size() survives a callback that adds a component and reallocates the
    // vector; the flag is tested before each step because a callback may also deactivate this
    // object.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy_) return;
        e.enableComponent(components_[i].get());
    }
}

void GameObject::deactivateComponents() {
    Engine& e = Engine::current();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        e.disableComponent(c);
        if (c->isBehaviour()) e.routines().stopAll(c);
    }
}

std::string GameObject::path() const {
    std::string p = name_;
    for (GameObject* g = transform_.parent_; g; g = g->transform_.parent_) p = g->name_ + "/" + p;
    return p;
}

// ---- Component ---------------------------------------------------------------------------------

Component::~Component() {
    // A slot_ of SIZE_MAX means there is nothing to unregister, and the exists() test lets
    // components be destroyed after the engine is gone.
    if (slot_ != SIZE_MAX && Engine::exists()) Engine::current().unregisterComponent(this);
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
    // Gives the returned reference something lasting to refer to when there is no owner.
    static const std::string empty;
    return owner_ ? owner_->name() : empty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && owner_->isLive() && !destroying_;
}

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // The flag is already stored, so a change made while inactive or building is kept without a
    // callback.
    if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy() || Engine::current().building()) return;
    if (e) Engine::current().enableComponent(this);
    else Engine::current().disableComponent(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return Engine::current().routines().start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (handle.valid()) Engine::current().routines().stop(handle.id());
}

void Behaviour::StopAllCoroutines() { Engine::current().routines().stopAll(this); }

}  // namespace engine

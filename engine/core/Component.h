#pragma once
// Components and behaviours: the pieces of behaviour attached to game objects, with their callbacks.
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Schema;
class Collider2D;
struct Collision2D;
class RoutineHandle;

/// Declares a component type's registry name and its schema hook; pair with ENGINE_REGISTER in a .cpp file.
#define ENGINE_COMPONENT(Type)                                              \
public:                                                                     \
    static constexpr const char* kTypeName = #Type;                         \
    const char* typeName() const override { return kTypeName; }             \
    static void describe(::engine::Schema& schema);                         \
                                                                            \
private:

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;
    /// The type's registered name.
    virtual const char* typeName() const = 0;

    virtual bool isBehaviour() const { return false; }
    bool enabled() const { return enabled_; }
    /// Switching off runs OnDisable and stops per-frame callbacks; switching on runs OnEnable.
    void setEnabled(bool e);
    /// Enabled and on an object that is active in its hierarchy and live.
    bool isActiveAndEnabled() const;
    bool destroying() const { return destroying_; }

    // Callbacks. Awake and OnEnable run inside AddComponent, Instantiate and scene load; Start runs
    // once before the first FixedUpdate or Update; the per-frame ones only while active and enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Physics reports: the other collider, or the contact.
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnCollisionEnter2D(const Collision2D& c) {}
    virtual void OnCollisionStay2D(const Collision2D& c) {}
    virtual void OnCollisionExit2D(const Collision2D& c) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    size_t slot_ = SIZE_MAX;  // index in the engine's component list
};

/// A component that can be enabled and disabled and that owns routines.
class Routine;

/// A component that owns routines: they stop with it, and when its object is deactivated.
class Behaviour : public Component {
public:
    bool isBehaviour() const override { return true; }

    /// Starts a routine; its first step runs before this call returns.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    /// Stops every routine this behaviour started.
    void StopAllCoroutines();
};

}  // namespace engine

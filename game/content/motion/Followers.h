#pragma once
// Followers and constraints: objects that chase, face, keep to or jump to other objects.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"

/// Closes in on a target each frame by a share of the distance that grows with the frame time.
class Follower : public engine::Behaviour {
    ENGINE_COMPONENT(Follower)
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec3 offset;
    float speed = 1;

    void Update() override;
    /// Follows `obj` from now on; a missing object is ignored.
    void SetTarget(engine::GameObject* obj);
    void SetSpeed(float s) { speed = s; }
};

/// Stretches its object along y to the distance between two points, while `update` is set.
class SpringScaler : public engine::Behaviour {
    ENGINE_COMPONENT(SpringScaler)
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> initPos;
    bool update = true;

    void Update() override;
};

namespace PellixScripts {

/// After each frame, turns its object so that its forward axis points at the target.
class LookAt : public engine::Behaviour {
    ENGINE_COMPONENT(LookAt)
public:
    engine::Ref<engine::GameObject> target;

    void LateUpdate() override;
    /// The rotation whose forward (z) axis is `forward` and whose up axis leans toward `up`.
    static engine::Quat LookRotation(engine::Vec3 forward, engine::Vec3 up);
};

/// After each frame, keeps its object at a fixed offset from the target.
class TransformConstrainer : public engine::Behaviour {
    ENGINE_COMPONENT(TransformConstrainer)
public:
    engine::Ref<engine::GameObject> target;
    /// Target position minus own position; measured when the object is made unless preset.
    engine::Vec3 offset;
    bool usePresetValues = false;

    void Awake() override;
    void LateUpdate() override;
};

/// After each frame, moves a body to a fixed point through the physics engine.
class LocalPositionConstrainer : public engine::Behaviour {
    ENGINE_COMPONENT(LocalPositionConstrainer)
public:
    engine::Ref<engine::Rigidbody2D> target;
    /// x and y are used.
    engine::Vec3 pos;

    void LateUpdate() override;
};

/// Moves an object under a new parent, keeping where it stands in the world.
class SetParentTransfrom : public engine::Behaviour {
    ENGINE_COMPONENT(SetParentTransfrom)
public:
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::GameObject> parent;
    bool setPosToZero = false;

    void SetParent();
};

/// Puts an object at a point.
class TranslateObject : public engine::Behaviour {
    ENGINE_COMPONENT(TranslateObject)
public:
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::GameObject> targetPoint;

    void Translate();
};

}  // namespace PellixScripts

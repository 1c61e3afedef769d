#pragma once
// A body whose gravity the level's gravity switch turns upside down.
namespace engine {
class Rigidbody2D;
}

class IGravityObject {
public:
    virtual ~IGravityObject() = default;
    /// Follows a switch: true turns gravity upside down, false brings it back.
    virtual void ChangeGravity(bool antigravity) = 0;
    /// Sets the body's gravity scale directly, whatever the mode.
    virtual void SetGravityScale(float gravityScale) = 0;
    /// While locked, switches are ignored.
    virtual void LockGravity(bool lockGravity) = 0;
    virtual engine::Rigidbody2D* GetRigidBody2D() = 0;
};

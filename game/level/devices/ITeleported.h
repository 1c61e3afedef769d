#pragma once
// Something a swap teleport can move.
namespace engine {
class Transform;
class Rigidbody2D;
}

class ITeleported {
public:
    virtual ~ITeleported() = default;
    virtual engine::Transform* GetTransform() = 0;
    /// The body whose velocity the swap stops; may be null.
    virtual engine::Rigidbody2D* GetRigidbody2D() = 0;
};

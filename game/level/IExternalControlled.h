#pragma once
// How level devices and scripts reach the hero and other bodies they act on.
namespace engine {
class Transform;
}

/// Something a device can act on. Derived interfaces inherit it virtually, so one object that
/// implements several of them is still one IExternalControlled.
class IExternalControlled {
public:
    virtual ~IExternalControlled() = default;
    /// True only for the hero.
    virtual bool isPellix() = 0;
    virtual engine::Transform* GetTransform() = 0;
};

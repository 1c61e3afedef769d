#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    /// The owning object's lifetime, so that a Ref<Transform> reads null once the object is gone.
    const std::shared_ptr<LifeToken>& lifeToken() const;

    /// Local pose, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    /// Local Euler angles in degrees, each in [0, 360).
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    /// World pose.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    /// World Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    /// World scale as far as a scale can be read from the hierarchy (exact without skew).
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().point(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().point(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }
    Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().vector(v); }
    void Translate(Vec3 d) { setPosition(position() + d); }
    /// Turns about the world z axis by degrees.
    void RotateZ(float degrees) { setRotation(Quat::euler(0, 0, degrees) * rotation()); }

    Transform* parent() const;
    Transform* root() const;
    /// Re-parents; keeps the world pose when `worldPositionStays`, else keeps the local pose.
    /// A null parent moves the object to the root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// Finds a descendant by a '/'-separated path of names ("graphics/animation"); null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    /// Increases on every write to this transform's local pose or parent.
    uint64_t changeCount() const { return changeCount_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class SceneLoader;
    void touched() { ++changeCount_; }
    std::vector<std::unique_ptr<GameObject>>& siblings() const;

    GameObject* owner_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    uint64_t changeCount_ = 0;
};

}  // namespace engine

#pragma once
// One-line setters of a transform's local pose.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class TransformUtil {
public:
    static void setX(engine::Transform& t, float x);
    static void setY(engine::Transform& t, float y);
    static void setZ(engine::Transform& t, float z);
    /// x and y; z is kept.
    static void setXY(engine::Transform& t, float x, float y);
    static void setXYZ(engine::Transform& t, float x, float y, float z);
    /// Adds `dy` to the local y.
    static void MoveY(engine::Transform& t, int dy);
    static void setScaleX(engine::Transform& t, float x);
    static void setScaleY(engine::Transform& t, float y);
    /// x and y of the scale; z is kept.
    static void setScaleXY(engine::Transform& t, float x, float y);
    /// The local rotation becomes a turn of `angle` degrees about the view axis.
    static void rotate(engine::Transform& t, int angle);
    /// The transform of a referenced object; null once the object is gone (or never set).
    static engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object) {
        engine::GameObject* g = object.get();
        return g ? g->transform() : nullptr;
    }
};

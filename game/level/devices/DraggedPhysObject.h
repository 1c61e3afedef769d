#pragma once
// A body that a finger drags through the physics engine, a little at a time, optionally kept
// within the band between two points.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/IClicked.h"

namespace PellixScripts {

class DraggedPhysObject : public engine::Behaviour, public IClicked {
    ENGINE_COMPONENT(DraggedPhysObject)
public:
    /// The body dragged.
    engine::Ref<engine::Rigidbody2D> rb;
    int touchLayer = 0;
    /// A finger holds it.
    bool drag = false;
    /// Longest move per physics step, world units.
    float maxDistancePerFrame = 0.1f;
    /// Finger minus body at the touch, so the body does not jump under the finger.
    engine::Vec2 dragOffset;
    /// Ends of the allowed band.
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;
    /// Keep the body between the lines through `point1` and `point2` across their direction.
    bool limited = false;
    engine::SceneEvent<> onClick;
    engine::SceneEvent<> onRelease;
    /// The holding finger; -1 when none.
    int mainFingerID = -1;

    void OnClick(int fingerID) override;
    /// Lets go whichever finger lifts.
    void OnRelease(int fingerID) override;
    int TouchLayer() const override { return touchLayer; }

    /// The holding finger in world coordinates (x, y).
    engine::Vec2 GetWorldTouchPos();
    /// Where the body stands.
    engine::Vec2 GetCurrentPos();
    /// Always true without `limited`; else whether p lies within the band.
    bool CheckLimits(engine::Vec2 newPos);
    /// Unit direction from the object to the finger.
    engine::Vec2 GetDragVector();

    /// True when p is neither before the line through p1 nor past the line through p2, both
    /// across the direction p1 -> p2. Sideways the band is open.
    static bool InBand(engine::Vec2 p, engine::Vec2 p1, engine::Vec2 p2);

    void FixedUpdate() override;

private:
    /// The finger's world position; false when there is no camera or the finger has no touch.
    bool FingerWorld(engine::Vec2& out);
    bool warnedCamera_ = false;
};

}  // namespace PellixScripts

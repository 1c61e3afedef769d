#pragma once
// A wheel that a finger turns about the component's position: the wheel follows the pointer's
// direction, and turns of the pointer are reported as float events with the angle turned.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/IClicked.h"

namespace PellixScripts {

class RotateByDrag : public engine::Behaviour, public IClicked {
    ENGINE_COMPONENT(RotateByDrag)
public:
    /// A scene event with the angle of the frame, degrees.
    using FloatEvent = engine::SceneEvent<float>;

    /// The wheel turned.
    engine::Ref<engine::GameObject> rotator;
    int touchLayer = 0;
    /// A finger holds it.
    bool drag = false;
    /// Pointer direction at the last turn of the wheel.
    engine::Vec2 controlVector;
    /// Pointer direction at the last value event.
    engine::Vec2 valueVector;
    /// Smallest angle, degrees, that turns the wheel.
    float rotateAngle = 0.5f;
    /// Smallest angle, degrees, that raises a value event.
    float valueAngle = 0.5f;
    engine::SceneEvent<> onClick;
    engine::SceneEvent<> onRelease;
    /// The pointer went counter-clockwise; carries the (negative) angle of the frame.
    FloatEvent onValueUp;
    /// The pointer went clockwise; carries the (positive) angle of the frame.
    FloatEvent onValueDown;

    void OnClick(int fingerID) override;
    void OnRelease(int fingerID) override;
    int TouchLayer() const override { return touchLayer; }

    /// Unit direction, x and y, from this object to the primary pointer in the world; zero
    /// without a camera.
    engine::Vec2 GetDragVector();
    /// The unsigned angle between a and b, degrees, with the sign of n . (a x b) (0 counts as +).
    static float SignedAngleBetween(engine::Vec3 a, engine::Vec3 b, engine::Vec3 n);

    void Update() override;

private:
    bool warnedCamera_ = false;
};

}  // namespace PellixScripts

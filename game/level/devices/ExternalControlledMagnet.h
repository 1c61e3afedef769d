#pragma once
// A magnet that catches the body its sensor last reported entering, draws it to its magnet
// point and pins it there, cancelling its velocity every frame and physics step.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/IExternalControlled.h"
#include "game/level/IExternalSetVelocity.h"
#include "game/level/ITurnedOnOff.h"
#include "game/level/devices/IExternalControlledDetector.h"

namespace PellixScripts {

class ExternalControlledMagnet : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(ExternalControlledMagnet)
public:
    /// The sensor on this object or a child, found at creation; without one the magnet catches nothing.
    engine::Ref<IExternalControlledDetector> externalControlledDetector;
    /// The body held.
    engine::Ref<IExternalSetVelocity> externalSetVelocity;
    bool turnedOff = false;
    /// Where the body is held.
    engine::Ref<engine::GameObject> magnetPoint;
    /// Move the held object's transform every frame.
    bool update = true;
    /// Move the held body every physics step.
    bool fixedUpdate = true;
    /// The body has arrived and is pinned. Only TurnOff clears it, so once a body has arrived a
    /// newly caught one is pinned at once.
    bool lockTarget = false;
    /// Approach rate: the fraction of the remaining way per second.
    float magnetSmoothSpeed = 10;
    /// The held body arrived.
    engine::SceneEvent<> onLockTarget;
    /// The held body's object.
    engine::Ref<engine::GameObject> lockedObject;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// The sensor's report: an entering object with a settable velocity replaces the held body.
    /// A body leaving the sensor stays held.
    void OnExternalEnter(IExternalControlled* obj, bool entered);
    /// Not subscribed to the sensor: a leave report passed here lets the held body go.
    void OnExternalExit(IExternalControlled* obj, bool entered);
    /// A body already in the sensor is caught only when it is reported entering again.
    void TurnOn() override { turnedOff = false; }
    /// Lets the body go.
    void TurnOff() override;

private:
    /// The held body while the magnet is on and has a point; null otherwise.
    IExternalSetVelocity* Held() const;
};

}  // namespace PellixScripts

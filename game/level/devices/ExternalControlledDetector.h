#pragma once
// The body sensor on a trigger zone that springs, velocity zones, magnets and destroy zones
// listen to.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"
#include "game/level/devices/IExternalControlledDetector.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

/// Keeps the controllable objects (`IExternalControlled` on a collider's attached body) inside
/// its trigger zone. Every qualifying entry is reported, also a second collider of a body already
/// inside, so a device behind it acts again. An object destroyed inside sends no leave report; it
/// simply drops out of the list.
class ExternalControlledDetector : public engine::Behaviour, public IExternalControlledDetector, public ITurnedOnOff {
    ENGINE_COMPONENT(ExternalControlledDetector)
public:
    /// The objects inside, each once.
    std::vector<engine::Ref<IExternalControlled>> controlledObjects;
    /// When false, colliders that are themselves triggers are ignored.
    bool checkTriggers = false;
    bool turnedOff = false;
    /// Also treat the stay reports of every physics step as detections.
    bool onTriggerStay = false;
    engine::SceneEvent<> onEnter;
    engine::SceneEvent<> onExit;

    engine::Event<IExternalControlled*, bool>& OnDetect() override { return onDetect_; }
    std::vector<engine::Ref<IExternalControlled>> GetControlledObjects() override;

    void TurnOn() override { turnedOff = false; }
    /// Forgets every object inside with one `onExit` and no detection call; objects still inside
    /// are seen again when they re-enter (or at the next stay report with `onTriggerStay`).
    void TurnOff() override;
    /// True when the object was not in the list.
    bool AddControlledObject(IExternalControlled* obj);
    void RemoveControlledObject(IExternalControlled* obj);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    /// The controllable object behind a collider that passes the filters, or null.
    IExternalControlled* Controlled(engine::Collider2D* other) const;
    void Prune();
    engine::Event<IExternalControlled*, bool> onDetect_;
};

}  // namespace PellixScripts

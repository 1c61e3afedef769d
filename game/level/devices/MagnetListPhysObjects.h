#pragma once
// A magnet that pulls listed bodies towards its point with a force every physics step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}

namespace PellixScripts {

class MagnetListPhysObjects : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(MagnetListPhysObjects)
public:
    /// One listed body.
    struct MagnetObject {
        engine::Ref<engine::Rigidbody2D> rb;
        bool active = true;
        float forceScale = 1;
        /// The body is inside the zone.
        bool detected = false;
        static void describeRecord(engine::RecordSchema<MagnetObject>& s);
    };

    std::vector<MagnetObject> magnetObjects;
    bool turnedOff = false;
    engine::Ref<engine::GameObject> magnetPoint;
    float forceScale = 1;
    /// Pull only the entries whose bodies are inside this object's trigger zone.
    bool useTriggerZone = false;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }
    /// Set, clear or toggle `active` of one entry; an index outside the list is logged and ignored.
    void TurnOnMagnetObject(int index);
    void TurnOffMagnetObject(int index);
    void SwitchActiveMagnetObject(int index);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    MagnetObject* Entry(int index);
};

}  // namespace PellixScripts

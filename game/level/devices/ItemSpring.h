#pragma once
// The spring: launches whatever is in its sensor.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/AnimationController.h"
#include "game/level/IExternalSetVelocity.h"
#include "game/level/devices/IExternalControlledDetector.h"

namespace PellixScripts {

/// Launches every object in its sensor (the first `IExternalControlledDetector` on its object or
/// a child) at the first detection, and ignores further detections until its animation reports
/// "End". A spring without a sensor does nothing; one without an animation controller is never
/// left locked.
class ItemSpring : public engine::Behaviour {
    ENGINE_COMPONENT(ItemSpring)
public:
    /// A per-object exception, also used by the velocity setter, adder and limiter.
    struct SpecialObjects {
        /// The object that carries the `IExternalSetVelocity` to treat specially.
        engine::Ref<engine::GameObject> externalSetVelocityObject;
        /// Its own velocity (or force, or limit).
        engine::Vec2 velocity{0, 0};
        bool applyX = true;
        bool applyY = true;
        float angularVelocity = 0;
        /// The entry is in force.
        bool active = false;

        static void describeRecord(engine::RecordSchema<SpecialObjects>& s);
    };
    /// The first entry whose object carries `target` (whether or not it is active), or null.
    /// An entry without an object never matches.
    static const SpecialObjects* FindSpecialObject(const std::vector<SpecialObjects>& list, const IExternalSetVelocity* target);

    /// The `IExternalSetVelocity` on the object's own transform, or null.
    static IExternalSetVelocity* SetVelocityTarget(IExternalControlled* obj);
    /// Calls `fn` for each object in the sensor that takes a velocity, with its special entry when
    /// that entry is active (else null). What the velocity devices share.
    static void ForEachVelocityTarget(IExternalControlledDetector& detector, const std::vector<SpecialObjects>& list,
                                      const std::function<void(IExternalSetVelocity&, const SpecialObjects*)>& fn);

    engine::Ref<IExternalControlledDetector> externalControlledDetector;
    engine::Ref<AnimationController> animationController;
    /// A launch is running.
    bool locked = false;
    /// The velocity given to ordinary objects.
    engine::Vec2 setVelocity{0, 0};
    std::vector<SpecialObjects> specialObjects;

    /// Changes the spring's strength.
    void SetVelocity(engine::Vec2 v) { setVelocity = v; }
    /// Detection handler: a detection launches, a leave is ignored.
    void OnExternalEnter(IExternalControlled* obj, bool entered);
    /// Launches every object in the sensor, unless a launch is running.
    void Animate();

    void Awake() override;
};

}  // namespace PellixScripts

#pragma once
// A condition over objects that scene events switch on one by one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"

namespace PellixScripts {

/// `onCondition` is raised when an activation leaves every listed object active (its own flag).
class ConditionByObjects : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(ConditionByObjects)
public:
    std::vector<engine::Ref<engine::GameObject>> conditionObjects;
    engine::SceneEvent<> onCondition;
    bool turnedOff = false;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

    /// Activates `obj` (listed or not), then tests the condition.
    void EnableConditionObject(engine::GameObject* obj);
    /// Deactivates `obj`; no test.
    void DisableConditionObject(engine::GameObject* obj);
};

}  // namespace PellixScripts

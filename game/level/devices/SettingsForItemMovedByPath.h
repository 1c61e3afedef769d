#pragma once
// Scene data that sets a path mover's moving type, curve and speed when `ApplySettings` is called.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/devices/ItemMovedByPath.h"

namespace PellixScripts {

class SettingsForItemMovedByPath : public engine::Behaviour {
    ENGINE_COMPONENT(SettingsForItemMovedByPath)
public:
    engine::Ref<ItemMovedByPath> itemMovedByPath;
    ItemMovedByPath::MovingType movingType = ItemMovedByPath::MovingType::loop;
    bool applyMovingType = false;
    engine::Ease ease = engine::Ease::Linear;
    bool applyEase = true;
    float speed = 1;
    bool applySpeed = true;

    /// Copies each value whose apply flag is set.
    void ApplySettings();
};

}  // namespace PellixScripts

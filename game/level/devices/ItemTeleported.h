/*
 * Exposes an object's transform and its assigned rigid body through the ITeleported interface.
 */
#pragma once
// Marks an object that swap teleports move.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/devices/ITeleported.h"

namespace engine {
// A declaration is enough here; the .cpp includes the full type where `rb` is read.
class Rigidbody2D;
}

namespace PellixScripts {

class ItemTeleported : public engine::Behaviour, public ITeleported {
    ENGINE_COMPONENT(ItemTeleported)
public:
    engine::Ref<engine::Rigidbody2D> rb;

    engine::Transform* GetTransform() override { return transform(); }
    engine::Rigidbody2D* GetRigidbody2D() override;
};

}  // namespace PellixScripts

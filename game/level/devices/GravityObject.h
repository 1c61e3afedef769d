#pragma once
// A body that follows the level's gravity switch through the hub's onChangeGravity.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"
#include "game/level/devices/IGravityObject.h"

namespace engine {
class Rigidbody2D;
}

namespace PellixScripts {

class GravityObject : public engine::Behaviour, public IGravityObject, public IConfigurable {
    ENGINE_COMPONENT(GravityObject)
public:
    ENGINE_MEMBER_ENUM(GravityMode, "", normalGravity = 0, antigravity = 1)

    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;
    engine::Ref<engine::Rigidbody2D> rb;
    /// Gravity scale under normal gravity.
    float gravityValue = 1;
    /// Gravity scale under antigravity.
    float antigravityValue = -1;
    /// Stops sideways motion when gravity flips up.
    bool setXToZeroOnAntigravity = false;
    GravityMode gravityMode = GravityMode::normalGravity;
    bool lockGravity = false;
    engine::SceneEvent<> onAntigravity;
    engine::SceneEvent<> onNormalGravity;
    /// After either of the two above.
    engine::SceneEvent<> onGgravityChanged;

    /// Follows the hub's gravity switch and starts under normal gravity.
    void Configurate(ILevelController* controller) override;

    /// Ignored while locked. Back under normal gravity, a body at rest gets a downward impulse of
    /// 1 so that it falls at once.
    void ChangeGravity(bool antigravity) override;
    void SetGravityScale(float gravityScale) override;
    void LockGravity(bool value) override { lockGravity = value; }
    engine::Rigidbody2D* GetRigidBody2D() override;
};

}  // namespace PellixScripts

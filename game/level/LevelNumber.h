#pragma once
// Shows the playing level's number with digit pictures.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class LevelNumber : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(LevelNumber)
public:
    /// The digit places, most significant first.
    std::vector<engine::Ref<engine::Image>> digits;
    /// The pictures of 0 to 9.
    std::vector<std::shared_ptr<engine::Sprite>> digitSprites;
    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;

    /// Shows the number of the playing level.
    void Configurate(ILevelController* controller) override;
    /// Writes `number` in decimal: place i shows character i, and places past the last
    /// character are hidden.
    void SetNumber(int number);
};

#pragma once
// The second level's script: places the two pointing fingers that show where to tap the hero.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"
#include "game/level/IPellixController.h"

namespace PellixScripts {

class LevelSecondController : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(LevelSecondController)
public:
    engine::Ref<ILevelController> levelController;
    engine::Ref<IPellixController> pellixController;
    engine::Ref<engine::GameObject> finger1;
    engine::Ref<engine::GameObject> finger2;

    void Configurate(ILevelController* controller) override;
    /// Once per load of the level.
    void OnLevelStart();
    /// Puts the fingers beside the hero: the first one unit behind him (two while he hides), the
    /// second two units behind; both keep their height.
    void UpdateFingersPos();
    void OnDestroy() override;

private:
    engine::EventToken startToken_ = 0;
};

}  // namespace PellixScripts

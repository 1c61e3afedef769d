#pragma once
// The in-level panel: three star slots that light up as the stars fly in, and the way to the
// skip-level window.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelMenuPanel : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(LevelMenuPanel)
public:
    /// Its children are the star slots; each slot's first child is its lit star, hidden at start.
    engine::Ref<engine::GameObject> starsRoot;
    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;

    void Configurate(ILevelController* controller) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Lights star slot `index`.
    void OnStarInPanel(int index);
    /// Shows (or hides) the lit star of slot `index`.
    void TurnStarAnimation(int index, bool turn);
    /// Opens the skip-level window.
    void SkipButton();
    /// Star slot `index` (the target of a star's flight); null, logged, for a slot it does not have.
    engine::Transform* GetStar(int index);

private:
    void Subscribe();
    void Unsubscribe();
    bool subscribed_ = false;
};

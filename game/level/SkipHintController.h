#pragma once
// Counts the hero's fails (in memory, across the reloads of a level) and, at level start, runs
// the first skip hint (once per installation) or the second one, which points to the skip.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/IConfigurable.h"
#include "game/level/PellixFailType.h"

namespace PellixScripts {
class DelayExecuter;
}

class SkipHintController : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(SkipHintController)
public:
    engine::Ref<ILevelController> levelController;
    /// The hint sequences (scene data): the first hint runs after the settings' delay; the second
    /// one's show runs at once and leads to its hide.
    engine::Ref<PellixScripts::DelayExecuter> firstSkipHint;
    engine::Ref<PellixScripts::DelayExecuter> secondSkipHintShow;
    engine::Ref<PellixScripts::DelayExecuter> secondSkipHintHide;

    void Configurate(ILevelController* controller) override;
    void OnDisable() override;

    /// Scene-event target of the first hint's sequence: it will not show again.
    void SetFirstSkipHintAsShown();

    void OnLevelStart();
    void OnPellixFailed(PellixFailType failType);

private:
    void Subscribe();
    void Unsubscribe();
    bool subscribed_ = false;
};

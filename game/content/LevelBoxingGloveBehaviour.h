#pragma once
// The boxing-glove level: while a ramp zone watches, hiding the hero frees his shell's wheel so it
// tumbles down onto the glove's pad; about four seconds later a still hidden shell is steadied again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"

namespace PellixScripts {

class LevelBoxingGloveBehaviour : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(LevelBoxingGloveBehaviour)
public:
    /// Frames after the hide is found before the wheel's rotation is frozen again.
    static constexpr int kFreezeFrames = 250;

    engine::Ref<ILevelController> levelController;
    /// Frames until the freeze; -1 and below: none pending.
    int timer = -1;

    void Configurate(ILevelController* controller) override { levelController.reset(controller); }
    bool CheckPellixState() const { return checkPellixState_; }
    /// Set by a ramp zone: watch for the hero hiding.
    void SetCheckPellixState(bool check) { checkPellixState_ = check; }
    /// Switches the hero's motion on unless he is hidden.
    void EnablePellixMotion();

    void Update() override;

private:
    bool checkPellixState_ = false;
};

}  // namespace PellixScripts

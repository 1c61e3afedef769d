#pragma once
// The demolition level: a countdown on the display runs from the configure pass on; at its end the
// charge goes off. A hero who got into the old fridge in time survives the blast; anyone outside
// is charred.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/ui/Text.h"
#include "game/content/DelayExecuter.h"
#include "game/content/Fades.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"

class LevelFridgeController : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(LevelFridgeController)
public:
    /// Seconds left when the display reads 0:00 and the blast starts.
    static constexpr int kBlastMark = -2;

    engine::Ref<ILevelController> levelController;
    /// The flash over the scene.
    engine::Ref<SpriteRendererAlphaGroup> nuclearTone;
    /// The blast wave; it sweeps to the left edge of the world.
    engine::Ref<engine::GameObject> nuclearWave;
    engine::Ref<CameraShake> cameraShake;
    /// At the blast, and after it when the hero survives.
    engine::Ref<PellixScripts::DelayExecuter> onExplosion;
    engine::Ref<PellixScripts::DelayExecuter> afterExposion;
    engine::Ref<engine::Text> timerText;
    /// At the marks 10, 0 and -2.
    engine::Ref<PellixScripts::DelayExecuter> lampsRed;
    engine::Ref<PellixScripts::DelayExecuter> lampsRedTogether;
    engine::Ref<PellixScripts::DelayExecuter> lampsRedComplete;
    bool pellixInFridge = false;
    /// Whole seconds left on the countdown.
    float timer = 0;
    /// Raised at the marks 0 and -2.
    engine::SceneEvent<> onTimesUp;
    engine::SceneEvent<> onStartExplosion;
    /// Countdown seconds per second of game time.
    float timerSpeed = 1;
    /// The marks 0, 10 and -2 have fired.
    bool t0 = false;
    bool t10 = false;
    bool t3 = false;

    /// Keeps the level and starts the countdown at once.
    void Configurate(ILevelController* controller) override;
    /// The hero is inside: the rest of the countdown runs ten times as fast.
    void SetPellixInFridge();
    void ShakeCamera();
    /// The blast: flash, wave and shake; the hero survives only inside the fridge.
    void NuclearExplosion();
    /// The fail of a hero caught outside.
    void ShowCharredPellix();

private:
    engine::Routine Countdown();
    void CheckMarks();
    bool exploded_ = false;
};

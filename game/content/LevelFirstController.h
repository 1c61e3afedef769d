#pragma once
// The first level's script: the wake-up intro in the spotlight, then the tutorial of the lever,
// the spring and the three stars, and a gear platform that speeds up with every star found.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/DelayExecuter.h"
#include "game/content/Fades.h"
#include "game/level/AnimationController.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"
#include "game/level/devices/SimplePlatform.h"

namespace PellixScripts {

class LevelFirstController : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(LevelFirstController)
public:
    engine::Ref<ILevelController> levelController;
    /// Full-screen dark cover; its colour's alpha is the darkness.
    engine::Ref<engine::Image> darkPanel;
    engine::Ref<MaskSpot> maskSpot;
    engine::Ref<AnimationController> meetPellixAnimationController;
    engine::Ref<SpriteRendererAlphaGroup> leverHint, leverFingerHint, leverArrowHint;
    engine::Ref<engine::CanvasGroup> useVariousToolsText;
    engine::Ref<SpriteRendererAlphaGroup> springHint, springFingerHint, springArrowHint;
    engine::Ref<engine::CanvasGroup> collectTheStarsText, thereAre3StarsText;
    engine::Ref<SpriteRendererAlphaGroup> starFingerHint, starFingerShadowHint, starBlueHint, starGroundHint;
    engine::Ref<engine::CanvasGroup> starsContours;
    engine::Ref<SimplePlatform> gearPlatform;
    engine::Ref<DelayExecuter> gearPlatfromSecondStarter;
    engine::Ref<engine::AudioSource> ambient;
    /// Jump to the end of the intro.
    bool passIntro = false;
    engine::SceneEvent<> onIntro;
    engine::SceneEvent<> onSkipIntro;
    /// Play the intro in this load.
    bool showIntro = false;
    /// Keep the scene's `showIntro` instead of the game's intro flag.
    bool debug = false;
    bool stopLeverHint = false;
    bool firstLeverHint = true;
    bool stopSpringHint = false;
    bool firstSpringHint = true;
    bool starGoldFound = false, starBlueFound = false, starGroundFound = false;
    int starsFound = 0;

    void Configurate(ILevelController* controller) override;
    void OnLevelStart();
    void OnDestroy() override;

    void ShowFirstTextHint();
    void ShowLeverHint();
    void StopLeverHint();
    void ShowSpringHint();
    void StopSpringHint();
    void ShowStarsHint();
    void Show3StarsHint();
    void FindStarGold();
    void FindStarBlue();
    void FindStarGround();
    void ShowStarGoldHint();
    void ShowStarBlueHint();
    void ShowStarGroundHint();
    /// 0.1 with one star found, else 0.2 per star found.
    float GetCurrentPlatformSpeed() const;
    static float PlatformSpeedFor(int starsFound) { return starsFound == 1 ? 0.1f : 0.2f * float(starsFound); }

    /// Fades the dark cover's alpha to `value` over `time`.
    void FadeDarkPanel(float value, float time, std::function<void()> onComplete = {});

private:
    void ShowIntro();
    void SkipIntro();
    void IntroPellixSounds();
    void PellixFirstRun();
    void StartChapterMusic();
    void LeverCycle();
    void LeverFingerMove(float time);
    void SpringCycle();
    void IncGearPlatformSpeed();
    void HideAllHintsInRoot(engine::GameObject* root, float time);
    void PlaySound(const char* name, float delay);
    bool SoundOn() const;

    engine::EventToken startToken_ = 0;
};

}  // namespace PellixScripts

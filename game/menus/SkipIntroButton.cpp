/*
 * Restarts the current level without its intro and fades the button that offers this. Both methods
 * are registered by name in the schema.
 */
#include "game/menus/SkipIntroButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "game/core/IGameManager.h"
#include "game/core/ILoader.h"
#include "game/core/RoomType.h"
#include "game/core/TempVariables.h"

void SkipIntroButton::SkipIntro() {
    IGameManager* gm = IGameManager::Existing();
    if (!gm || !gm->Loader()) {
        engine::Log::Error("SkipIntroButton: no loader to restart the level with");
        return;
    }
    // The flag goes down before the load is requested, so it is already cleared when the scene
    // comes up again.
    if (gm->TempVariables()) gm->TempVariables()->showIntro = false;
    gm->Loader()->LoadSceneWithBlackScreen(engine::Scenes().activeSceneName(), RoomType::level, 0.5f, 1.0f, nullptr);
}

void SkipIntroButton::TurnSkipIntroButton(bool turn) {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) {
        engine::Log::Error("SkipIntroButton \"{0}\": no canvas group on the button", name());
        gameObject()->SetActive(turn);
        return;
    }
    // A fade-out still running would go on to deactivate a button that has just been turned on.
    engine::Tweens::KillTweensOf(group);
    if (turn) {
        group->alpha = 0;
        gameObject()->SetActive(true);
        engine::DOFade(*group, 1, 0.5f);
        return;
    }
    // The button may be destroyed during the 0.3 s fade, so the callback holds a Ref and tests it.
    engine::Ref<engine::GameObject> go(gameObject());
    engine::DOFade(*group, 0, 0.3f).OnComplete([go] { if (go) go->SetActive(false); });
}

void SkipIntroButton::describe(engine::Schema& s) {
    s.method("SkipIntro", &SkipIntroButton::SkipIntro).method("TurnSkipIntroButton", &SkipIntroButton::TurnSkipIntroButton);
}
ENGINE_REGISTER(SkipIntroButton)

/*
 * Runs the pause panel: enabling it writes the level's number, showing it starts the blink
 * coroutine, and two buttons lead out of it. The controller that OnEnable finds is kept in
 * levelController and shared by both buttons, which search again if that reference is empty.
 * Continuing is a two-step affair: the press closes the window, and the hub is told from the close
 * callback.
 */
#include "game/level/windows/Win_LevelPause.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Proxy.h"
#include "game/core/windows/WindowsManager.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/windows/LevelWindowTools.h"

using engine::Log;

void Win_LevelPause::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("eyes", &Win_LevelPause::eyes)
        .field("levelNumText", &Win_LevelPause::levelNumText)
        .method("ContinueButton", &Win_LevelPause::ContinueButton)
        .method("LevelSelectButton", &Win_LevelPause::LevelSelectButton);
}
ENGINE_REGISTER(Win_LevelPause)

void Win_LevelPause::OnEnable() {
    // A set reference means the label is already written, so a later enable does nothing. If no
    // controller is found, the field stays empty and the next enable tries again.
    if (levelController) return;
    ILevelController* controller = LevelWindowTools::FindLevelController();
    if (!controller) return;
    levelController.reset(controller);
    const ILevelDataStorage::Level level = controller->GetCurrentLevel();
    Proxy* proxy = GameManager::Instance()->Proxy();
    // Without a proxy the key itself is shown: chapter 2, level 5 then reads "wLevel 2-5".
    const std::string word = proxy ? proxy->Translate("wLevel") : std::string("wLevel");
    if (engine::Text* label = levelNumText.get())
        label->text = engine::Format("{0} {1}-{2}", word, level.chapterNum, level.levelNum);
}

void Win_LevelPause::Show(WindowsSystem::Action onComplete) {
    Win_Basic::Show(std::move(onComplete));
    StartCoroutine(Blink());
}

engine::Routine Win_LevelPause::Blink() {
    // Stops with the window: deactivating or destroying the panel ends its routines.
    for (;;) {
        co_await engine::SecondsRealtime(kBlinkInterval);
        if (engine::Animator* animator = eyes.get()) animator->SetTrigger("Blink");
    }
}

void Win_LevelPause::ContinueButton() {
    if (continuing_) {
        Log::Info("ContinueButton ignored: the pause window is already closing");
        return;
    }
    WindowsSystem::WindowsManager* manager = WindowsSystem::WindowsManager::instance();
    if (!manager) return;
    // Set only after a manager has been found; set any earlier, a press without a manager would
    // make the window ignore later ones.
    continuing_ = true;
    // The callback holds its own copy of the reference instead of `this`, so it does not need the
    // window to outlive the closing.
    engine::Ref<ILevelController> controller = levelController;
    manager->CloseWindow(gameObject()->GetComponent<engine::RectTransform>(), [controller] {
        ILevelController* c = controller.get();
        if (!c) c = LevelWindowTools::FindLevelController();
        if (ILevelActionsController* hub = HubOf(c)) hub->onPauseButton().invoke(false);
        else Log::Error("Win_LevelPause: the level is gone; nothing to continue");
    });
}

void Win_LevelPause::LevelSelectButton() {
    ILevelController* controller = levelController.get();
    if (!controller) controller = LevelWindowTools::FindLevelController();
    if (!controller) {
        Log::Error("{0}: Win_LevelPause finds no level in the scene; the press is ignored", gameObject()->name());
        return;
    }
    LevelWindowTools::LoadLevelSelect(*controller, true, "LevelSelectButton");
}

/*
 * Runs start-up as two parallel coroutines and one holder event that meet in plain flags. The
 * sound routine sets soundMangerIsLoaded, the holder's set-up event leads to allowMainMenu, and
 * the menu routine, which keeps the main menu scene loaded but not yet activated, waits for both.
 * That routine then has the holder start its remote services, raises OnSceneLoaded and waits for
 * the logo to be gone. Only then does it reset the room history and release the scene.
 */
#include "game/core/InitSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/content/DelayExecuter.h"
#include "game/core/GameManager.h"
#include "game/core/IRoomController.h"
#include "game/core/RoomType.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WaitingPanel.h"
#include "game/services/analytics/IAnalyticsController.h"

using engine::Log;

void InitSceneController::Start() {
    StartCoroutine(LoadSoundManager());
    // Built while the logo shows, so that no level frame pays for the first one.
    WindowsSystem::WinStorage::Preload(WindowsSystem::CanvasWins::levelCompletePanel);
    StartCoroutine(LoadingMainMenu());
    InitGame();
}

engine::Routine InitSceneController::LoadSoundManager() {
    Log::Info("Асинхронно загружаем SoundManager...");
    auto request = engine::Resources::LoadAsync(SoundSystem::SoundManager::RESOURCE_PATH);
    while (!request->isDone()) co_await engine::NextFrame();
    engine::GameObject* copy = engine::Instantiate(request->asset());
    auto* manager = copy ? copy->GetComponent<SoundSystem::SoundManager>() : nullptr;
    if (!manager) {
        Log::Error("SoundManager: the resource \"{0}\" has no SoundManager", SoundSystem::SoundManager::RESOURCE_PATH);
        co_return;
    }
    IGameManager::Instance()->SetSoundManager(manager);
    manager->Setup();
    Log::Info("SoundManager загружен.");
    // Set last, because the menu routine takes it to mean that the manager is registered and that
    // Setup has returned.
    soundMangerIsLoaded = true;
}

void InitSceneController::InitGame() {
    IGameManager* gm = GameManager::Instance();
    // Subscribed before Initiliaze, so that a set-up completing inside that call is not missed.
    setupSubscription_ = gm->OnSetupCompleted().add(this, [this] { OnGameManagerSetupCompleted(); });
    Log::Info("Инициализируем GameManager...");
    gm->Initiliaze();
    for (auto& ref : objectsParentToGameManager)
        if (engine::GameObject* go = ref.get()) go->transform()->SetParent(gm->GetTransform(), true);
}

void InitSceneController::OnGameManagerSetupCompleted() {
    Log::Info("Проверяем показ ageGate");
    IGameManager* gm = GameManager::Instance();
    gm->OnSetupCompleted().remove(setupSubscription_);
    setupSubscription_ = 0;
    if (IRoomController* rooms = gm->RoomController()) rooms->SetCurrentRoom(RoomType::init);
    AllowMainMenu();
}

void InitSceneController::AllowMainMenu() {
    Log::Info("Разрешаем загрузку MainMenu.");
    allowMainMenu = true;
}

engine::Routine InitSceneController::LoadingMainMenu() {
    mainMenuLoad_ = engine::Scenes().LoadSceneAsync("MainMenu");
    // While activation is held back, a progress of 0.9 counts as loaded; the wait further down
    // tests for that value.
    mainMenuLoad_->allowSceneActivation = false;
    float timer = 0;
    // Time is added before each wait, so with minTimeForLogo 1 and steady frames of 0.25 s the
    // timer reads 0.25, 0.5, 0.75, 1 and the loop ends after four frames. A minimum of 0 skips it.
    while (timer < minTimeForLogo) {
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Started here but awaited only near the end, through logoIsHidden, so the logo can go while
    // the remaining waits run.
    if (auto* h = hide.get()) h->Execute();
    if (auto* spinner = IGameManager::Instance()->WaitingPanel()) spinner->Turn(true, 30, nullptr);
    while (mainMenuLoad_->progress() < 0.9f) co_await engine::NextFrame();
    co_await engine::Until([this] { return allowMainMenu && soundMangerIsLoaded; });
    attPassed = true;
    co_await engine::Until([this] { return attPassed; });

    // The flag outlives this routine: the holder may answer after the start-up scene is gone.
    auto waiting = std::make_shared<bool>(true);
    engine::Ref<InitSceneController> self(this);
    if (auto* gm = GameManager::Existing()) {
        // The flag is cleared before self is tested, so the wait ends in either case; only the
        // privacy update depends on this object still being there.
        gm->InitRemoteServices([self, waiting] {
            *waiting = false;
            if (!self) return;
            if (auto* holder = GameManager::Existing())
                if (IAnalyticsController* analytics = holder->AnalyticsController()) analytics->UpdateProvidersPrivacy();
        });
    } else {
        *waiting = false;
    }
    while (*waiting) co_await engine::NextFrame();
    OnSceneLoaded.Invoke();
    co_await engine::Until([this] { return logoIsHidden; });
    Log::Info("Загружаем майн меню...");
    if (mainMenuLoad_ && !mainMenuLoad_->isDone()) {
        if (auto* gm = GameManager::Existing())
            if (IRoomController* rooms = gm->RoomController()) {
                // Cleared first, so that mainMenu becomes the bottom entry that GetRootRoom
                // answers rather than lying on top of init. Both calls come before the activation,
                // so the menu scene starts with its room in place.
                rooms->ClearHistory();
                rooms->SetCurrentRoom(RoomType::mainMenu);
            }
        mainMenuLoad_->allowSceneActivation = true;
        mainMenuLoad_.reset();
    }
}

void InitSceneController::describe(engine::Schema& s) {
    s.field("minTimeForLogo", &InitSceneController::minTimeForLogo)
        .field("objectsParentToGameManager", &InitSceneController::objectsParentToGameManager)
        .field("hide", &InitSceneController::hide)
        .field("OnSceneLoaded", &InitSceneController::OnSceneLoaded)
        .field("splashScreenCanvasGroup", &InitSceneController::splashScreenCanvasGroup)
        .method("SetLogoHidden", &InitSceneController::SetLogoHidden);
}
ENGINE_REGISTER(InitSceneController)

/*
 * Builds the game's services in a fixed order and hands them out through one persistent holder.
 * Initiliaze creates them in two groups a frame apart, then starts the settings update, whose
 * answer, failure or time-out raises OnSetupCompleted. InitRemoteServices is a separate step that
 * uses the analytics controller from the second group, so it belongs after that. Plain services
 * are kept alive in one list, while components, resources and windows are only pointed to, some of
 * them made on first request. A getter can return null until its service is installed.
 */
#include "game/core/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/services/LocalNotifications.h"
#include "engine/tween/Tween.h"
#include "game/core/GameStateTools.h"
#include "game/core/InitializeCloudServices.h"
#include "game/core/Loader.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/RemoteConfigSettings.h"
#include "game/core/RoomController.h"
#include "game/core/SettingsController.h"
#include "game/core/TempVariables.h"
#include "game/core/TimerManager.h"
#include "game/core/Wallet.h"
#include "game/core/sound/SoundManager.h"
#include "game/level/ChaptersSettings.h"
#include "game/level/LevelDataStorage.h"
#include "game/menus/GalleryStorage.h"
#include "game/menus/LanguageSettings.h"
#include "game/menus/PellixHatsController.h"
#include "game/menus/RateWindow.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/BannerSimulator.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/SampledProviders.h"
#include "game/services/analytics/ServiceProviders.h"
#include "game/services/notifications/SLNController.h"

using engine::Log;

namespace {
engine::Ref<GameManager> g_instance;
}

IGameManager* IGameManager::Instance() { return GameManager::Instance(); }
IGameManager* IGameManager::Existing() { return GameManager::Existing(); }

// Creating the holder does not build its services: until Initiliaze runs or a setter installs one,
// getters such as Options return null.
IGameManager* GameManager::Instance() {
    if (GameManager* existing = g_instance.get()) return existing;
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    engine::DontDestroyOnLoad(go);
    auto* gm = go->AddComponent<GameManager>();
    g_instance.reset(gm);
    return gm;
}

GameManager* GameManager::Existing() { return g_instance.get(); }

void GameManager::Awake() {
    engine::Application::setTargetFrameRate(60);
    engine::Application::setKeepScreenAwake(true);
}

void GameManager::OnDestroy() {
    // Only the registered holder clears the reference, so destroying a second one leaves the first
    // reachable.
    if (g_instance.get() == this) g_instance.reset();
    // Services owned here go with the holder; observed components go with their objects.
    owned_.clear();
}

engine::Transform* GameManager::GetTransform() { return transform(); }

void GameManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::M)) return;
    mute = !mute;
    if (auto* sound = SoundManager()) sound->MuteAllTemp(mute);
    Log::Info("Mute:{0}", mute);
}

void GameManager::Initiliaze() { Create([] {}); }

void GameManager::Create(std::function<void()> onComplete) {
    gameObject()->AddComponent<InitializeCloudServices>();
    StartCoroutine(CreateBasicObjects(std::move(onComplete)));
}

engine::Routine GameManager::CreateBasicObjects(std::function<void()> onComplete) {
    // The first group, inside Initiliaze.
    auto options = std::make_shared<::Options>();
    // Comes first because the settings, the language choice and the wallet below all use options_.
    SetOptions(options);
    Log::Info("Создаём базовые объекты игры...");
    auto* loader = gameObject()->AddComponent<::Loader>();
    SetLoader(loader);
    auto* rooms = gameObject()->AddComponent<PellixScripts::RoomController>();
    rooms->SetLoader(loader);
    SetRoomController(rooms);
    // A resource without the controller is logged and start-up goes on; StartGameSettingsUpdate
    // then reports a failed update.
    if (auto* settings = engine::Resources::Load<SettingsController>("GameSettings/GameSettings")) {
        settings->SetOptions(options_);
        SetGameSettings(settings);
    } else {
        Log::Error("GameManager: the resource \"GameSettings/GameSettings\" has no SettingsController");
    }
    SetupLanguage();
    SetProxy(std::make_shared<::Proxy>());
    SetLevelDataStorage(std::make_shared<::LevelDataStorage>());
    SetChaptersSettings(engine::Resources::Load<::ChaptersSettings>("Prefabs/Chapters/ChaptersSettings"));
    if (!chaptersSettings_) Log::Error("GameManager: the resource \"Prefabs/Chapters/ChaptersSettings\" has no ChaptersSettings");
    auto* timers = gameObject()->AddComponent<::TimerManager>();
    SetTimerManager(timers);
    SetWallet(std::make_shared<::Wallet>(options_, timers));
    SetTempVariables(std::make_shared<::TempVariables>());
    SetGameStateTools(gameObject()->AddComponent<::GameStateTools>());
    SetGalleryStorage(std::make_shared<::GalleryStorage>());
    SetSmartNotificationController(std::make_shared<SmartLocalNotificationSystem::SLNController>());
    // The caller of Initiliaze gets control back here, with the first group in place and the ad,
    // analytics and suits controllers not yet built.
    co_await engine::NextFrame();

    // The second group, one frame later.
    auto ads = std::make_shared<::AdController>();
    SetAdController(ads);
    ads->Init();
    SetAnalyticsController(std::make_shared<::AnalyticsController>());
    SetPellixSuitsController(std::make_shared<PellixScripts::PellixHatsController>());
    // A test may have put its own gate in place.
    if (!ratePrompt_) SetRatePrompt(std::make_shared<PellixScripts::RateWindowPrompt>());
    Log::Info("Объекты игры созданы и готовы к инициализации");
    // The callback comes before the settings update, so it must not rely on fetched settings.
    if (onComplete) onComplete();
    StartGameSettingsUpdate();
}

void GameManager::SetupLanguage() {
    auto& loc = engine::Localization::Get();
    // Read before SetLanguage is called below, as the fallback needs the code that was current at
    // the start.
    const std::string code = loc.CurrentLanguageCode();
    const std::string stored = options_ ? options_->GetValue<std::string>("Language") : std::string();
    Log::Info("languageInOptions:" + stored);
    // An empty or unknown stored language takes the fallback branch; a known one, say "ru", is
    // restored as it is.
    if (stored.empty() || !loc.HasLanguage(stored, true, true, true)) {
        Log::Info("INIT LANGUAGE");
        if (LanguageSettings::IsSimplifiedChinese(code)) loc.SetLanguage("zh");
        else if (LanguageSettings::IsTraditionalChinese(code)) loc.SetLanguage("zh-TW");
        else if (LanguageSettings::IsPortugal(code)) loc.SetLanguage("pt");
        else if (LanguageSettings::IsRussian(code)) loc.SetLanguage("ru");
        else loc.SetLanguage(code);
        // What is stored is the language that became current, not the code asked for; HasLanguage
        // checks that text on the next start.
        if (options_) options_->SetValue("Language", loc.CurrentLanguage(), false);
    } else {
        Log::Info("RESTORE LANGUAGE:" + stored);
        loc.SetLanguage(stored);
    }
    Log::Info("CURRENT LANGUAGE=" + loc.CurrentLanguage());
    Log::Info("CURRENT LANGUAGE CODE=" + loc.CurrentLanguageCode());
}

// The answer and the time-out race each other, and whichever comes first ends the setup;
// remoteConfigResponced tells the other that it is too late.
void GameManager::StartGameSettingsUpdate() {
    Log::Info("Запускаем обновление настроек...");
    SettingsController* settings = gameSettings_;
    if (!settings) {
        Log::Error("GameManager: no settings to update");
        OnGameSettingsUpdateCompleted(false);
        return;
    }
    const int timeout = RemoteConfigSettings::GetSettings(*settings).timeOutInSec;
    Log::Info("Устанавливаем таймаут для обновления RemoteConfig: [{0}]", timeout);
    // The delayed call may fire after the holder is gone, so it holds an observing reference and
    // checks it.
    engine::Ref<GameManager> self(this);
    engine::Tweens::DelayedCall(this, float(timeout), [self] {
        GameManager* gm = self.get();
        if (!gm || gm->remoteConfigResponced) return;
        Log::Info("Таймаут для обновления RemoteConfig!");
        // Raised through the settings' own event, so its other subscribers hear the failure too,
        // not just this holder.
        if (gm->gameSettings_ && !gm->gameSettings_->onUpdateCompleted.empty()) gm->gameSettings_->onUpdateCompleted.invoke(false);
    });
    // Subscribed before Init, or an answer given inside Init would be missed and only the time-out
    // would end the setup.
    settingsSubscription_ = settings->onUpdateCompleted.add(this, &GameManager::OnGameSettingsUpdateCompleted);
    settings->Init();
}

void GameManager::OnGameSettingsUpdateCompleted(bool success) {
    // Setup ends once. The first call also removes the subscription, so a late answer does not
    // complete it again.
    if (remoteConfigResponced) return;
    remoteConfigResponced = true;
    if (gameSettings_) gameSettings_->onUpdateCompleted.remove(settingsSubscription_);
    settingsSubscription_ = 0;
    Log::Info("Настройки игры обновлены:{0}", success);
    // After a failure the suits controller is not told to update, but setup still completes and
    // its event is raised.
    if (success && pellixSuitsController_) pellixSuitsController_->UpdateSettings();
    Log::Info("Настройка GameManager завершена.");
    onSetupCompleted_.invoke();
}

// Call it after the second group exists: without an analytics controller no provider is added and
// the wait is skipped.
void GameManager::InitRemoteServices(std::function<void()> onComplete) {
    Log::Info("Запускаем установку сервисов игры...");
    engine::Ref<GameManager> self(this);
    if (analyticsController_) {
        analyticsController_->AddProvider(std::make_shared<PellixScripts::EngineAnalyticsProvider>());
        analyticsController_->AddProvider(std::make_shared<PellixScripts::AmplitudeProviderController>());
        analyticsController_->AddProvider(std::make_shared<PellixScripts::GoogleAnalyticsProviderController>());
        analyticsController_->AddProvider(std::make_shared<PellixScripts::GameAnalyticsProvider>());
        analyticsController_->AddProvider(std::make_shared<PellixScripts::FirebaseAnalyticsProvider>());
        analyticsController_->AddProvider(std::make_shared<PellixScripts::FacebookAnalyticsProvider>());
        analyticsController_->AddProvider(std::make_shared<PellixScripts::TenjinProvider>());
    }
    if (analyticsController_)
        analyticsController_->InitProviders(false, [self] {
            // Clearing the flag releases the loop in AfterAnalytics.
            if (GameManager* gm = self.get()) gm->waitForAnalytics = false;
        });
    StartCoroutine(AfterAnalytics(std::move(onComplete)));
}

engine::Routine GameManager::AfterAnalytics(std::function<void()> onComplete) {
    Log::Info("Ожидаем завершения инициализации сервисов аналитики...");
    // Set again here: a hub without providers may already have answered.
    waitForAnalytics = analyticsController_ != nullptr && waitForAnalytics;
    const float timeOut = 5;
    float t = 0;
    while (waitForAnalytics) {
        co_await engine::NextFrame();
        // t gains 1 for every 5 s of game time and the loop stops at t = 5, so the limit is 5 * 5
        // = 25 s.
        t += engine::Time::deltaTime() / timeOut;
        if (t >= timeOut) break;
    }
    Log::Info("Завершаем настройку, инициализируем нотификации...");
    // Reached after an answer and after the time-out alike, so silent providers do not hold back
    // the notifications for good.
    if (slnController_) {
        slnController_->Init();
        slnController_->SendNotifications();
    }
    co_await engine::NextFrame();
    if (onComplete) onComplete();
}

// Made on the first request and kept by reference; a later call builds another only if that
// reference is empty.
BannerSimulator* GameManager::BannerSimulator() {
    if (!bannerSimulator_) bannerSimulator_.reset(::BannerSimulator::Create());
    return bannerSimulator_.get();
}

IBannerDriver* GameManager::BannerDriver() {
    if (bannerDriver_) return bannerDriver_;
    return BannerSimulator();
}

WindowsSystem::WindowsManager* GameManager::WindowsManager() {
    if (!windowsManager_) windowsManager_.reset(WindowsSystem::WindowsManager::Create());
    return windowsManager_.get();
}

WindowsSystem::IWaitingPanel* GameManager::WaitingPanel() {
    // The installed panel and the made one are kept apart, so setting the installed one back to
    // null falls back to the made one.
    if (waitingPanel_) return waitingPanel_;
    if (!madeWaitingPanel_) madeWaitingPanel_.reset(WindowsSystem::WaitingPanel::Create());
    return madeWaitingPanel_.get();
}

DebugController* GameManager::DebugController() {
    if (!debugController_) debugController_.reset(::DebugController::Create());
    return debugController_.get();
}

// DebugController::OnEnable calls this, so a controller enabled later replaces the one held here.
void GameManager::SetDebugController(::DebugController* controller) { debugController_.reset(controller); }

PellixScripts::RateWinForEditor* GameManager::RateWinForEditor() {
    if (!rateWinForEditor_) rateWinForEditor_.reset(PellixScripts::RateWinForEditor::Create());
    return rateWinForEditor_.get();
}

void GameManager::GetNotificationPermissionRequest(std::function<void(int)> onComplete) {
    StartCoroutine(WaitForPermission(std::move(onComplete)));
}

// Polls once a frame while the request is pending, so the callback runs only after an answer and
// receives the status as a number.
engine::Routine GameManager::WaitForPermission(std::function<void(int)> onComplete) {
    auto request = engine::LocalNotificationsStandIn::Get().RequestNotificationPermission();
    while (request.Status() == engine::PermissionStatus::RequestPending) co_await engine::NextFrame();
    if (onComplete) onComplete(static_cast<int>(request.Status()));
}

void GameManager::describe(engine::Schema&) {}
ENGINE_REGISTER(GameManager)

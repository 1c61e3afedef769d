#pragma once
// The one service holder, on a persistent object named "GameManager".
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Schema.h"
#include "game/core/DebugController.h"
#include "game/core/IGameManager.h"
#include "game/core/IRatePrompt.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/windows/WaitingPanel.h"
#include "game/core/windows/WindowsManager.h"

class GameManager : public engine::Behaviour, public IGameManager {
    ENGINE_COMPONENT(GameManager)
public:
    /// The holder; created on first use (a persistent object "GameManager" with this component).
    static IGameManager* Instance();
    /// The holder when it exists, without creating it.
    static GameManager* Existing();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Builds every service: the first group before this returns, the rest one frame later,
    /// then starts the settings update.
    void Initiliaze() override;
    /// Adds the analytics providers, starts them, waits (at most 25 s of game time) for their
    /// answers, then sets up and sends the notifications; `onComplete` one frame later.
    void InitRemoteServices(std::function<void()> onComplete);
    /// Picks the language at start: the stored one when the localisation knows it, else the
    /// device's.
    void SetupLanguage();

    /// The settings update has ended (answer, failure or time-out).
    bool remoteConfigResponced = false;
    /// Still waiting for the analytics providers to answer.
    bool waitForAnalytics = true;
    /// The temporary mute toggled by the M key.
    bool mute = false;

    IOptions* Options() override { return options_; }
    ILevelDataStorage* LevelDataStorage() override { return levelDataStorage_; }
    IChaptersSettings* ChaptersSettings() override { return chaptersSettings_; }
    ILoader* Loader() override { return loader_; }
    IWallet* Wallet() override { return wallet_; }
    ITimerManager* TimerManager() override { return timerManager_; }
    IDailyBonusController* DailyBonusController() override { return nullptr; }
    IAdController* AdController() override { return adController_; }
    ::TempVariables* TempVariables() override { return tempVariables_; }
    SettingsController* GameSettings() override { return gameSettings_; }
    ::GameStateTools* GameStateTools() override { return gameStateTools_; }
    SmartLocalNotificationSystem::ISLNController* SmartNotificationController() override { return slnController_; }
    ::Proxy* Proxy() override { return proxy_; }
    ::GalleryStorage* GalleryStorage() override { return galleryStorage_; }
    IAnalyticsController* AnalyticsController() override { return analyticsController_; }
    IRoomController* RoomController() override { return roomController_; }
    IPellixHatsController* PellixSuitsController() override { return pellixSuitsController_; }
    ::BannerSimulator* BannerSimulator() override;
    IBannerDriver* BannerDriver() override;
    WindowsSystem::WindowsManager* WindowsManager() override;
    WindowsSystem::IWaitingPanel* WaitingPanel() override;
    SoundSystem::SoundManager* SoundManager() override { return soundManager_.get(); }
    ::DebugController* DebugController() override;
    PellixScripts::RateWinForEditor* RateWinForEditor() override;
    IRatePrompt* RatePrompt() override { return ratePrompt_; }
    void SetDebugController(::DebugController* controller) override;

    engine::Event<>& OnSetupCompleted() override { return onSetupCompleted_; }
    void EmptyCall() override {}
    engine::Event<bool>& OnApplicationPaused() override { return onApplicationPaused_; }
    engine::Event<bool>& OnApplicationFocused() override { return onApplicationFocused_; }
    engine::Transform* GetTransform() override;
    void GetNotificationPermissionRequest(std::function<void(int)> onComplete) override;

    void OnApplicationPause(bool paused) override { onApplicationPaused_.invoke(paused); }
    void OnApplicationFocus(bool focused) override { onApplicationFocused_.invoke(focused); }

    // Installing services: start-up uses these, and so do tests that need one service in place.
    // A plain service is owned by the holder; a component service lives on some object and is
    // only observed.
    template <class T, class I>
    I* Own(std::shared_ptr<T> service, I*& slot) {
        owned_.push_back(service);
        slot = service.get();
        return slot;
    }
    void SetOptions(std::shared_ptr<IOptions> s) { Own(std::move(s), options_); }
    void SetLevelDataStorage(std::shared_ptr<ILevelDataStorage> s) { Own(std::move(s), levelDataStorage_); }
    void SetChaptersSettings(IChaptersSettings* s) { chaptersSettings_ = s; }
    void SetLoader(ILoader* s) { loader_ = s; }
    void SetWallet(std::shared_ptr<IWallet> s) { Own(std::move(s), wallet_); }
    void SetWallet(IWallet* s) { wallet_ = s; }
    void SetTimerManager(ITimerManager* s) { timerManager_ = s; }
    void SetAdController(std::shared_ptr<IAdController> s) { Own(std::move(s), adController_); }
    void SetTempVariables(std::shared_ptr<::TempVariables> s) { Own(std::move(s), tempVariables_); }
    void SetGameSettings(SettingsController* s) { gameSettings_ = s; }
    void SetGameStateTools(::GameStateTools* s) { gameStateTools_ = s; }
    void SetSmartNotificationController(std::shared_ptr<SmartLocalNotificationSystem::ISLNController> s) { Own(std::move(s), slnController_); }
    void SetProxy(std::shared_ptr<::Proxy> s) { Own(std::move(s), proxy_); }
    void SetGalleryStorage(std::shared_ptr<::GalleryStorage> s) { Own(std::move(s), galleryStorage_); }
    void SetAnalyticsController(std::shared_ptr<IAnalyticsController> s) { Own(std::move(s), analyticsController_); }
    void SetRoomController(IRoomController* s) { roomController_ = s; }
    void SetPellixSuitsController(std::shared_ptr<IPellixHatsController> s) { Own(std::move(s), pellixSuitsController_); }
    void SetSoundManager(SoundSystem::SoundManager* s) override { soundManager_.reset(s); }
    void SetBannerDriver(IBannerDriver* s) { bannerDriver_ = s; }
    void SetWaitingPanel(WindowsSystem::IWaitingPanel* s) { waitingPanel_ = s; }
    void SetRatePrompt(std::shared_ptr<IRatePrompt> s) { Own(std::move(s), ratePrompt_); }

private:
    void Create(std::function<void()> onComplete);
    engine::Routine CreateBasicObjects(std::function<void()> onComplete);
    void StartGameSettingsUpdate();
    void OnGameSettingsUpdateCompleted(bool success);
    engine::Routine AfterAnalytics(std::function<void()> onComplete);
    engine::Routine WaitForPermission(std::function<void(int)> onComplete);
    engine::EventToken settingsSubscription_ = 0;

    IOptions* options_ = nullptr;
    ILevelDataStorage* levelDataStorage_ = nullptr;
    IChaptersSettings* chaptersSettings_ = nullptr;
    ILoader* loader_ = nullptr;
    IWallet* wallet_ = nullptr;
    ITimerManager* timerManager_ = nullptr;
    IAdController* adController_ = nullptr;
    ::TempVariables* tempVariables_ = nullptr;
    SettingsController* gameSettings_ = nullptr;
    ::GameStateTools* gameStateTools_ = nullptr;
    SmartLocalNotificationSystem::ISLNController* slnController_ = nullptr;
    ::Proxy* proxy_ = nullptr;
    ::GalleryStorage* galleryStorage_ = nullptr;
    IAnalyticsController* analyticsController_ = nullptr;
    IRoomController* roomController_ = nullptr;
    IPellixHatsController* pellixSuitsController_ = nullptr;
    engine::Ref<::BannerSimulator> bannerSimulator_;
    IBannerDriver* bannerDriver_ = nullptr;
    engine::Ref<WindowsSystem::WindowsManager> windowsManager_;
    /// Made here on first use unless a test put its own in `waitingPanel_`.
    engine::Ref<WindowsSystem::WaitingPanel> madeWaitingPanel_;
    WindowsSystem::IWaitingPanel* waitingPanel_ = nullptr;
    engine::Ref<SoundSystem::SoundManager> soundManager_;
    engine::Ref<::DebugController> debugController_;
    engine::Ref<PellixScripts::RateWinForEditor> rateWinForEditor_;
    IRatePrompt* ratePrompt_ = nullptr;
    std::vector<std::shared_ptr<void>> owned_;

    engine::Event<> onSetupCompleted_;
    engine::Event<bool> onApplicationPaused_;
    engine::Event<bool> onApplicationFocused_;
};

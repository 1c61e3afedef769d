#pragma once
// The service holder's interface: how every part of the game reaches the services.
#include <functional>

#include "engine/core/Event.h"

namespace engine {
class Transform;
}
class IOptions;
class ILevelDataStorage;
class IChaptersSettings;
class ILoader;
class IWallet;
class BannerSimulator;
class IBannerDriver;
class ITimerManager;
class IDailyBonusController;
class IAdController;
struct TempVariables;
class SettingsController;
class GameStateTools;
namespace SmartLocalNotificationSystem {
class ISLNController;
}
class Proxy;
class GalleryStorage;
class IAnalyticsController;
class IRoomController;
class IPellixHatsController;
class IRatePrompt;
class DebugController;
namespace PellixScripts {
class RateWinForEditor;
}
namespace WindowsSystem {
class WindowsManager;
class IWaitingPanel;
}  // namespace WindowsSystem
namespace SoundSystem {
class SoundManager;
}

class IGameManager {
public:
    virtual ~IGameManager() = default;

    /// The holder; created on first use (a persistent object "GameManager").
    static IGameManager* Instance();
    /// The holder when it exists, without creating it.
    static IGameManager* Existing();

    /// Starts the build of all services (once, from the start-up scene).
    virtual void Initiliaze() = 0;

    // The services; null until start-up has built them.
    virtual IOptions* Options() = 0;
    virtual ILevelDataStorage* LevelDataStorage() = 0;
    virtual IChaptersSettings* ChaptersSettings() = 0;
    virtual ILoader* Loader() = 0;
    virtual IWallet* Wallet() = 0;
    virtual ITimerManager* TimerManager() = 0;
    /// Nothing ever sets it: always null.
    virtual IDailyBonusController* DailyBonusController() = 0;
    virtual IAdController* AdController() = 0;
    virtual ::TempVariables* TempVariables() = 0;
    virtual SettingsController* GameSettings() = 0;
    virtual ::GameStateTools* GameStateTools() = 0;
    virtual SmartLocalNotificationSystem::ISLNController* SmartNotificationController() = 0;
    virtual ::Proxy* Proxy() = 0;
    virtual ::GalleryStorage* GalleryStorage() = 0;
    virtual IAnalyticsController* AnalyticsController() = 0;
    virtual IRoomController* RoomController() = 0;
    virtual IPellixHatsController* PellixSuitsController() = 0;
    /// The banner driver, made from its persistent resource on first use; null when it cannot be.
    virtual ::BannerSimulator* BannerSimulator() = 0;
    /// What the ad source drives the banner through: the banner driver above unless another
    /// was put in place.
    virtual IBannerDriver* BannerDriver() = 0;
    /// The window manager, made on a persistent object "WindowsManager" on first use.
    virtual WindowsSystem::WindowsManager* WindowsManager() = 0;
    /// The waiting spinner, made from its persistent resource on first use; null (and an error
    /// in the log) when it cannot be.
    virtual WindowsSystem::IWaitingPanel* WaitingPanel() = 0;
    /// The sound manager; null until start-up has loaded it.
    virtual SoundSystem::SoundManager* SoundManager() = 0;
    /// The debugging aid, made on a persistent object "Debug" on first use.
    virtual ::DebugController* DebugController() = 0;
    /// The rate-us dialog, made from its persistent resource on first use; null (and an error in
    /// the log) when it cannot be.
    virtual PellixScripts::RateWinForEditor* RateWinForEditor() = 0;
    /// The rate-us gate that a won level asks; null until start-up has built it.
    virtual IRatePrompt* RatePrompt() = 0;

    /// The sound manager that start-up has loaded and set up.
    virtual void SetSoundManager(SoundSystem::SoundManager* manager) = 0;
    /// Makes an enabled debugging aid the one handed out.
    virtual void SetDebugController(::DebugController* controller) = 0;

    /// Raised once, when set-up is complete.
    virtual engine::Event<>& OnSetupCompleted() = 0;
    /// Does nothing; nothing calls it.
    virtual void EmptyCall() = 0;
    /// True when the application is paused, false when it resumes.
    virtual engine::Event<bool>& OnApplicationPaused() = 0;
    virtual engine::Event<bool>& OnApplicationFocused() = 0;
    /// The holder's persistent object's transform.
    virtual engine::Transform* GetTransform() = 0;
    /// Asks the operating system for permission to post notifications; `onComplete` receives the
    /// final status (0 not requested, 1 allowed, 2 denied, 3 denied for good).
    virtual void GetNotificationPermissionRequest(std::function<void(int)> onComplete) = 0;
};

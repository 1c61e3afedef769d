#pragma once
// The game-wide rules that several screens share: the skip-level and find-stars grants behind
// their cool-downs, the ad requests, queries on the stored progress, the first run of each level,
// the chapter music, the gallery and simple-message windows and the privacy and terms pages.
// A component on the service holder's persistent object; every rule reads the services afresh.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "game/level/ILevelDataStorage.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/analytics/AnalyticsData.h"
#include "game/services/analytics/AnalyticsNames.h"

struct Timer;
class ILevelController;
class IAnalyticsProvider;

class GameStateTools : public engine::Behaviour {
    ENGINE_COMPONENT(GameStateTools)
public:
    using Level = ILevelDataStorage::Level;

    static constexpr const char* INTERSTITIAL_AFTER_LEVEL_TIMER = "InterstitialAfterLevelTimer";
    static constexpr const char* SKIP_LEVEL_TIMER = "SkipLevelTimer";
    static constexpr const char* FIND_STARS_TIMER = "FindStarsTimer";
    /// The plain preference integer: the highest progress number started so far.
    static constexpr const char* THE_LATEST_FIRST_RUN_LEVEL = "TheLatestFirstRunLevel";

    /// The maker's pages, opened in the system browser (only http, https, mailto and store links open).
    std::string privacyUrl = "https://pellix.game/privacy";
    std::string termsUrl = "https://pellix.game/terms";

    /// Stores the first-run date on the very first start.
    void Start() override;

    // ---- progress queries: each reads the progress store anew --------------------------------
    /// (chapter - 1) * 20 + level.
    static int GetProgressLevelNum(const Level& level);
    static int GetProgressLevelNum(const std::pair<int, int>& chapterAndLevel);
    /// Stored records marked completed.
    int HowManyLevelsPassed();
    bool IsLevelPassed(int chapter, int level);
    /// The leading run of completed records of the chapter, ordered by level number.
    int GetPassedLevelOfChapter(int chapterNum);
    /// Stars found in every described chapter, available or not.
    int GetAllFoundStars();
    /// At least 20 records per playable chapter, and every one completed.
    bool IsAllLevelsCompleted();
    /// The description's level of the active scene; nothing when the scene is no level.
    std::optional<Level> GetCurrentLevel();
    /// The level scene's controller, or null outside a level; valid within the call.
    ILevelController* FindLevelController();
    /// True the first time a level beyond every level started before is asked about; remembers it.
    bool IsTheFirtRunTheLevel(const Level& level);
    /// The wallet's "FirstRunDate" (UTC seconds); 0 when absent.
    double GetFirstRunDate();

    // ---- actions -------------------------------------------------------------------------------
    /// Readies each locked playable chapter whose predecessor's level 20 is completed.
    void CheckForNewChapters();
    void SetFirstRunDate();
    void PlayLevelMusicByChapterNum(int chapterNum);

    /// Shows no ad: `after` runs at once, with false for `galleryExit` and true for every other place.
    void ShowInterstitial(AnalyticsPlace place, std::function<void(bool)> after, int chapter, int level);
    /// Asks the ad service for a rewarded video; `afterReward` gets true when it was completed.
    void ShowRewarded(AnalyticsPlace place, int chapter, int level, std::function<void(bool)> afterReward,
                      AnalyticsDataOpt data = std::nullopt);
    void SetNewInterstitialAfterLevelTimer();
    /// Replaces the ad service's listener of ad events.
    void ListenToAdEvents(std::function<void(AdEvent)> onAdEvent);
    void ShowNoAdMessage();

    /// True when "SkipLevelTimer" is absent or up; otherwise logs the seconds left.
    bool CanPlayerSkipLevel(int chapterNum, int levelNum);
    /// Grants the skip when the cool-down allows it (and restarts it); answers inside the call.
    void TryToSkipLevel(int chapterNum, int levelNum, std::function<void(bool)> isSkipped);
    void UpdateWhenSkip();
    void SetNewSkipLevelTimer();
    std::shared_ptr<Timer> GetSkipLevelTimerOrNull();

    /// Always grants (the find-stars window offers it only when its cool-down allows) and restarts
    /// "FindStarsTimer"; answers inside the call.
    void TryToFindStars(int chapterNum, int levelNum, std::function<void(bool)> allowToFindStars);
    void UpdateWhenFoundStars();
    void SetNewFindStarsTimer();
    std::shared_ptr<Timer> GetFindStarsTimerOrNull();

    void IncSessionInterstitials();
    void IncSessionPassedLevelCounter();

    void LoadGallery();
    void ShowSimpleMessage(const std::string& message);

    void OpenPrivacyUrl();
    void OpenTermsUrl();

    void SendTenjinUniqueEvent(const std::string& eventName);
    /// The analytics hub's attribution provider, or null; valid within the call.
    IAnalyticsProvider* GetTenjinProvider();
    /// After a completed rewarded video: the product analytics' user properties and the
    /// attribution's ten-ad event, each skipped when its provider is not there.
    void AfterRewardedCompleted();
};

#pragma once
// The ad-mediation SDK, as a stand-in with simulated ads. Every answer comes later, from the
// main-thread pump, on unscaled engine time:
//  - InitializeSdk: OnSdkInitializedEvent after the init delay;
//  - Load: loaded or load failed after the format's load delay (fill or no fill as set);
//  - Show: on the next frame displayed, revenue paid (and clicked, when set) or display failed;
//    after the display duration the reward (rewarded ads, when set) and hidden;
//  - banners: loaded or load failed after the load delay; revenue when shown loaded.
// Keys and ad unit ids are the caller's (read from settings); the journal and the log never show
// them: a unit appears as its format and a number ("interstitial-1").
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, MRec = 3 };
/// The SDK's format label: "INTER", "REWARDED", "BANNER", "MREC".
const char* adFormatLabel(AdFormat f);

/// Error codes with the SDK's numbers.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    SdkNotInitialized = -5100,
    InvalidAdUnitId = -5603,
};
const char* enumName(AdErrorCode c);

enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

/// Banner anchor positions, with the SDK's numbers (top-centre 1, bottom-centre 7).
enum class BannerPosition { TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
                            BottomLeft = 6, BottomCenter = 7, BottomRight = 8 };

struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;  ///< two letters, upper case
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;        ///< adFormatLabel
    std::string networkName;
    std::string placement;       ///< as given to Show; empty for banners
    double revenue = 0;          ///< US dollars for this impression; 0 before it is shown
    std::string countryCode;
};

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    std::string adLoadFailureInfo;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

/// Callbacks of interstitial and rewarded ads; each takes several subscribers.
struct FullscreenAdEvents {
    Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    /// Rewarded ads only: the reward, before the ad is hidden.
    Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

/// Callbacks of banners and medium rectangles.
struct BannerAdEvents {
    Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
};

/// How the simulated ads of one format behave; set by tests and flags.
struct AdSimulation {
    bool fill = true;               ///< a load finds an ad
    bool displayFails = false;      ///< a show fails to display
    bool grantsReward = true;       ///< a rewarded ad pays its reward before it is hidden
    bool clicked = false;           ///< the player taps the ad while it shows
    double loadDelay = 0.5;         ///< unscaled seconds from a load to its answer
    double displayDuration = 2.0;   ///< unscaled seconds an ad shows before it is hidden
    double revenue = 0.001;         ///< US dollars per impression
    std::string networkName = "Simulated";
    std::string rewardLabel = "reward";
    int rewardAmount = 1;
};

/// What a banner looks like now.
struct BannerView {
    BannerPosition position = BannerPosition::BottomCenter;
    bool loaded = false;
    bool visible = false;
    float width = -1;                       ///< density-independent pixels; -1: the SDK's width
    Color backgroundColor = Color::clear();
    std::vector<std::pair<std::string, std::string>> extraParameters;  ///< in the order set
};

class AdMediationStandIn : public EngineSystem {
public:
    static AdMediationStandIn& Get() { return Engine::current().system<AdMediationStandIn>(); }

    // Process-wide simulation settings.
    static void SetSimulation(AdFormat format, const AdSimulation& simulation);
    static AdSimulation Simulation(AdFormat format);
    /// Unscaled seconds from InitializeSdk to the initialised callback.
    static void SetInitDelay(double seconds);
    static void SetTablet(bool tablet);
    static void SetCountryCode(std::string code);
    static void SetConsentDialogState(ConsentDialogState state);
    /// Back to the defaults (every format filled, 0.2 s init, phone, "US", does not apply).
    static void ResetSettings();

    // Initialisation and consent.
    void SetSdkKey(const std::string& sdkKey);
    void SetUserId(const std::string& userId);
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    /// Raised once the SDK has started; subscribe before InitializeSdk.
    Event<const SdkConfiguration&> OnSdkInitializedEvent;
    void SetHasUserConsent(bool consent);
    bool HasUserConsent() const { return hasUserConsent_; }
    void SetIsAgeRestrictedUser(bool restricted);
    bool IsAgeRestrictedUser() const { return ageRestricted_; }
    void SetDoNotSell(bool doNotSell);
    bool IsDoNotSell() const { return doNotSell_; }

    // Interstitial and rewarded ads.
    FullscreenAdEvents Interstitial;
    FullscreenAdEvents Rewarded;
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");
    /// True while a full-screen ad is on screen.
    bool IsShowingFullscreenAd() const { return !showingUnit_.empty(); }

    // Banners.
    BannerAdEvents Banner;
    /// Medium rectangles: callbacks only (this game creates none).
    BannerAdEvents MRec;
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, const Color& color);
    /// Width in density-independent pixels.
    void SetBannerWidth(const std::string& adUnitId, float width);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);
    void UpdateBannerPosition(const std::string& adUnitId, BannerPosition position);
    /// nullopt for a unit with no banner.
    std::optional<BannerView> GetBanner(const std::string& adUnitId) const;
    /// Height of an adaptive banner in density-independent pixels: 90 on a tablet, 50 on a phone.
    float GetAdaptiveBannerHeight(float width = -1) const;

    // Tools.
    void ShowMediationDebugger();
    bool mediationDebuggerShown() const { return debuggerShown_; }
    bool IsTablet() const;

    const ServiceJournal& journal() const { return journal_; }

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    struct BannerState {
        BannerView view;
        uint64_t generation = 0;  // a destroy and re-create drops the old load's answer
    };
    void load(AdFormat format, const std::string& unit);
    void show(AdFormat format, const std::string& unit, const std::string& placement);
    FullscreenAdEvents& events(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }
    AdInfo info(AdFormat format, const std::string& unit, const std::string& placement, bool withRevenue) const;
    /// The journal name of a unit: its format and a number, never the id itself.
    std::string alias(AdFormat format, const std::string& unit);
    void bannerRevenue(const std::string& unit);
    BannerState* banner(const std::string& unit, const char* op);

    bool initialized_ = false;
    bool initializing_ = false;
    bool hasKey_ = false;
    bool hasUserConsent_ = false;
    bool ageRestricted_ = false;
    bool doNotSell_ = false;
    bool debuggerShown_ = false;
    std::map<std::string, Unit> units_;
    std::map<std::string, BannerState> banners_;
    std::map<std::string, std::string> aliases_;
    std::map<AdFormat, int> aliasCount_;
    std::string showingUnit_;
    uint64_t bannerGeneration_ = 0;
    ServiceJournal journal_{"ad-mediation"};
};

}  // namespace engine

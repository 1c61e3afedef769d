#pragma once
// Game analytics, as a stand-in: start with the game's keys, design, progression, resource, ad
// and business events, event submission on or off, the GDPR consent flag, and the SDK object's
// activation. Events are dropped before Initialize, while inactive or while submission is off.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class GAResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
enum class GAAdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
enum class GAAdType { Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6 };

class GameAnalyticsStandIn : public EngineSystem {
public:
    static GameAnalyticsStandIn& Get() { return Engine::current().system<GameAnalyticsStandIn>(); }

    /// The SDK object's activation; inactive at rest.
    void SetActive(bool active);
    bool active() const { return active_; }
    void Initialize(const std::string& gameKey, const std::string& secretKey);
    bool initialized() const { return initialized_; }
    void SetEnabledEventSubmission(bool enabled);
    bool eventSubmission() const { return submission_; }
    void SetGdprConsent(bool consent);
    bool gdprConsent() const { return gdprConsent_; }

    void NewDesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt);
    /// Status Start, Complete or Fail, and one to three levels ("Chapter_1", "Level_07").
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression01,
                             const std::string& progression02 = "", const std::string& progression03 = "");
    void NewResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId);
    void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName, const std::string& placement);
    /// `amount` in cents of `currency`.
    void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                          const std::string& cartType);

    const ServiceJournal& journal() const { return journal_; }

private:
    bool accepts(const std::string& event);

    bool active_ = false;
    bool initialized_ = false;
    bool submission_ = true;
    bool gdprConsent_ = false;
    ServiceJournal journal_{"game-analytics"};
};

}  // namespace engine

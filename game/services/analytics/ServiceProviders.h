#pragma once
// The thin providers, one per outside service: the engine's analytics, game analytics, mobile
// analytics, the social network's app events and install attribution. Each maps the hub's events
// onto its service and applies the stored consent record. They start with collection off or
// limited unless told to use the record, and the record's value applies at UpdatePrivacy.
#include "engine/core/Event.h"
#include "engine/services/MobileAnalytics.h"
#include "game/services/analytics/IAnalyticsProvider.h"

namespace PellixScripts {

class EngineAnalyticsProvider : public IAnalyticsProvider {
public:
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override;
    void UpdatePrivacy() override;
    void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    /// A custom event named "Start" / "Complete" with that name = the progress number as text.
    void SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) override;
    void SendUniqueEvent(const std::string&, const AnalyticsDataOpt&) override {}
    ProviderName GetProviderName() const override { return ProviderName::engineAnalytics; }
};

class GameAnalyticsProvider : public IAnalyticsProvider {
public:
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override;
    void UpdatePrivacy() override;
    /// A design event with the name alone.
    void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    /// A progression event "Chapter_c" / "Level_ll".
    void SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) override;
    void SendUniqueEvent(const std::string&, const AnalyticsDataOpt&) override {}
    ProviderName GetProviderName() const override { return ProviderName::gameAnalytics; }
};

class FirebaseAnalyticsProvider : public IAnalyticsProvider {
public:
    ~FirebaseAnalyticsProvider() override;
    /// Answers when the SDK's dependency check has answered, whatever it says.
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override;
    void UpdatePrivacy() override;
    /// Every value as a text parameter, in the data's order.
    void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    void SendProgressEvent(AnalyticsProgressionStatus, AnalyticsLevel) override {}
    void SendUniqueEvent(const std::string&, const AnalyticsDataOpt&) override {}
    ProviderName GetProviderName() const override { return ProviderName::firebaseAnalytics; }

    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class FacebookAnalyticsProvider : public IAnalyticsProvider {
public:
    ~FacebookAnalyticsProvider() override;
    /// Answers at once; the SDK finishes starting later, and until then every call is dropped.
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override;
    void UpdatePrivacy() override;
    void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    /// "fb_level_start" / "fb_level_complete" with that name = the progress number.
    void SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) override;
    void SendUniqueEvent(const std::string&, const AnalyticsDataOpt&) override {}
    ProviderName GetProviderName() const override { return ProviderName::facebook; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The consent applied last, so that a late SDK start cannot undo a later UpdatePrivacy.
    bool allow_ = false;
};

class TenjinProvider : public IAnalyticsProvider {
public:
    ~TenjinProvider() override;
    /// Connects now and again at every resume, while analytics is allowed.
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override;
    /// Opts the SDK in or out after the consent record.
    void UpdatePrivacy() override;
    void SendCustomEvent(const std::string&, const AnalyticsDataOpt&) override {}
    void SendProgressEvent(AnalyticsProgressionStatus, AnalyticsLevel) override {}
    /// Only events without data are sent.
    void SendUniqueEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    ProviderName GetProviderName() const override { return ProviderName::tenjin; }

    /// Sends "tt_10adviews" at each tenth lifetime ad (interstitials and rewarded together).
    void SendAdViewCounter();

private:
    void TenjinConnect();
    engine::EventToken pauseToken_ = 0;
    bool allow_ = false;
};

}  // namespace PellixScripts

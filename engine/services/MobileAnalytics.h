#pragma once
// Mobile analytics, as a stand-in: the dependency check that answers later with a status, the
// collection switch, consent, user properties and events with typed parameters in order.
// Events are dropped until a check has answered Available, and while collection is off.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
const char* enumName(DependencyStatus s);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

enum class ConsentType { AdStorage = 0, AnalyticsStorage = 1, AdUserData = 2, AdPersonalization = 3 };
enum class ConsentStatus { Denied = 0, Granted = 1 };

class MobileAnalyticsStandIn : public EngineSystem {
public:
    static MobileAnalyticsStandIn& Get() { return Engine::current().system<MobileAnalyticsStandIn>(); }

    // Process-wide test controls.
    /// The status the dependency check answers; Available unless set.
    static void SetDependencyStatus(DependencyStatus status);
    /// Unscaled seconds from the check to its answer (0: the next frame).
    static void SetCheckDelay(double seconds);
    static void ResetSettings();

    /// The app's key for this SDK (kept out of the journal).
    void Initialize(const std::string& apiKey);
    /// Answers `onDone` later with the status; the SDK is usable once that is Available.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
    /// The last answer; UnavailableOther before any.
    DependencyStatus dependencyStatus() const { return status_; }

    void SetAnalyticsCollectionEnabled(bool enabled);
    bool analyticsCollectionEnabled() const { return collection_; }
    void SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consent);
    void SetUserProperty(const std::string& name, const std::string& value);

    void LogEvent(const std::string& name);
    /// Parameters keep their order.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    const ServiceJournal& journal() const { return journal_; }

private:
    DependencyStatus status_ = DependencyStatus::UnavailableOther;
    bool collection_ = true;
    ServiceJournal journal_{"mobile-analytics"};
};

}  // namespace engine

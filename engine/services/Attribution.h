#pragma once
// The attribution SDK, as a stand-in: an instance for the app's key, connect (at start and on
// each resume), events by name, unique events (sent once per installation), transactions, opting
// in and out, and the mediation SDK's impressions. Events wait for an instance and opt-in.
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class AttributionStandIn : public EngineSystem {
public:
    static AttributionStandIn& Get() { return Engine::current().system<AttributionStandIn>(); }

    /// Starts the SDK for `apiKey` (kept out of the journal) and returns it.
    static AttributionStandIn& GetInstance(const std::string& apiKey);
    bool hasInstance() const { return hasInstance_; }

    void Connect();
    int connectCount() const { return connects_; }
    void OptIn();
    void OptOut();
    bool optedIn() const { return optedIn_; }

    void SendEvent(const std::string& name);
    /// Sent the first time only, for this installation (kept in the data directory).
    void SendUniqueEvent(const std::string& name);
    /// A purchase: product, ISO currency code, quantity and unit price.
    void Transaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice);
    /// Reports each impression revenue of the ad-mediation stand-in (every format); once is enough.
    void SubscribeToMediationImpressions();
    bool subscribedToImpressions() const { return subscribed_; }

    const ServiceJournal& journal() const { return journal_; }

private:
    bool accepts(const std::string& event);
    void loadUnique();

    bool hasInstance_ = false;
    bool optedIn_ = true;
    bool subscribed_ = false;
    bool uniqueLoaded_ = false;
    int connects_ = 0;
    std::set<std::string> unique_;
    ServiceJournal journal_{"attribution"};
};

}  // namespace engine

#pragma once
// The remote-configuration service, as a stand-in. A fetch answers later, from the main-thread
// pump, with a status and the origin of the values now held:
//  - a loopback URL, when one is set (SetUrl): only http://127.0.0.1, localhost or [::1];
//  - otherwise "remote-config-<environment>.json" in the data directory, which wins over
//    "remote-config/<environment>.json" under assets/.
// A successful answer is cached in the data directory ("remote-config-cache-<environment>.json");
// a failed fetch then answers from that cache (origin cached), or with no values (origin default).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

enum class RemoteConfigStatus { Failed = 0, Success = 1 };
/// Where the values held after a fetch came from.
enum class RemoteConfigOrigin { Default = 0, Cached = 1, Remote = 2 };
const char* enumName(RemoteConfigStatus s);
const char* enumName(RemoteConfigOrigin o);

struct RemoteConfigResponse {
    RemoteConfigStatus status = RemoteConfigStatus::Failed;
    RemoteConfigOrigin origin = RemoteConfigOrigin::Default;
    std::string environmentId;
    std::string error;  ///< why it failed; empty on success
};

class RemoteConfigStandIn : public EngineSystem {
public:
    /// The current engine's remote configuration.
    static RemoteConfigStandIn& Get() { return Engine::current().system<RemoteConfigStandIn>(); }

    // Process-wide settings (the app sets them from --remote-config-delay / --remote-config-fail).
    /// Seconds of unscaled engine time from a fetch to its answer (0: the next frame).
    static void SetDelay(double seconds);
    static double Delay();
    /// Makes every fetch fail (answered from the cache, if any).
    static void SetFail(bool fail);
    static bool Fail();
    /// Makes every fetch go unanswered by the service: with a cache, that is a success from the
    /// cache (origin cached), as on an offline start; without one, a failure.
    static void SetOffline(bool offline);
    static bool Offline();
    /// Reads the answer from this loopback http URL instead of a file; empty: files.
    static void SetUrl(std::string url);
    static const std::string& Url();
    /// Longest wait for the loopback URL, in seconds.
    static void SetHttpTimeout(double seconds);
    /// Puts the settings above back to their defaults (no delay, no failure, no URL, 2 s).
    static void ResetSettings();

    RemoteConfigStandIn();
    ~RemoteConfigStandIn() override;

    /// Chooses the environment by id; letters, digits, '.', '_' and '-' only (it names files).
    void SetEnvironmentID(const std::string& environmentId);
    const std::string& environmentID() const { return environmentId_; }

    /// Starts a fetch; FetchCompleted is raised later, once per fetch, in fetch order.
    void FetchConfigs(const nlohmann::ordered_json& userAttributes, const nlohmann::ordered_json& appAttributes);
    /// Raised with each fetch's answer, after the values below have been replaced.
    Event<const RemoteConfigResponse&> FetchCompleted;
    /// The last answer; status Failed and origin Default before any.
    const RemoteConfigResponse& lastResponse() const { return last_; }
    /// Fetches not answered yet.
    size_t pendingFetches() const { return fetches_.size(); }

    // Typed getters: an absent key gives `def` silently; a value of another type is logged at
    // error level and gives `def`. GetString gives `def` for non-text values without a log:
    // callers read those with GetJson.
    bool GetBool(const std::string& key, bool def = false) const;
    int GetInt(const std::string& key, int def = 0) const;
    long long GetLong(const std::string& key, long long def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    /// Compact JSON text of the key's value, whatever its type; `def` when absent.
    std::string GetJson(const std::string& key, const std::string& def = "{}") const;
    bool HasKey(const std::string& key) const;
    /// The keys in the answer's order.
    std::vector<std::string> GetKeys() const;
    /// The whole configuration (an object; empty before an answer).
    const nlohmann::ordered_json& GetConfig() const { return config_; }

    const ServiceJournal& journal() const { return journal_; }

    void onInput() override;

private:
    struct Fetch;
    void answer(Fetch& f);
    const nlohmann::ordered_json* find(const std::string& key) const;

    std::string environmentId_;
    nlohmann::ordered_json config_ = nlohmann::ordered_json::object();
    RemoteConfigResponse last_;
    std::vector<std::unique_ptr<Fetch>> fetches_;
    ServiceJournal journal_{"remote-config"};
};

}  // namespace engine

/*
 * Fills a struct of strings from one JSON object, driven by a table that pairs a member name with
 * a pointer to the field it sets. Get builds the path, looks it up in a static cache and calls
 * Read on a miss; Read checks file, object and member in turn, and returns whatever it could fill.
 */
#include "game/services/ServiceKeys.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"

namespace {

struct Member {
    const char* name;
    std::string ServiceKeys::*field;
};
// A field without a row here is never filled, so a new field of ServiceKeys needs its row too.
constexpr Member kMembers[] = {
    {"adMediationSdkKey", &ServiceKeys::adMediationSdkKey},
    {"interstitialAdUnitId", &ServiceKeys::interstitialAdUnitId},
    {"rewardedAdUnitId", &ServiceKeys::rewardedAdUnitId},
    {"bannerAdUnitId", &ServiceKeys::bannerAdUnitId},
    {"secondAdNetworkId", &ServiceKeys::secondAdNetworkId},
    {"productAnalyticsKey", &ServiceKeys::productAnalyticsKey},
    {"attributionApiKey", &ServiceKeys::attributionApiKey},
    {"gameAnalyticsGameKey", &ServiceKeys::gameAnalyticsGameKey},
    {"gameAnalyticsSecretKey", &ServiceKeys::gameAnalyticsSecretKey},
};

}  // namespace

std::string ServiceKeys::DefaultPath() { return engine::Engine::current().assetsDir() + "/settings/ServiceKeys.json"; }

ServiceKeys ServiceKeys::Read(const std::string& path) {
    ServiceKeys keys;
    nlohmann::ordered_json j;
    std::string error;
    if (!engine::SceneLoader::readJsonFile(path, j, error)) {
        engine::Log::Error("Service keys: cannot read {0} ({1}); every key is empty", path, error);
        return keys;
    }
    if (!j.is_object()) {
        engine::Log::Error("Service keys: {0} is not a JSON object; every key is empty", path);
        return keys;
    }
    for (const Member& m : kMembers) {
        auto it = j.find(m.name);
        // A number such as 42 fails is_string and counts as missing; the loop goes on, so the
        // other members still load.
        if (it == j.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
            engine::Log::Error("Service keys: {0} has no text \"{1}\"; it is empty", path, m.name);
        else keys.*m.field = it->get<std::string>();
    }
    return keys;
}

const ServiceKeys& ServiceKeys::Get() {
    // Keyed by path: each test engine may point at its own assets folder.
    static std::map<std::string, ServiceKeys> cache;
    const std::string path = DefaultPath();
    auto it = cache.find(path);
    // A failed read is cached too, so that path is not tried again. Map nodes stay put, which
    // keeps returned references valid as paths are added.
    if (it == cache.end()) it = cache.emplace(path, Read(path)).first;
    return it->second;
}

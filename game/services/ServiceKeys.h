#pragma once
// The account keys and ids of the outside services, read from "settings/ServiceKeys.json" under
// the assets folder so that none of them is built into the code. Values are never logged: errors
// name the file and the member only.
#include <string>

struct ServiceKeys {
    /// The ad-mediation SDK key.
    std::string adMediationSdkKey;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    /// The default app key of the second ad network.
    std::string secondAdNetworkId;
    /// The product-analytics SDK key.
    std::string productAnalyticsKey;
    /// The attribution SDK's API key.
    std::string attributionApiKey;
    /// The game-analytics SDK's game key and secret key.
    std::string gameAnalyticsGameKey;
    std::string gameAnalyticsSecretKey;

    /// The keys of the current engine's assets folder, read on first use and kept for the run. A
    /// missing or unreadable file or member is logged at error level and reads as empty.
    static const ServiceKeys& Get();
    /// Reads the keys from `path` (the same checks as Get).
    static ServiceKeys Read(const std::string& path);
    /// The file Get reads.
    static std::string DefaultPath();
};

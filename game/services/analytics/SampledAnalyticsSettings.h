#pragma once
// The tuning of a provider that sends only a sample of the events: a general percentage, one
// percentage per event name ("name:pct"), and a switch. Each install draws once a number from 1
// to 99 per provider; an event goes out when that number is below its percentage.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/SettName.h"

/// What differs between the sampled providers' settings: section, install item, log text and
/// the names the provider never sends.
struct SampledProviderTraits {
    SettName section;
    const char* randomKey;
    const char* drawLog;
    std::vector<std::string> refused;
};

struct AmplitudeTag {};
struct GoogleAnalyticsTag {};
const SampledProviderTraits& traitsOf(AmplitudeTag);
const SampledProviderTraits& traitsOf(GoogleAnalyticsTag);

template <class Tag>
struct SampledAnalyticsSettings {
    struct Event {
        std::string eventName;
        int partValue = 0;
    };

    /// The general percentage for events without an entry of their own.
    int randomOf100 = 100;
    /// "name:pct" texts.
    std::vector<std::string> eventSettsList;
    bool off = false;
    /// Built from `eventSettsList` after every read.
    std::vector<Event> events;

    /// The record read once per run (again with `reinit`): the defaults overwritten by the section.
    static const SampledAnalyticsSettings& GetSettings(bool reinit = false);
    /// Whether this install sends `eventName`.
    static bool IsEventUser(const std::string& eventName);
    /// The install's number, drawn on first need.
    static int GetMyRandom();
    static int GenerateRandomValue();
    /// Forgets the cached record (a new run, in tests).
    static void ResetCache();

    void FillEventsList();
    std::string ToJSON() const;

    static const SampledProviderTraits& Traits() { return traitsOf(Tag{}); }
};

using AmplitudeSettings = SampledAnalyticsSettings<AmplitudeTag>;
using GoogleAnalyticsSettings = SampledAnalyticsSettings<GoogleAnalyticsTag>;

extern template struct SampledAnalyticsSettings<AmplitudeTag>;
extern template struct SampledAnalyticsSettings<GoogleAnalyticsTag>;

/*
 * Decides, per provider, whether this install belongs to the sample that sends a given event. The
 * tag type selects the traits and a separate cached record, so the providers share code but no
 * state. GetSettings builds the record from defaults and the settings section, then derives the
 * event list from it. IsEventUser checks the refused names first, then compares the install's
 * stored number with the percentage of the event or the general one.
 */
#include "game/services/analytics/SampledAnalyticsSettings.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/core/IGameManager.h"
#include "game/core/SettingsController.h"

namespace {

// Only ASCII letters are lowered, independent of locale, and other bytes pass unchanged. Text made
// only of blanks becomes empty.
std::string trimLower(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    std::string out(s.substr(b, e - b + 1));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// A percentage that does not parse as a whole number (or does not fit one) counts as 0.
int parsePercent(std::string_view s) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end pointer must reach the end of the text, so "50%" and "50 " count as 0 instead of 50.
    // A minus sign does parse, and a negative percentage lets nothing through.
    if (ec != std::errc() || ptr != s.data() + s.size()) return 0;
    return value;
}

}  // namespace

const SampledProviderTraits& traitsOf(AmplitudeTag) {
    static const SampledProviderTraits t{SettName::amplitudeSettings, "AmplitudeRandom", "Generate value for Amplitude: {0}", {}};
    return t;
}

const SampledProviderTraits& traitsOf(GoogleAnalyticsTag) {
    static const SampledProviderTraits t{SettName::googleAnalyticsSettings,
                                         "GoogleAnalyticsRandom",
                                         "Generate value for GoogleAnalytics: {0}",
                                         {"fb_level_start", "fb_level_complete", "RewardedFailed", "InterstitialFailed"}};
    return t;
}

// The static sits inside a function template, which gives each tag its own slot, created on first
// use.
template <class Tag>
static std::unique_ptr<SampledAnalyticsSettings<Tag>>& cached() {
    static std::unique_ptr<SampledAnalyticsSettings<Tag>> record;
    return record;
}

// The events list is not read here because FillEventsList derives it from eventSettsList.
template <class Tag>
void fromJson(const nlohmann::ordered_json& j, SampledAnalyticsSettings<Tag>& r) {
    engine::json::get(j, "randomOf100", r.randomOf100);
    engine::json::get(j, "eventSettsList", r.eventSettsList);
    engine::json::get(j, "off", r.off);
}

template <class Tag>
const SampledAnalyticsSettings<Tag>& SampledAnalyticsSettings<Tag>::GetSettings(bool reinit) {
    auto& record = cached<Tag>();
    if (record && !reinit) return *record;
    // A reread destroys the previous record, so references from earlier calls must not be kept
    // across GetSettings(true) or ResetCache.
    record = std::make_unique<SampledAnalyticsSettings>();
    // If the manager, the settings or the section is missing, the defaults stay: 100 percent and
    // not off. That record is cached as well, so settings that appear later count only after a
    // reread.
    if (auto* gm = IGameManager::Existing())
        if (SettingsController* settings = gm->GameSettings())
            if (auto text = settings->GetByName(Traits().section)) engine::json::overwriteFromJson(*record, *text, enumName(Traits().section));
    // Must follow the overwrite, since it parses the texts just read.
    record->FillEventsList();
    return *record;
}

template <class Tag>
void SampledAnalyticsSettings<Tag>::ResetCache() {
    cached<Tag>().reset();
}

template <class Tag>
void SampledAnalyticsSettings<Tag>::FillEventsList() {
    // Clearing first makes repeated calls rebuild the list instead of appending duplicates.
    events.clear();
    for (const std::string& text : eventSettsList) {
        std::vector<std::string_view> pieces;
        std::string_view rest = text;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            std::string_view piece = rest.substr(0, colon);
            // Empty pieces are dropped, so ":name::30" still yields the two pieces "name" and
            // "30".
            if (!piece.empty()) pieces.push_back(piece);
            // The last piece has no colon after it. Without this exit, npos + 1 would wrap to 0,
            // nothing would be removed and the loop would not end.
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
        // Entries such as "name" or "a:b:30" are skipped whole, and their events fall back to the
        // general percentage.
        if (pieces.size() != 2) continue;
        events.push_back(Event{std::string(pieces[0]), parsePercent(pieces[1])});
    }
}

template <class Tag>
int SampledAnalyticsSettings<Tag>::GenerateRandomValue() {
    const int value = engine::Random::Range(1, 100);
    engine::Log::Info(Traits().drawLog, value);
    // Storing the number keeps the install in the same part of the sample from one run to the
    // next.
    engine::Prefs::SetInt(Traits().randomKey, value);
    return value;
}

template <class Tag>
int SampledAnalyticsSettings<Tag>::GetMyRandom() {
    int value = engine::Prefs::GetInt(Traits().randomKey, 0);
    // A stored number outside 1..99 was not drawn here: draw again.
    if (value < 1 || value > 99) {
        // Zero is the default for a missing item, so a first draw is not logged as an error.
        if (value != 0) engine::Log::Error("{0} holds {1}, not a number from 1 to 99; a new one is drawn", Traits().randomKey, value);
        value = GenerateRandomValue();
    }
    return value;
}

template <class Tag>
bool SampledAnalyticsSettings<Tag>::IsEventUser(const std::string& eventName) {
    const auto& refused = Traits().refused;
    // This comparison is exact, unlike the lookup below, which ignores case and surrounding
    // blanks.
    if (std::find(refused.begin(), refused.end(), eventName) != refused.end()) return false;
    const SampledAnalyticsSettings& s = GetSettings(false);
    const std::string wanted = trimLower(eventName);
    // The first entry with the name decides and later duplicates are ignored. With 30, numbers 1
    // to 29 pass; 0 blocks every install, and 100 admits every number from 1 to 99.
    for (const Event& e : s.events)
        if (trimLower(e.eventName) == wanted) return GetMyRandom() < e.partValue;
    return GetMyRandom() < s.randomOf100;
}

template <class Tag>
std::string SampledAnalyticsSettings<Tag>::ToJSON() const {
    nlohmann::ordered_json j;
    j["randomOf100"] = randomOf100;
    j["eventSettsList"] = eventSettsList;
    j["off"] = off;
    return engine::json::dumpCompact(j);
}

// The template bodies live in this file and the header declares these instantiations extern, so a
// further tag needs its own line here to link.
template struct SampledAnalyticsSettings<AmplitudeTag>;
template struct SampledAnalyticsSettings<GoogleAnalyticsTag>;

/*
 * Picks the next text variant for an id and remembers the choice in the preferences.
 * SettingsOverride fills the lists in memory, and GetNextIndexVariant finds the id's list, loads
 * the value used last, steps past it and saves the result. The stored record covers all ids
 * together, so it is read, changed in one slot and written back whole.
 */
#include "game/services/notifications/ValueVariator.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/StoredEntry.h"

namespace ValueVariator {

// The position is found by value, not stored as an index: with {3, 5, 8}, 3 gives 5, 8 wraps to 3,
// and an unknown 4 also gives 3. The numbers in a list need to be distinct, because the search
// stops at the first match: {1, 2, 1, 3} would alternate between 1 and 2.
int ValueVariants::GetNext(int current) const {
    if (vars.empty()) {
        engine::Log::Error("No value variants for [{0}]! Current [{1}]", id, current);
        return -1;
    }
    auto it = std::find(vars.begin(), vars.end(), current);
    if (it == vars.end() || it + 1 == vars.end()) return vars.front();
    return *(it + 1);
}

void fromJson(const nlohmann::ordered_json& j, ValueVariants& r) {
    engine::json::get(j, "id", r.id);
    engine::json::get(j, "vars", r.vars);
}

void fromJson(const nlohmann::ordered_json& j, VariantsSettings& r) { engine::json::get(j, "variants", r.variants); }

void fromJson(const nlohmann::ordered_json& j, ValueVariant& r) {
    engine::json::get(j, "id", r.id);
    engine::json::get(j, "value", r.value);
}

void fromJson(const nlohmann::ordered_json& j, LatestValues& r) { engine::json::get(j, "valueVariants", r.valueVariants); }

VariantsSettings::VariantsSettings(const std::string& json) { engine::json::overwriteFromJson(*this, json, "notificationVariants"); }

void VariantsSettings::Print() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ValueVariants& v : variants) list.push_back({{"id", v.id}, {"vars", v.vars}});
    nlohmann::ordered_json j;
    j["variants"] = std::move(list);
    engine::Log::Info(engine::json::dumpCompact(j));
}

ValueVariator::ValueVariator(const std::string&, const std::string& json) { SettingsOverride(json); }

// Merges by id: a known id has its whole list replaced, a new id is appended, and ids absent from
// `json` keep the list they had.
void ValueVariator::SettingsOverride(const std::string& json) {
    const VariantsSettings settings(json);
    for (const ValueVariants& entry : settings.variants) {
        auto it = std::find_if(availableVariants_.begin(), availableVariants_.end(), [&](const ValueVariants& v) { return v.id == entry.id; });
        if (it != availableVariants_.end()) it->vars = entry.vars;
        else availableVariants_.push_back(entry);
    }
}

LatestValues ValueVariator::Load() const {
    LatestValues values;
    const std::string key = StorageKey();
    const std::string text = ReadStoredText(key);
    if (IsBlankText(text)) return values;
    nlohmann::ordered_json j;
    std::string error;
    if (!engine::json::tryParse(text, j, &error) || !j.is_object()) {
        KeepUnreadableEntry(key, error.empty() ? "not a JSON object" : error);
        // An unreadable record counts as no history, so each id starts again from its first
        // variant.
        return values;
    }
    fromJson(j, values);
    return values;
}

void ValueVariator::Save(const LatestValues& values) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ValueVariant& v : values.valueVariants) list.push_back({{"id", v.id}, {"value", v.value}});
    nlohmann::ordered_json j;
    j["valueVariants"] = std::move(list);
    engine::Prefs::SetString(StorageKey(), engine::json::dumpCompact(j));
}

ValueVariant ValueVariator::GetNextIndexVariant(const std::string& id) {
    // Answered before the lookup, so the test id neither logs a missing list nor changes the
    // stored record.
    if (id == "push_test") return ValueVariant{id, -1};
    auto entry = std::find_if(availableVariants_.begin(), availableVariants_.end(), [&](const ValueVariants& v) { return v.id == id; });
    if (entry == availableVariants_.end()) {
        engine::Log::Error("No value variants for [" + id + "]! Return -1");
        return ValueVariant{id, -1};
    }
    const LatestValues stored = Load();
    auto last = std::find_if(stored.valueVariants.begin(), stored.valueVariants.end(), [&](const ValueVariant& v) { return v.id == id; });
    // An id with no stored value passes -1, which matches nothing in a list of non-negative
    // numbers and so selects the first variant.
    ValueVariant next{id, entry->GetNext(last == stored.valueVariants.end() ? -1 : last->value)};
    LatestValues values = Load();
    auto slot = std::find_if(values.valueVariants.begin(), values.valueVariants.end(), [&](const ValueVariant& v) { return v.id == id; });
    // Only this id's slot changes, since Save overwrites the record and the other ids must keep
    // their last values.
    if (slot != values.valueVariants.end()) *slot = next;
    else values.valueVariants.push_back(next);
    Save(values);
    return next;
}

}  // namespace ValueVariator

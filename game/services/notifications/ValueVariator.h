#pragma once
// Text variants taken in turn: each id has its list of variant numbers, and the one used last per
// id is stored under "LatestVariants", so every call gives the next one, wrapping round.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ValueVariator {

struct ValueVariants {
    std::string id;
    std::vector<int> vars;
    /// The variant after `current`; the first when `current` is absent or last; -1 (logged) for no vars.
    int GetNext(int current) const;
};

/// The section "notificationVariants": {"variants":[{"id":..,"vars":[..]}]}.
struct VariantsSettings {
    std::vector<ValueVariants> variants;
    VariantsSettings() = default;
    explicit VariantsSettings(const std::string& json);
    void Print() const;
};

struct ValueVariant {
    std::string id;
    int value = -1;
};

/// The stored record {"valueVariants":[{"id":..,"value":..}]}.
struct LatestValues {
    std::vector<ValueVariant> valueVariants;
    std::vector<ValueVariant> GetValueVariantsList() const { return valueVariants; }
};

class ValueVariator {
public:
    /// The ids and lists of `json` (a VariantsSettings text).
    ValueVariator(const std::string& id, const std::string& json);

    /// The next variant of `id`, stored as the one used last; -1 without storing for "push_test"
    /// and for an id without a list.
    ValueVariant GetNextIndexVariant(const std::string& id);
    void SettingsOverride(const std::string& json);

    /// The preference key: the prefix (empty) and "LatestVariants".
    std::string StorageKey() const { return variatorID + "LatestVariants"; }
    const std::vector<ValueVariants>& availableVariants() const { return availableVariants_; }

private:
    LatestValues Load() const;
    void Save(const LatestValues& values) const;

    std::string variatorID;
    std::vector<ValueVariants> availableVariants_;
};

}  // namespace ValueVariator

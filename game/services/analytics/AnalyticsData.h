#pragma once
// The parameters of one analytics event: text keys with text or integer values, kept in the order
// they were first set (providers send the first values as action and label, or in map order).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/services/analytics/AnalyticsNames.h"

using AnalyticsValue = std::variant<std::string, int64_t>;

class AnalyticsData {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsData() = default;
    AnalyticsData(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    /// Sets `key`; a key already present keeps its place.
    AnalyticsData& Set(const std::string& key, AnalyticsValue value);
    AnalyticsData& Set(AnalyticsDataName key, AnalyticsValue value) { return Set(std::string(enumName(key)), std::move(value)); }
    /// The value under `key`, or nothing.
    const AnalyticsValue* Find(const std::string& key) const;

    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool operator==(const AnalyticsData&) const = default;

private:
    std::vector<Entry> entries_;
};

/// An event's parameters; nothing for an event without parameters.
using AnalyticsDataOpt = std::optional<AnalyticsData>;

/// A level as analytics sees it: (chapter, level), both counted from 1.
using AnalyticsLevel = std::pair<int, int>;

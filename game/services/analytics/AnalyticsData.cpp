/*
 * Keeps event parameters in a plain vector searched from the front, so first-set order survives
 * and a key occurs once.
 */
#include "game/services/analytics/AnalyticsData.h"

AnalyticsData& AnalyticsData::Set(const std::string& key, AnalyticsValue value) {
    for (Entry& e : entries_)
        if (e.first == key) {
            e.second = std::move(value);
            return *this;
        }
    entries_.emplace_back(key, std::move(value));
    return *this;
}

const AnalyticsValue* AnalyticsData::Find(const std::string& key) const {
    for (const Entry& e : entries_)
        if (e.first == key) return &e.second;
    // A found value is returned as a pointer into the vector, which a later Set that appends may
    // invalidate.
    return nullptr;
}

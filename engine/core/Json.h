#pragma once
// JSON helpers over nlohmann: compact output, parsing that never throws, and reading a record over
// its current values, so that members missing from the text keep what they held.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::json {

/// Compact text: no blanks or line breaks, members in their order. Numbers as nlohmann writes
/// them, which does not depend on the locale: integers as digits; doubles in the shortest form
/// that reads back to the same double, always with a point or an exponent ("3.0", "0.1",
/// "1e+20"); NaN and the infinities as null. Invalid UTF-8 inside strings is written as U+FFFD.
std::string dumpCompact(const nlohmann::ordered_json& j);

/// The deepest nesting of arrays and objects that `tryParse` accepts.
inline constexpr int kMaxDepth = 256;

/// Parses the whole of `text`. On failure (not JSON, or nested deeper than kMaxDepth) `out` is
/// unchanged, the reason goes to `*error` when given, and the result is false.
bool tryParse(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);

namespace detail {

bool isBlank(std::string_view text);

// The record being read by `overwriteFromJson`, so that member errors say where they are.
inline thread_local std::string_view currentRecord;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
concept HasFromJson = requires(const nlohmann::ordered_json& j, T& t) { fromJson(j, t); };

inline bool wrongType(const nlohmann::ordered_json& v, const char* expected, std::string& error) {
    error = std::string("expected ") + expected + ", found " + v.type_name();
    return false;
}

// Reads `v` into `out`; on failure `out` keeps its value and `error` says why.
template <class T>
bool readValue(const nlohmann::ordered_json& v, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return wrongType(v, "a boolean", error);
        out = v.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!readValue(v, number, error)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_unsigned() || v.is_number_integer()) {
            bool fits = v.is_number_unsigned() ? std::in_range<T>(v.get<std::uint64_t>()) : std::in_range<T>(v.get<std::int64_t>());
            if (!fits) {
                error = "the integer " + v.dump() + " is out of range";
                return false;
            }
            out = v.is_number_unsigned() ? static_cast<T>(v.get<std::uint64_t>()) : static_cast<T>(v.get<std::int64_t>());
            return true;
        }
        if (v.is_number_float()) {
            // A whole number written with a point ("3.0") reads as that integer.
            double d = v.get<double>();
            double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (std::trunc(d) != d || d < double(std::numeric_limits<T>::min()) || d >= limit) {
                error = "expected an integer, found " + v.dump();
                return false;
            }
            out = static_cast<T>(d);
            return true;
        }
        return wrongType(v, "an integer", error);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) return wrongType(v, "a number", error);
        double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max())) {
            error = "the number " + v.dump() + " is out of range";
            return false;
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return wrongType(v, "a string", error);
        out = v.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        // An array replaces the whole list; its elements start from their defaults.
        if (!v.is_array()) return wrongType(v, "an array", error);
        T items;
        items.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            typename T::value_type item{};
            if (!readValue(v[i], item, error)) {
                error = "element " + std::to_string(i) + ": " + error;
                return false;
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (HasFromJson<T>) {
        if (!v.is_object()) return wrongType(v, "an object", error);
        fromJson(v, out);
        return true;
    } else {
        try {
            out = v.get<T>();
            return true;
        } catch (const nlohmann::json::exception& e) {
            error = e.what();
            return false;
        }
    }
}

}  // namespace detail

/// Reads member `key` of object `j` into `out` when it is there. A member of the wrong type (text
/// for a number, 3.5 for an integer, an integer out of range) is logged at error level and `out`
/// keeps its value. True when `out` was assigned.
template <class T>
bool get(const nlohmann::ordered_json& j, const char* key, T& out) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end()) return false;
    std::string error;
    if (detail::readValue(*it, out, error)) return true;
    if (detail::currentRecord.empty()) Log::Error("JSON member \"{0}\": {1}; it keeps its value", key, error);
    else Log::Error("{0}: JSON member \"{1}\": {2}; it keeps its value", detail::currentRecord, key, error);
    return false;
}

/// Overwrites `record` from the JSON object in `text` through `fromJson(const ordered_json&, T&)`,
/// found next to T, which assigns only the members present (with `get`). Blank text changes
/// nothing and succeeds. Text that is not a JSON object is logged at error level naming `what`,
/// and `record` is left untouched.
template <class T>
bool overwriteFromJson(T& record, std::string_view text, std::string_view what) {
    static_assert(detail::HasFromJson<T>, "overwriteFromJson needs fromJson(const nlohmann::ordered_json&, T&) next to T");
    if (detail::isBlank(text)) return true;
    nlohmann::ordered_json j;
    std::string error;
    if (!tryParse(text, j, &error)) {
        Log::Error("{0}: unreadable JSON ({1})", what, error);
        return false;
    }
    if (!j.is_object()) {
        Log::Error("{0}: expected a JSON object, found {1}", what, j.type_name());
        return false;
    }
    // Read into a copy, so that a fromJson that throws half-way leaves the record as it was.
    T updated = record;
    std::string_view outer = std::exchange(detail::currentRecord, what);
    try {
        fromJson(j, updated);
    } catch (const std::exception& e) {
        detail::currentRecord = outer;
        Log::Error("{0}: {1}", what, e.what());
        return false;
    }
    detail::currentRecord = outer;
    record = std::move(updated);
    return true;
}

}  // namespace engine::json

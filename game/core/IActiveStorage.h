#pragma once
// A persistent typed key-value store: every value is kept as text under its key, and the whole
// store is one preference entry rewritten on each change.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Event.h"

namespace storetext {

/// Stored text of a value: booleans "True"/"False", integers in decimal digits, floating-point
/// numbers in the shortest locale-independent form that reads back exactly ("0.5", "30").
std::string ToText(bool v);
std::string ToText(long long v);
std::string ToText(double v);
std::string ToText(float v);

/// Reads a stored text back; text that is not of the asked kind is logged at error level (naming
/// `key`) and reads as the zero value. Booleans ignore letter case and blanks around them.
bool ToBool(std::string_view text, std::string_view key);
long long ToInteger(std::string_view text, std::string_view key, long long min, long long max);
double ToDouble(std::string_view text, std::string_view key);
float ToFloat(std::string_view text, std::string_view key);

}  // namespace storetext

class IActiveStorage {
public:
    virtual ~IActiveStorage() = default;

    /// Raised with the key of the item that changed, after the store has been written.
    virtual engine::Event<const std::string&>& onItemUpdated() = 0;

    /// The stored text of the item `name`, or nothing when the store has no such item.
    virtual std::optional<std::string> GetValueText(const std::string& name) const = 0;
    /// Stores `text` under `name` (in place when the key exists, else at the end) and writes the
    /// store; raises `onItemUpdated` afterwards unless `silent`.
    virtual void SetValueText(const std::string& name, const std::string& text, bool silent) = 0;
    /// Puts the store's default items in place (not written until the next change).
    virtual void SetDefaults() = 0;
    /// Deletes the stored entry and empties the store back to its defaults.
    virtual void Clear() = 0;

    /// The item `name` as T (bool, int, long, long long, float, double or std::string); a missing
    /// key reads as T's zero value (false, 0, 0.0, empty text).
    template <class T>
    T GetValue(const std::string& name) const;
    /// Stores `value` in its text form; `silent` skips `onItemUpdated` (the store is written anyway).
    template <class T>
    void SetValue(const std::string& name, const T& value, bool silent = false);
};

template <class T>
T IActiveStorage::GetValue(const std::string& name) const {
    using D = std::remove_cvref_t<T>;
    std::optional<std::string> text = GetValueText(name);
    if constexpr (std::is_same_v<D, std::string>) {
        return text ? *text : std::string();
    } else {
        if (!text) return D{};
        if constexpr (std::is_same_v<D, bool>) return storetext::ToBool(*text, name);
        else if constexpr (std::is_same_v<D, float>) return storetext::ToFloat(*text, name);
        else if constexpr (std::is_same_v<D, double>) return storetext::ToDouble(*text, name);
        else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>)
            return static_cast<D>(storetext::ToInteger(*text, name, std::numeric_limits<D>::min(), std::numeric_limits<D>::max()));
        else static_assert(sizeof(D) == 0, "a store value is bool, a signed integer, float, double or text");
    }
}

template <class T>
void IActiveStorage::SetValue(const std::string& name, const T& value, bool silent) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) SetValueText(name, storetext::ToText(value), silent);
    else if constexpr (std::is_same_v<D, float>) SetValueText(name, storetext::ToText(value), silent);
    else if constexpr (std::is_same_v<D, double>) SetValueText(name, storetext::ToText(value), silent);
    else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) SetValueText(name, storetext::ToText(static_cast<long long>(value)), silent);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>) SetValueText(name, std::string(std::string_view(value)), silent);
    else static_assert(sizeof(D) == 0, "a store value is bool, a signed integer, float, double or text");
}

#pragma once
// Text formatting in the composite style the game's texts use: "{0}-{1}", "{0:00}", "{1:0.0}",
// booleans as "True"/"False", enumerations by their value names when a name function exists.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// One formatted argument, already reduced to a kind the formatter understands. A float stays a
/// float so that "{0}" shows its own shortest digits (0.1f as "0.1", not "0.10000000149011612").
struct FormatArg {
    std::variant<long long, unsigned long long, double, float, bool, std::string> value;
};

template <class T>
concept HasEnumName = requires(T v) { { enumName(v) } -> std::convertible_to<std::string_view>; };

template <class T>
FormatArg makeFormatArg(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) return {v};
    else if constexpr (std::is_enum_v<D>) {
        if constexpr (HasEnumName<D>) return {std::string(enumName(v))};
        else return {static_cast<long long>(v)};
    } else if constexpr (std::is_same_v<D, float>) return {v};
    else if constexpr (std::is_floating_point_v<D>) return {static_cast<double>(v)};
    else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) return {static_cast<long long>(v)};
    else if constexpr (std::is_integral_v<D>) return {static_cast<unsigned long long>(v)};
    else if constexpr (std::is_convertible_v<D, std::string_view>) return {std::string(std::string_view(v))};
    else return {toText(v)};
}

std::string formatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

/// Composite formatting: "{0}" is the first argument; "{0:00}" pads to two digits; "{0:0.00}"
/// gives two decimals; "{0:D3}", "{0:F1}", "{0:N0}" as usual; "{{" and "}}" are braces.
/// A malformed pattern or a missing argument leaves the placeholder as written.
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    return formatArgs(pattern, std::vector<FormatArg>{makeFormatArg(args)...});
}

}  // namespace engine

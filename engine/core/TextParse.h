#pragma once
// Reading booleans and numbers from texts, locale-independent, blanks around allowed.
#include <string_view>

namespace engine {

/// Reads "True"/"False" in any case, with blanks around; anything else is false.
bool parseBool(std::string_view text);
/// Locale-independent number reading; false when the text is not a number.
bool parseDouble(std::string_view text, double& out);
bool parseInt(std::string_view text, long long& out);

}  // namespace engine

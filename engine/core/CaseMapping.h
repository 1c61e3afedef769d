#pragma once
// Upper- and lower-casing of UTF-8 texts that does not depend on the process locale.
#include <string>
#include <string_view>

namespace engine {

/// Upper-casing that does not depend on the process locale (ASCII, Latin-1, Latin Extended-A, Cyrillic, Greek).
std::string toUpperInvariant(std::string_view utf8);
std::string toLowerInvariant(std::string_view utf8);

}  // namespace engine

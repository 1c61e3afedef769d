#pragma once
// Number and boolean texts that read back exactly and do not depend on the process locale.
#include <string>

namespace engine {

/// Text of a number that reads back to the same double, with a dot decimal ("0.5", "3", "1E+20").
std::string numberText(double v);
/// Text of a float that reads back to the same float.
std::string numberText(float v);
inline const char* boolText(bool b) { return b ? "True" : "False"; }

}  // namespace engine

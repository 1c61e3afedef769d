#pragma once
#include <string_view>

/// Which environment the remote-configuration fetch uses.
enum class DebugSettings { none = 0, googleplay = 1, ios = 2, editor = 3 };

std::string_view enumName(DebugSettings d);

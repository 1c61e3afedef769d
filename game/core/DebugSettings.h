#pragma once
#include "engine/core/EnumNames.h"

/// Which environment the remote-configuration fetch uses.
ENGINE_ENUM(DebugSettings, "none", none = 0, googleplay = 1, ios = 2, editor = 3)

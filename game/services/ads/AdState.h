#pragma once
// The outcome of one ad, handed to the requester's end callback.
#include "engine/core/EnumNames.h"

/// A rewarded video earns its reward only with `completed`.
ENGINE_ENUM(AdState, "none", none = 0, showing = 1, completed = 2, failed = 3, closed = 4)

#pragma once
// The screen edge at which the banner ad stands. Stored and written in data as its number or name.
#include "engine/core/EnumNames.h"

/// enumName answers "" for a number outside the enumeration.
ENGINE_ENUM(BannerPosition, "", bottom = 0, top = 1)

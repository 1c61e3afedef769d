#pragma once
#include "engine/core/Event.h"

/// A zone that reports the hero: true when it enters, false when it leaves.
class IPellixDetector {
public:
    virtual ~IPellixDetector() = default;
    virtual engine::Event<bool>& OnPellixEvent() = 0;
};

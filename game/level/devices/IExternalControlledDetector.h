#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/level/IExternalControlled.h"

/// A body sensor that other devices listen to.
class IExternalControlledDetector {
public:
    virtual ~IExternalControlledDetector() = default;
    /// (object, entered): true when an object is detected, false when it leaves. The pointer is
    /// good for the call only.
    virtual engine::Event<IExternalControlled*, bool>& OnDetect() = 0;
    /// The objects inside now, in order of arrival; destroyed ones are left out.
    virtual std::vector<engine::Ref<IExternalControlled>> GetControlledObjects() = 0;
};

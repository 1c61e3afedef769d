#pragma once
#include <functional>

#include "game/level/IExternalControlled.h"

/// A body that can be turned around; `onComplete` runs when the turn is over (or at once when it
/// is refused).
class IExternalTurnedAround : public virtual IExternalControlled {
public:
    virtual void TurnAround(bool right, std::function<void()> onComplete) = 0;
};

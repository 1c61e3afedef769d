#pragma once
#include "game/level/IExternalControlled.h"

/// A body whose own drive can be stopped and started.
class IExternalTurnedMotion : public virtual IExternalControlled {
public:
    virtual void TurnMotion(bool turn) = 0;
};

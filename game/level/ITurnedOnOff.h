#pragma once

/// Something that level data switches on and off.
class ITurnedOnOff {
public:
    virtual ~ITurnedOnOff() = default;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

#pragma once

/// Something that wants to know when a laser beam reaches it.
class ILaserHit {
public:
    virtual ~ILaserHit() = default;
    /// A beam ends on this object in this frame. False stops the beam here even when the object
    /// also carries a surface.
    virtual bool LaserHit() = 0;
};

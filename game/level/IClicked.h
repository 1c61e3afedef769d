#pragma once

/// Something a finger can tap in the level's world, through the touch controller.
class IClicked {
public:
    virtual ~IClicked() = default;
    /// A finger came down on it.
    virtual void OnClick(int fingerID) = 0;
    /// The finger that tapped it lifted (wherever it is now).
    virtual void OnRelease(int fingerID) = 0;
    /// Where several tappable objects overlap, only those on the highest layer are tapped.
    virtual int TouchLayer() const = 0;
};

/// The only kind of tappable object that still takes taps once a fail has started.
class IClickedAfterFail : public IClicked {};

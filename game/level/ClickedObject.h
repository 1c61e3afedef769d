#pragma once
// Generic tappable objects that raise scene events on tap and on release. A tap or a release
// starts a cool-down of 0.5 s of game time during which taps are ignored.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "game/level/IClicked.h"
#include "game/level/ITurnedOnOff.h"

class ClickedObject : public engine::Behaviour, public IClicked, public ITurnedOnOff {
    ENGINE_COMPONENT(ClickedObject)
public:
    static constexpr float kCooldownSeconds = 0.5f;

    int touchLayer = 0;
    engine::SceneEvent<> onPush;
    engine::SceneEvent<> onRelease;
    bool cooldown = false;
    bool turnedOff = false;

    /// Ignored while turned off or cooling down; else raises onPush.
    void OnClick(int fingerID) override;
    /// Always raises onRelease.
    void OnRelease(int fingerID) override;
    int TouchLayer() const override { return touchLayer; }
    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

private:
    uint64_t cooldownCall_ = 0;
};

/// The same, tappable after a fail has started too; it has no on/off switch.
class ClickedObjectAfterFail : public engine::Behaviour, public IClickedAfterFail {
    ENGINE_COMPONENT(ClickedObjectAfterFail)
public:
    int touchLayer = 0;
    engine::SceneEvent<> onPush;
    engine::SceneEvent<> onRelease;
    bool cooldown = false;

    void OnClick(int fingerID) override;
    void OnRelease(int fingerID) override;
    int TouchLayer() const override { return touchLayer; }

private:
    uint64_t cooldownCall_ = 0;
};

#pragma once
// The in-level push button that the player taps.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/render/Sprite.h"
#include "game/level/IClicked.h"
#include "game/level/ITurnedOnOff.h"

namespace engine {
class SpriteRenderer;
}

namespace PellixScripts {

ENGINE_ENUM(SkinColors, "", none = 0, red = 1, green = 2, blue = 3)

/// The button draws only up and down; nothing sets disabled.
ENGINE_ENUM(ButtonState, "", none = 0, up = 1, down = 2, disabled = 3)

/// The sprites of one colour.
struct ButtonSkin {
    SkinColors skinColor = SkinColors::none;
    engine::SpritePtr up;
    engine::SpritePtr down;
    static void describeRecord(engine::RecordSchema<ButtonSkin>& s) {
        s.field("skinColor", &ButtonSkin::skinColor).field("up", &ButtonSkin::up).field("down", &ButtonSkin::down);
    }
};

/// Up accepts a push; a push sets it down and raises `onPush`. A return button comes back up
/// (raising `onRelease`) when its cooldown ends, or, with `dontUseCooldown`, when the finger
/// lifts; any other button stays down, a one-shot switch, until `TurnOn` or
/// `UpdateButtonState(up)`. Turned off it shows `turnedOffSprite` and ignores taps, keeping its state.
class UserButton : public engine::Behaviour, public IClicked, public ITurnedOnOff {
    ENGINE_COMPONENT(UserButton)
public:
    std::vector<ButtonSkin> buttonSkins;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// The colour in use; level scripts may change it and call UpdateGraphics.
    SkinColors skin = SkinColors::none;
    engine::SpritePtr turnedOffSprite;
    ButtonState buttonState = ButtonState::none;
    bool isReturnButton = false;
    engine::SceneEvent<> onPush;
    /// A return button came back up.
    engine::SceneEvent<> onRelease;
    int touchLayer = 0;
    bool turnedOff = false;
    /// No cooldown: a return button comes up when the finger is lifted.
    bool dontUseCooldown = false;
    /// A push is cooling down.
    bool cooldown = false;
    /// Seconds of game time before the next push is accepted.
    float cooldownTime = 0.25f;
    /// Play "Button1" on each push.
    bool playDefaultSound = true;

    /// Draws the skin, state and switch that the scene data gave.
    void Start() override;
    void OnClick(int fingerID) override;
    void OnRelease(int fingerID) override;
    int TouchLayer() const override { return touchLayer; }

    void TurnOn() override;
    void TurnOff() override;

    /// Sets the state and redraws.
    void UpdateButtonState(ButtonState state);
    /// Redraws for the current skin colour.
    void UpdateGraphics();
    /// Ends the cooldown (nothing while turned off); a return button comes back up.
    void ResetCooldown();
    /// The first skin of the current colour, or null.
    const ButtonSkin* GetCurrentButtonSkin() const;
    /// Draws the sprite of `buttonSkin` (may be null) for the current state.
    void UpdateGraphicsBySkin(const ButtonSkin* buttonSkin);

private:
    void ComeUp();
    uint64_t cooldownCall_ = 0;
};

}  // namespace PellixScripts

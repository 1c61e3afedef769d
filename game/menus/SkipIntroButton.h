#pragma once
// The button that skips a level's own intro: the level reloads and starts without it.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

class SkipIntroButton : public engine::Behaviour {
    ENGINE_COMPONENT(SkipIntroButton)
public:
    /// Clears the intro flag and reloads the level behind the black screen.
    void SkipIntro();
    /// Fades the button in (and activates it) or out (and then deactivates it).
    void TurnSkipIntroButton(bool turn);
};

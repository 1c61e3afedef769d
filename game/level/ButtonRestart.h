#pragma once
// Target of a restart button: through the hub (which reloads the level plainly), or straight to
// a reload behind the black screen.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

class ButtonRestart : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonRestart)
public:
    /// Reload the active scene behind the black screen (0.5 s in, 1 s out) without the hub.
    bool withFadeToBlack = false;

    void RestartButton();
};

#pragma once
// The main menu's controller: hides the start-up spinner and starts the menu music. The prizes,
// the wardrobe button and the Play button arrive with the menus.
#include "engine/core/Schema.h"

namespace PellixScripts {

class MainMenuScene : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenuScene)
public:
    void Awake() override;
};

}  // namespace PellixScripts

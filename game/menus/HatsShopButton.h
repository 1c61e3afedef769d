#pragma once
// The wardrobe button: opens the wardrobe window; once it has hidden, game time runs again when
// `restoreTimeScale` is set.
#include "engine/core/Component.h"

class HatsShopButton : public engine::Behaviour {
    ENGINE_COMPONENT(HatsShopButton)
public:
    bool restoreTimeScale = true;

    void OpenHatsShop();
};

#pragma once
// The suits service. Start-up creates it and has it re-read its settings after the remote update;
// the suits themselves arrive with the wardrobe.
#include "game/menus/IPellixHatsController.h"

class PellixHatsController : public IPellixHatsController {
public:
    void UpdateSettings() override {}
};

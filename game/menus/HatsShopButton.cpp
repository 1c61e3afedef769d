#include "game/menus/HatsShopButton.h"

#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "game/core/windows/WindowContainer.h"
#include "game/menus/MenuTools.h"

void HatsShopButton::describe(engine::Schema& s) {
    s.field("restoreTimeScale", &HatsShopButton::restoreTimeScale).method("OpenHatsShop", &HatsShopButton::OpenHatsShop);
}
ENGINE_REGISTER(HatsShopButton)

void HatsShopButton::OpenHatsShop() {
    WindowsSystem::WindowContainer* window = MenuTools::OpenWindow(WindowsSystem::CanvasWins::hatsShopPanel);
    if (!window) return;
    // The wardrobe stops game time while it is open; the time scale found here comes back.
    const float found = engine::Time::timeScale();
    if (restoreTimeScale) window->SetOnHideWindow([found] { engine::Time::setTimeScale(found); });
}

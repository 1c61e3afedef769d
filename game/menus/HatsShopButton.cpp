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
    // The wardrobe stops game time as soon as it is made; the time scale found before comes back.
    const float found = engine::Time::timeScale();
    WindowsSystem::WindowContainer* window = MenuTools::OpenWindow(WindowsSystem::CanvasWins::hatsShopPanel);
    if (!window) return;
    if (restoreTimeScale) window->SetOnHideWindow([found] { engine::Time::setTimeScale(found); });
}

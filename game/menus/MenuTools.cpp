/*
 * Gives the menu screens short, null-checked access to services, windows, sounds and UI
 * transforms.
 */
#include "game/menus/MenuTools.h"

#include "engine/core/Log.h"
using engine::Log;

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IGameManager.h"
#include "game/core/Proxy.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WindowsManager.h"

namespace MenuTools {

IGameManager* Services() { return IGameManager::Existing(); }

// Callers must test the result: it is null when the panel or the manager is missing, and also when
// CreateWindow yields nothing. A window that is returned has already been told to show.
WindowsSystem::WindowContainer* OpenWindow(WindowsSystem::CanvasWins kind) {
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(kind);
    WindowsSystem::WindowsManager* windows = IGameManager::Instance()->WindowsManager();
    if (!panel || !windows) {
        Log::Error("Menus: the window {0} cannot be opened", WindowsSystem::enumName(kind));
        return nullptr;
    }
    WindowsSystem::WindowContainer* window = windows->CreateWindow(panel);
    if (window) window->Show();
    return window;
}

void PlaySound(const std::string& name, float delay, float pitch) {
    IGameManager* gm = Services();
    if (::Proxy* proxy = gm ? gm->Proxy() : nullptr) proxy->PlaySound(name, delay, pitch);
}

engine::Transform* TransformOf(const engine::Ref<engine::RectTransform>& rect) {
    // Read once into a local, so the pointer tested is the pointer used.
    engine::RectTransform* r = rect.get();
    return r ? r->transform() : nullptr;
}

}  // namespace MenuTools

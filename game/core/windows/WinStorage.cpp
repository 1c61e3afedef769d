/*
 * Turns a window kind into its panel: the enum name completes a fixed resource path, which is
 * either instantiated at once or loaded ahead of time. Both entry points build the same path, so a
 * preload serves the later opening.
 */
#include "game/core/windows/WinStorage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace WindowsSystem {

engine::GameObject* WinStorage::GetWindowByName(CanvasWins canvasWin) {
    std::string_view name = enumName(canvasWin);
    if (name.empty() || canvasWin == CanvasWins::none) {
        engine::Log::Error("WinStorage.GetWindowByName: no window kind {0}", int(canvasWin));
        return nullptr;
    }
    engine::GameObject* resource = engine::Resources::Load("Windows/Wins/" + std::string(name));
    if (!resource) return nullptr;
    return engine::Instantiate(resource);
}

void WinStorage::Preload(CanvasWins canvasWin) {
    std::string_view name = enumName(canvasWin);
    // Returns quietly, where GetWindowByName logs an error for the same input.
    if (name.empty() || canvasWin == CanvasWins::none) return;
    const std::string path = "Windows/Wins/" + std::string(name);
    if (engine::Resources::Exists(path)) engine::Resources::LoadAsync(path);
}

}  // namespace WindowsSystem

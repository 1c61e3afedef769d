#pragma once
// What the menu screens share: opening a window of a kind, and the services they read.
#include <functional>
#include <string>

#include "game/core/windows/CanvasWins.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Transform;
}
namespace WindowsSystem {
class WindowContainer;
}
class IGameManager;

namespace MenuTools {
/// The service holder, or null before start-up.
IGameManager* Services();
/// Opens and shows a window of that kind; null (logged) when it cannot be made.
WindowsSystem::WindowContainer* OpenWindow(WindowsSystem::CanvasWins kind);
/// Plays a sound effect through the proxy (nothing while the sound manager is not loaded).
void PlaySound(const std::string& name, float delay = 0, float pitch = 1);
/// The transform of a referenced UI rectangle, or null.
engine::Transform* TransformOf(const engine::Ref<engine::RectTransform>& rect);
}  // namespace MenuTools

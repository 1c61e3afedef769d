#pragma once
// Makes the panel of a window kind from its resource under "Windows/Wins/".
#include "game/core/windows/CanvasWins.h"

namespace engine {
class GameObject;
}

namespace WindowsSystem {

class WinStorage {
public:
    /// A new instance of "Windows/Wins/<kind>" at the root of the active scene, named after the
    /// resource with the instance suffix; null (and an error in the log) when the kind has no
    /// resource.
    static engine::GameObject* GetWindowByName(CanvasWins canvasWin);
    /// Builds the template of a window kind on a coming frame, so that opening the window later
    /// only copies it. A kind without a resource is left alone (opening it logs the error).
    static void Preload(CanvasWins canvasWin);
};

}  // namespace WindowsSystem

#pragma once
// The window manager: puts each panel into a pooled container, hands out sorting orders from
// 100 up, keeps the stack of open windows, closes them, drops those that do not survive a change
// of the active scene, and resets itself when the last window has closed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/windows/IWindowMotor.h"
#include "game/core/windows/WindowContainer.h"

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace WindowsSystem {

class WindowsManager : public engine::Behaviour {
    ENGINE_COMPONENT(WindowsManager)
public:
    /// A manager on a new persistent object "WindowsManager".
    static WindowsManager* Create();

    /// Open containers from bottom to top.
    std::vector<engine::Ref<WindowContainer>> history;
    /// Every container made, free or not.
    std::vector<engine::Ref<WindowContainer>> pool;
    int highestLayer = 0;
    int minLayer = 100;
    /// Raised after a reset.
    engine::Event<> onHistoryClear;
    /// A container begins to show.
    engine::Event<WindowContainer&> OnWindowShow;
    /// A container has hidden; it may have been let go by the reset that its closing caused
    /// (WindowContainer::IsDestroyed).
    engine::Event<WindowContainer&> OnAfterWindowHidden;

    void OnEnable() override;
    void OnDisable() override;

    /// Puts the panel into a container with a new, higher layer and returns it prepared but
    /// hidden. When a container already holds a panel of the same object name, that container
    /// and its panel are used and the panel passed in is destroyed. Null when the frame cannot
    /// be made or there is no panel.
    WindowContainer* CreateWindow(engine::RectTransform* panel);
    WindowContainer* CreateWindow(engine::GameObject* panel);
    /// Closes the container holding a panel of this object name.
    void CloseWindow(engine::RectTransform* panel, Action onComplete);
    void CloseWindow(WindowContainer* win, Action onComplete);
    /// Removes at once every open window that does not keep across scenes.
    void Clean();
    int GetNewHighestLayer();
    void UpdatePrevContainer();
    void AddContainerToHistory(WindowContainer& container);
    /// False (and an error in the log) when the container is not in the history.
    bool RemoveContainerFromHistory(WindowContainer& container, bool checkIndex);
    /// The container holding a panel of the same object name, or null.
    WindowContainer* FindWindowContainerByContent(const engine::RectTransform* panel);
    WindowContainer* FindFreeWindowContainer();
    WindowContainer* CreateWindowContainer();
    void ResetWindows();
    void OnHistoryClear();

    /// The top window's container, or null.
    WindowContainer* Top() const;

private:
    void OnActiveSceneChanged(const std::string& oldScene, engine::Scene& scene);
    void Prune();
    engine::EventToken sceneToken_ = 0;
};

}  // namespace WindowsSystem

/*
 * Owns the pool of window containers and the ordered history of open ones. CreateWindow picks or
 * makes a container for a panel but does not open it; the window enters the history when the
 * container's show calls back, and leaves it when the hide calls back. Panels are matched by
 * object name, not by pointer, so two instances with one name share a container. When the history
 * runs empty, the whole pool is destroyed and the layers start over. Destruction takes effect at
 * the end of the frame, so containers let go are marked and skipped until then.
 */
#include "game/core/windows/WindowsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace WindowsSystem {
namespace {
constexpr const char* kFramePath = "Windows/Window";
}  // namespace

void WindowsManager::describe(engine::Schema& s) { s.field("minLayer", &WindowsManager::minLayer); }
ENGINE_REGISTER(WindowsManager)

WindowsManager* WindowsManager::Create() {
    engine::GameObject* go = engine::GameObject::Create("WindowsManager");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<WindowsManager>();
}

void WindowsManager::OnEnable() {
    // The token is kept so that OnDisable can take off exactly this subscription; enabling again
    // makes a new one.
    sceneToken_ = engine::Scenes().activeSceneChanged.add(this, &WindowsManager::OnActiveSceneChanged);
}

void WindowsManager::OnDisable() {
    engine::Scenes().activeSceneChanged.remove(sceneToken_);
    sceneToken_ = 0;
}

void WindowsManager::OnActiveSceneChanged(const std::string&, engine::Scene&) { Clean(); }

void WindowsManager::Prune() {
    // A container marked by a reset still exists until the end of the frame, so both conditions
    // are needed.
    auto gone = [](const engine::Ref<WindowContainer>& c) { return !c || c->IsDestroyed(); };
    std::erase_if(pool, gone);
    std::erase_if(history, gone);
}

WindowContainer* WindowsManager::CreateWindow(engine::GameObject* panel) {
    if (!panel) {
        engine::Log::Error("WindowsManager.CreateWindow: no panel");
        return nullptr;
    }
    auto* rect = panel->GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error("WindowsManager.CreateWindow: the panel \"{0}\" is not a UI element", panel->name());
        return nullptr;
    }
    return CreateWindow(rect);
}

WindowContainer* WindowsManager::CreateWindow(engine::RectTransform* panel) {
    if (!panel) {
        engine::Log::Error("WindowsManager.CreateWindow: no panel");
        return nullptr;
    }
    Prune();
    // This also finds a closed window whose panel was kept, which is how such a panel gets reused.
    WindowContainer* container = FindWindowContainerByContent(panel);
    if (container) {
        // The held panel is the one shown; a second copy would only be left lying in the scene.
        if (container->GetContent() != panel) engine::Destroy(panel->gameObject());
    } else {
        container = FindFreeWindowContainer();
        if (!container) container = CreateWindowContainer();
        if (!container) {
            engine::Log::Error("WindowsManager.CreateWindow: the frame \"{0}\" cannot be made", kFramePath);
            return nullptr;
        }
        // A freed container still carries its last opener's callbacks; they are not this window's.
        container->onShowWindow = nullptr;
        container->onHideWindow = nullptr;
        container->SetContent(panel);
    }
    // A reused container gets a new layer as well, which lifts it above the windows opened since.
    container->SetCanvasLayer(GetNewHighestLayer());
    // A reused container may still be visible; it stays hidden until its Show runs.
    container->gameObject()->SetActive(false);
    // Closing fades this group towards 0, so without the reset a reused container could open with
    // a faint backdrop.
    container->SetCanvasAlpha(1);
    return container;
}

void WindowsManager::CloseWindow(engine::RectTransform* panel, Action onComplete) {
    WindowContainer* container = panel ? FindWindowContainerByContent(panel) : nullptr;
    if (!container) {
        engine::Log::Error("Error on CloseWindow: " + (panel ? panel->gameObject()->name() : std::string("null")));
        return;
    }
    CloseWindow(container, std::move(onComplete));
}

void WindowsManager::CloseWindow(WindowContainer* win, Action onComplete) {
    if (!win || win->IsDestroyed()) {
        engine::Log::Error("Error on CloseWindow: the window is gone");
        return;
    }
    // Done before the close, while the closing window is still in the history and
    // UpdatePrevContainer can count from the top.
    UpdatePrevContainer();
    win->TurnCanvasAlpha(0, false);
    win->Close(std::move(onComplete));
}

void WindowsManager::Clean() {
    Prune();
    // Works on a copy, because each removal erases from the history and the last one resets the
    // manager. Going from the top down with A, B and C open and only A kept across scenes, C goes,
    // then B, and A remains without a reset.
    const auto snapshot = history;
    for (size_t i = snapshot.size(); i-- > 0;) {
        WindowContainer* c = snapshot[i].get();
        if (!c || c->IsDestroyed()) continue;
        // An earlier removal may have changed the history, and removing a container that is no
        // longer there would log an error.
        if (std::find(history.begin(), history.end(), snapshot[i]) == history.end()) continue;
        IWindowMotor* motor = c->GetWindowMotor();
        // A container without a window component has no flag to keep it, so it is removed.
        if (motor && motor->DontDestoyOnLoadNewScene()) continue;
        // Removed directly, without the hide animation, so onHideWindow and OnAfterWindowHidden do
        // not run for it.
        RemoveContainerFromHistory(*c, false);
    }
}

int WindowsManager::GetNewHighestLayer() {
    // With the defaults 0 and 100 the first layer is max(1, 100) = 100 and the next is 101. A
    // reset sets highestLayer to 100, so the first layer after it is max(101, 100) = 101.
    highestLayer = std::max(highestLayer + 1, minLayer);
    return highestLayer;
}

void WindowsManager::UpdatePrevContainer() {
    Prune();
    // With A and B open and B on top, the size is 2 and index 0 gives A, which refreshes as B
    // closes. A single window has nothing beneath it.
    if (history.size() > 1)
        if (WindowContainer* below = history[history.size() - 2].get()) below->UpdateContainer();
}

void WindowsManager::AddContainerToHistory(WindowContainer& container) {
    // Erasing before appending keeps a container from being listed twice: showing A again in A, B,
    // C gives B, C, A.
    std::erase_if(history, [&](const engine::Ref<WindowContainer>& c) { return c.get() == &container; });
    history.emplace_back(&container);
}

bool WindowsManager::RemoveContainerFromHistory(WindowContainer& container, bool checkIndex) {
    int index = -1;
    for (size_t i = 0; i < history.size(); ++i)
        if (history[i].get() == &container) {
            index = int(i);
            break;
        }
    const int lastIndex = int(history.size()) - 1;
    if (history.empty() || index < 0) {
        engine::Log::Error("Ошибка при удалении из истории! lastIndex={0}, index={1}", lastIndex, index);
        return false;
    }
    // `checkIndex` adds a log entry when the window is not the top one; the removal goes ahead
    // either way.
    if (checkIndex && index != lastIndex)
        engine::Log::Error("Ошибка при удалении из истории! Индекс окна не последний! lastIndex={0}, index={1}", lastIndex,
                           index);
    history.erase(history.begin() + index);
    // Releases the panel before the check for an empty history, since that check may reset the
    // manager and let this container go too.
    container.RemoveContent();
    // Pruned first, so that containers already gone do not hold back the reset.
    Prune();
    if (history.empty()) OnHistoryClear();
    return true;
}

WindowContainer* WindowsManager::FindWindowContainerByContent(const engine::RectTransform* panel) {
    if (!panel) return nullptr;
    const std::string& wanted = panel->gameObject()->name();
    for (auto& ref : pool) {
        WindowContainer* c = ref.get();
        if (!c || c->IsDestroyed()) continue;
        // Compares names, so a second instance of the same window kind leads to the container that
        // holds the first.
        if (engine::RectTransform* held = c->GetContent(); held && held->gameObject()->name() == wanted) return c;
    }
    return nullptr;
}

WindowContainer* WindowsManager::FindFreeWindowContainer() {
    // A container with a kept panel is passed over, although it is inactive and not in the
    // history.
    for (auto& ref : pool)
        if (WindowContainer* c = ref.get(); c && !c->IsDestroyed() && !c->GetContent()) return c;
    return nullptr;
}

WindowContainer* WindowsManager::CreateWindowContainer() {
    engine::GameObject* frame = engine::Resources::Load(kFramePath);
    if (!frame) return nullptr;
    // Made as a child of the manager. On the persistent object from Create, frames and the panels
    // in them outlive a scene change, which is why Clean has to remove windows itself.
    engine::GameObject* copy = engine::Instantiate(frame, transform());
    if (!copy) return nullptr;
    auto* container = copy->GetComponent<WindowContainer>();
    if (!container) {
        engine::Log::Error("WindowsManager: the frame \"{0}\" has no WindowContainer", kFramePath);
        engine::Destroy(copy);
        return nullptr;
    }
    pool.emplace_back(container);
    engine::Ref<WindowsManager> self(this);
    container->onShowProcessStart = [self](WindowContainer& c) {
        if (WindowsManager* m = self.get()) m->AddContainerToHistory(c);
    };
    // Without a manager this returns false, which ends the container's hide completion early.
    container->onHideProcessEnd = [self](WindowContainer& c) {
        WindowsManager* m = self.get();
        return m ? m->RemoveContainerFromHistory(c, false) : false;
    };
    return container;
}

void WindowsManager::ResetWindows() {
    for (auto& ref : pool)
        if (WindowContainer* c = ref.get()) {
            // Destroyed at the end of the frame: the hide completion that got here still runs on it.
            c->destroyed_ = true;
            engine::Destroy(c->gameObject());
        }
    pool.clear();
    history.clear();
    highestLayer = minLayer;
}

void WindowsManager::OnHistoryClear() {
    // Reset before the event, so a listener may open a new window: it gets a new container that
    // this reset no longer touches.
    ResetWindows();
    onHistoryClear.invoke();
}

WindowContainer* WindowsManager::Top() const {
    // Searches from the top down and skips containers that are gone, since a const method cannot
    // prune the history.
    for (size_t i = history.size(); i-- > 0;)
        if (WindowContainer* c = history[i].get(); c && !c->IsDestroyed()) return c;
    return nullptr;
}

}  // namespace WindowsSystem

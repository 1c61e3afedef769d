#pragma once
// Routes the frame's touches to the UI: hit tests from the topmost canvas down (overlay canvases
// by sorting order above camera canvases), then press, click and drag events to the handlers of
// the hit object or its ancestors. Graphics that are not raycast targets, and subtrees under a
// canvas group that does not block raycasts, let touches through; anything else stops them, so a
// full-screen image blocks lower canvases and, through IsPointerOverGameObject, the world.
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public EngineSystem {
public:
    /// After the input system has read the frame's touches, before Start and Update.
    static constexpr int kOrder = 100;
    int order() const override { return kOrder; }
    void onInput() override;

    /// The current engine's event system (created on first use).
    static EventSystem& current();

    /// Distance in screen pixels a touch must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    /// The UI objects under a screen point (pixels, origin bottom left), topmost first; only the
    /// topmost canvas that has a hit contributes.
    static std::vector<GameObject*> RaycastAll(Vec2 screenPoint);
    /// The topmost UI object under the point, or null.
    static GameObject* Raycast(Vec2 screenPoint);
    /// Some UI graphic under the point takes touches.
    static bool IsPointOverUI(Vec2 screenPoint);
    /// The finger (by its touch's position this frame, or the pointer position when it has no
    /// touch) is over a UI graphic that takes touches.
    static bool IsPointerOverGameObject(int fingerId = 0);

    /// The state of a finger that is down, or null.
    const PointerEventData* pointer(int fingerId) const;

private:
    void press(PointerEventData& p);
    void move(PointerEventData& p);
    void release(PointerEventData& p, bool canceled);
    std::map<int, PointerEventData> pointers_;
};

/// Calls handlers the way the event system does; for components that forward events.
struct ExecuteEvents {
    /// Calls `fn` on every enabled component of `go` implementing I; true when there was one.
    template <class I, class F>
    static bool Execute(GameObject* go, F&& fn);
    /// The first of `go` and its ancestors with an enabled handler of type I, or null.
    template <class I>
    static GameObject* GetEventHandler(GameObject* go);
};

template <class I, class F>
bool ExecuteEvents::Execute(GameObject* go, F&& fn) {
    if (!go || !go->alive() || !go->activeInHierarchy()) return false;
    bool any = false;
    for (I* h : go->GetComponents<I>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        fn(*h);
    }
    return any;
}

template <class I>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject())
        for (I* h : g->GetComponents<I>())
            if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return g;
    return nullptr;
}

}  // namespace engine

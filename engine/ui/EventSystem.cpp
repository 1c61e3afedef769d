/*
 * Turns touches into pointer events for UI objects: down, up, click and drag. Each frame onInput
 * matches the touches with the stored PointerEventData of their finger and sends them through
 * press, move and release, which share that record. Hit testing walks the canvases topmost first
 * and applies the same group, mask and nested canvas rules as drawing, so a touch reaches what is
 * visible on top. A finger's record lives from its Began phase until it ends, is canceled or
 * vanishes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Appends the hits of a canvas's tree in drawing order (the last one is on top).
void collectHits(GameObject* go, const Canvas& owner, Vec2 point, bool groupsBlock, std::vector<GameObject*>& hits) {
    if (!go->activeInHierarchy()) return;
    // A nested sorting root is tested in its own turn by RaycastAll, at its own place in the
    // order.
    if (auto* c = go->GetComponent<Canvas>(); c && c != &owner && c->enabled() && c->isSortingRoot()) return;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        groupsBlock = g->ignoreParentGroups ? g->blocksRaycasts : groupsBlock && g->blocksRaycasts;
    }
    for (RectMask2D* m : go->GetComponents<RectMask2D>())
        if (m->enabled() && !m->screenRect().contains(point)) return;
    // Blocked objects are passed over but their children are still visited, since a group further
    // down may ignore its parents and accept touches.
    if (groupsBlock) {
        for (Graphic* g : go->GetComponents<Graphic>())
            if (g->enabled() && g->raycastTarget && g->Raycast(point)) {
                hits.push_back(go);
                // One hit per object is enough, however many graphics it has.
                break;
            }
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) collectHits(t->GetChild(i)->gameObject(), owner, point, groupsBlock, hits);
}

// collectHits starts at the canvas, so masks on the objects above a nested canvas have to be
// tested separately.
bool maskedAbove(const Canvas& c, Vec2 point) {
    for (GameObject* g = c.gameObject()->parentObject(); g; g = g->parentObject())
        for (RectMask2D* m : g->GetComponents<RectMask2D>())
            if (m->enabled() && !m->screenRect().contains(point)) return true;
    return false;
}

}  // namespace

EventSystem& EventSystem::current() { return Engine::current().system<EventSystem>(); }

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 point) {
    std::vector<GameObject*> hits;
    for (Canvas* c : CanvasSystem::SortingRootsTopmostFirst()) {
        GameObject* parent = c->gameObject()->parentObject();
        bool blocks = !parent || CanvasGroup::EffectOn(parent).blocksRaycasts;
        if (maskedAbove(*c, point)) continue;
        collectHits(c->gameObject(), *c, point, blocks, hits);
        // Lower canvases are not searched once one has a hit, so the result holds the objects of a
        // single canvas.
        if (!hits.empty()) break;
    }
    // Hits were gathered in drawing order; reversing them puts the topmost object first, where
    // Raycast picks it up.
    return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::Raycast(Vec2 point) {
    auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointOverUI(Vec2 point) { return Raycast(point) != nullptr; }

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return IsPointOverUI(t.position);
    // Reached when no current touch has this id, for instance with a mouse.
    return IsPointOverUI(Input::mousePosition());
}

// The result points into the stored record and becomes invalid when that finger's entry is erased.
const PointerEventData* EventSystem::pointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::onInput() {
    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.push_back(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            // A finger id reused before its end was seen closes the old press first.
            if (auto old = pointers_.find(t.fingerId); old != pointers_.end()) {
                release(old->second, true);
                pointers_.erase(old);
            }
            PointerEventData p;
            p.pointerId = t.fingerId;
            p.position = t.position;
            pointers_[t.fingerId] = p;
            // Passes the stored record and not the local copy, because what press fills in must
            // last for later frames.
            press(pointers_[t.fingerId]);
            continue;
        }
        auto it = pointers_.find(t.fingerId);
        if (it == pointers_.end()) continue;  // went down before the UI was listening
        PointerEventData& p = it->second;
        // The delta needs the old position, so it is computed before that is overwritten.
        p.delta = t.position - p.position;
        p.position = t.position;
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            move(p);
        } else {
            release(p, t.phase == TouchPhase::Canceled);
            pointers_.erase(it);
        }
    }
    // A finger that vanished without ending is treated as canceled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            release(it->second, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::press(PointerEventData& p) {
    p.delta = {};
    p.pressPosition = p.position;
    p.eligibleForClick = true;
    p.dragging = false;
    GameObject* hit = Raycast(p.position);
    p.pointerCurrentRaycast = hit;
    p.pointerPressRaycast = hit;
    GameObject* pressed = nullptr;
    // Climbs from the hit object until one handles the press, so touching a label presses the
    // button around it.
    for (GameObject* g = hit; g && !pressed; g = g->parentObject())
        if (ExecuteEvents::Execute<IPointerDownHandler>(g, [&](IPointerDownHandler& h) { h.OnPointerDown(p); })) pressed = g;
    // An object that handles clicks but not presses can still be clicked this way.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    p.pointerPress = pressed;
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* d = p.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::move(PointerEventData& p) {
    p.pointerCurrentRaycast = Raycast(p.position);
    GameObject* drag = p.pointerDrag.get();
    if (!drag) return;
    bool moving = p.delta.x != 0 || p.delta.y != 0;
    if (!p.dragging) {
        float threshold = float(pixelDragThreshold);
        // Squares are compared to avoid a root. With a threshold of 10, a movement of (6, 8) gives
        // 36 + 64 = 100, which is not below 100, so the drag begins.
        if ((p.position - p.pressPosition).sqrLength() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
        moving = true;
    }
    // A drag takes the touch away from whatever was pressed.
    if (GameObject* pressed = p.pointerPress.get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.pointerPress = nullptr;
    }
    p.eligibleForClick = false;
    // Fetched again because the handlers called above receive the record and may have changed it.
    if (moving && (drag = p.pointerDrag.get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::release(PointerEventData& p, bool canceled) {
    GameObject* hit = Raycast(p.position);
    p.pointerCurrentRaycast = hit;
    if (GameObject* pressed = p.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        // A click needs the release to resolve to the pressed object, so sliding off a button
        // before letting go cancels it. OnPointerUp is sent in any case and comes first, so the
        // pressed look ends before the click runs.
        if (!canceled && p.eligibleForClick && ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == pressed)
            ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    // OnEndDrag is sent just when OnBeginDrag was, including for canceled touches, so the two stay
    // paired.
    if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.pointerDrag = nullptr;
    p.dragging = false;
}

}  // namespace engine

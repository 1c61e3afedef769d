/*
 * Runs an endless picker wheel from a small set of elements that are moved from one end of the
 * content to the other as it turns. Setup starts a coroutine that fills the content over several
 * frames, and LateUpdate does nothing until that sets inited. From then on each frame takes the
 * speed realY from the drag, an auto-scroll routine or damping, scales the elements by their
 * distance from the magnet, reports a new focus, moves the content and recycles at most one
 * element. Listeners fill in the elements through onSetup and onSwap, using indices that are
 * sibling positions in the content.
 */
#include "game/menus/SpinnerMagnet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Layout.h"

namespace PellixScripts {

// Eases current towards target like a damped spring. The velocity carries over between calls, so
// each damped value needs its own variable. From 10 to 0 at rest, with smoothTime 0.2 and a 0.02 s
// frame, omega is 10, x is 0.2 and factor about 0.819, so the result is about 9.83 and the
// velocity about -16.4. The floor on smoothTime prevents a division by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float factor = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * factor;
    float output = target + (change + temp) * factor;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

void SpinnerMagnet::Awake() {
    engine::ScrollRect* scroll = _scroll.get();
    if (!scroll) return;
    // The wheel moves the content itself: the scroll view only hands over the drag's start and end.
    engine::GameObject* go = scroll->gameObject();
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = go->AddComponent<engine::EventTrigger>();
    trigger->Replace(engine::EventTriggerType::BeginDrag, [this](engine::PointerEventData*) { OnStartDrag(); });
    trigger->Replace(engine::EventTriggerType::EndDrag, [this](engine::PointerEventData*) { OnEndDrag(); });
}

void SpinnerMagnet::Setup(engine::GameObject* elementPrefab, float min, float max, float step) {
    _min = min;
    _max = max;
    _step = step;
    if (_step == 0) {
        engine::Log::Error("SpinnerMagnet: a step of 0; 1 is used");
        _step = 1;
    }
    // This is the last index, not the count: 0 to 59 in steps of 1 gives 59 for 60 values.
    // GetNumElementByIndex relies on that when it wraps.
    allElements = static_cast<int>((_max - _min) / _step);
    // Holds LateUpdate off while the content is emptied and refilled. The earlier routine is
    // stopped below so that two never fill the same content.
    inited = false;
    if (setupRoutine_ != engine::RoutineHandle{}) StopCoroutine(setupRoutine_);
    setupRoutine_ = StartCoroutine(SetupRoutine(engine::Ref<engine::GameObject>(elementPrefab)));
}

engine::Routine SpinnerMagnet::SetupRoutine(engine::Ref<engine::GameObject> prefab) {
    engine::RectTransform* box = content.get();
    if (box) ClearRoot(box->transform());
    engine::Canvas::ForceUpdateCanvases();
    co_await engine::NextFrame();

    // The references are read again because the content or the template may have been destroyed
    // during the wait.
    box = content.get();
    engine::GameObject* templ = prefab.get();
    if (!box || !templ || !_scroll) {
        engine::Log::Error("SpinnerMagnet: no content, scroll view or element template; the wheel stays empty");
        co_return;
    }
    auto* templRect = templ->GetComponent<engine::RectTransform>();
    elSize = templRect ? templRect->rect().height : 0;
    if (elSize <= 0) {
        engine::Log::Error("SpinnerMagnet: the element template has no height; the wheel stays empty");
        co_return;
    }
    auto* view = _scroll->gameObject()->GetComponent<engine::RectTransform>();
    const float viewHeight = view ? view->rect().height : 0;
    // The elements that fill the view plus two spare ones for recycling: a view of 500 with
    // elements of 100 gets 7.
    needElements = static_cast<int>(std::nearbyint(viewHeight / elSize)) + 2;
    added = 2;
    for (int i = 0; i < needElements; ++i) {
        engine::GameObject* el = engine::Instantiate(templ, box->transform(), false);
        el->SetActive(true);
        el->setName(std::to_string(i));
    }
    RebuildLayout();
    co_await engine::NextFrame();

    // Rests the content one element in, midway between the recycling limits of 0 and 2 * elSize,
    // so the wheel can turn either way.
    SetContentY(elSize);
    RebuildLayout();
    const engine::Vec3 m = InViewport(magnet ? magnet->transform() : transform());
    float best = 0;
    const int n = box->transform()->childCount();
    for (int i = 0; i < n; ++i) {
        engine::Vec3 p = InViewport(box->transform()->GetChild(i));
        float d = (p - m).length();
        if (i == 0 || d < best) {
            best = d;
            minDistanceElement = i;
        }
    }
    // Remembers which sibling sits at the magnet when the wheel is at rest.
    addIndexToCenter = minDistanceElement;
    inited = true;
    scrollElements = n;
    std::vector<engine::RectTransform*> elements;
    for (int i = 0; i < n; ++i) elements.push_back(GetElement(i));
    onSetup.invoke(elements);
}

// The index is the current place among the siblings. Recycling shifts it, so keep the returned
// element, not the index, across frames. Gives null outside the range.
engine::RectTransform* SpinnerMagnet::GetElement(int i) const {
    engine::RectTransform* box = content.get();
    if (!box || i < 0 || i >= box->transform()->childCount()) return nullptr;
    return box->transform()->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
}

// Wraps past the end once: with allElements 59 and currentIndex 57, index 3 gives 60 and so 0, and
// index 4 gives 1. A negative sum is returned as it is.
int SpinnerMagnet::GetNumElementByIndex(int index) const {
    int n = index + currentIndex;
    if (n > allElements) n -= allElements + 1;
    return n;
}

// Counts up from _min, or down from _max when reversed, using the whole-number parts of the limits
// and the step. For 10 to 60 in steps of 5, entry 3 is 25, or 45 reversed.
int SpinnerMagnet::GetValueByIndex(int index) const {
    const int n = GetNumElementByIndex(index);
    return reverse ? static_cast<int>(_max) - n * static_cast<int>(_step) : static_cast<int>(_min) + n * static_cast<int>(_step);
}

// Forgets the focus, so the next LateUpdate reports the nearest element through onValueChange even
// if it is the same one as before.
void SpinnerMagnet::UpdateOnFocused() {
    onFocusedElement = nullptr;
    oldOnFocusedElement = nullptr;
}

void SpinnerMagnet::OnStartDrag() {
    onDrag.invoke();
    const float c = PointerCoordinate();
    initDragPos = horizontalSpinner ? engine::Vec2{c, 0} : engine::Vec2{0, c};
    // Starting from the present pointer keeps the first dragged frame from measuring a jump from
    // the previous drag.
    lastInput = initDragPos;
    drag = true;
}

// realY keeps the speed of the last dragged frame, and LateUpdate damps it from there, which gives
// the wheel its run-out.
void SpinnerMagnet::OnEndDrag() {
    drag = false;
    initVel = PointerCoordinate() - (horizontalSpinner ? initDragPos.x : initDragPos.y);
}

void SpinnerMagnet::LateUpdate() {
    if (!inited) return;
    engine::RectTransform* box = content.get();
    if (!box) return;

    if (drag) {
        const float c = PointerCoordinate();
        const float last = horizontalSpinner ? lastInput.x : lastInput.y;
        // The speed is in content units per frame, taken from the pointer's move since the last
        // frame and capped both ways.
        realY = std::clamp(k_drag * (c - last), -maxVelocity, maxVelocity);
        lastInput = horizontalSpinner ? engine::Vec2{c, 0} : engine::Vec2{0, c};
    }

    // Scale and focus.
    const engine::Vec3 m = InViewport(magnet ? magnet->transform() : transform());
    const int n = box->transform()->childCount();
    distance.assign(static_cast<size_t>(n), 0.0f);
    int nearest = -1;
    for (int i = 0; i < n; ++i) {
        engine::Transform* el = box->transform()->GetChild(i);
        const float d = (InViewport(el) - m).length();
        distance[static_cast<size_t>(i)] = d;
        // Full maxScale at the magnet, half of it 200 units away, a quarter at 600, and never
        // below minScale.
        const float s = std::max(minScale, maxScale / (d / 200.0f + 1.0f));
        el->setLocalScale({s, s, 1});
        if (nearest < 0 || d < distance[static_cast<size_t>(nearest)]) nearest = i;
    }
    if (nearest >= 0) {
        minDistanceElement = nearest;
        onFocusedElement = engine::Ref<engine::RectTransform>(GetElement(nearest));
        // Elements are compared, not indices, so an element whose index shifted through recycling
        // is not reported as a new focus.
        if (onFocusedElement.get() != oldOnFocusedElement.get()) {
            currentValue = nearest;
            oldOnFocusedElement = onFocusedElement;
            onValueChange.invoke(nearest);
        }
    }

    // With the magnet off, scale and focus are still kept up to date but the content is not moved.
    if (!magneting) return;
    const float dt = FrameTime();
    float pull = 0;
    if (!autoScroll && !drag) {
        // The smoothing time grows with the frame time, so x in SmoothDamp comes to breakSpeed /
        // 50 whatever the frame length, as long as its floor is not reached. A breakSpeed of 5
        // gives 0.1; a larger one stops the wheel sooner.
        realY = SmoothDamp(realY, 0.0f, vel, dt * 100.0f / breakSpeed, dt);
        if (engine::RectTransform* focused = onFocusedElement.get()) {
            const engine::Vec3 f = InViewport(focused->transform());
            // Closes a share of the remaining gap each frame: a gap of 40 in a 0.02 s frame moves
            // 4 units. It is left out while a drag or auto-scroll sets the speed.
            pull = dt * 5.0f * (horizontalSpinner ? m.x - f.x : m.y - f.y);
        }
    }
    float p = ContentY() + pull + realY;

    // Recycling: one element each way at most.
    const float threshold = elSize * static_cast<float>(added);
    bool moved = false;
    // Recycling needs realY to point the same way, so the pull alone never triggers it. The first
    // element goes to the end and the content steps back to make up for it: with elSize 100, a p
    // of 200 becomes 100.
    if (realY > 0 && p >= threshold && n > 0) {
        engine::Transform* first = box->transform()->GetChild(0);
        first->SetAsLastSibling();
        p = p - (threshold * 0.5f - (p - threshold));
        direction = 1;
        SetContentY(p);
        RebuildLayout();
        moved = true;
        // Sent after the position and layout are settled, so the listener can refill the element
        // in its new place.
        onSwap.invoke(1, first->gameObject()->GetComponent<engine::RectTransform>());
    } else if (realY < 0 && p <= 0 && n > 0) {
        engine::Transform* last = box->transform()->GetChild(n - 1);
        last->SetAsFirstSibling();
        // The result is exactly elSize, the resting offset that SetupRoutine starts from.
        p = p + (elSize - p);
        direction = -1;
        SetContentY(p);
        RebuildLayout();
        moved = true;
        onSwap.invoke(-1, last->gameObject()->GetComponent<engine::RectTransform>());
    }
    if (!moved) SetContentY(p);
}

void SpinnerMagnet::AutoScroll(int dir, float speed, int steps) {
    if (autoRoutine_ != engine::RoutineHandle{}) StopCoroutine(autoRoutine_);
    autoRoutine_ = StartCoroutine(AutoScrollRoutine(dir, speed, steps));
}

void SpinnerMagnet::OnAutoScrollStep(int) { ++stepCount; }

// Turns the wheel until the focus has changed steps times. Only motion ends the loop, so dir must
// not be 0 when steps is above 0.
engine::Routine SpinnerMagnet::AutoScrollRoutine(int dir, float speed, int steps) {
    stepCount = 0;
    autoScroll = true;
    // A routine stopped midway leaves its subscription behind; without this removal each focus
    // change would count twice.
    if (stepToken_) onValueChange.remove(stepToken_);
    stepToken_ = onValueChange.add(this, &SpinnerMagnet::OnAutoScrollStep);
    // The focus reported first is the one the scroll starts from.
    UpdateOnFocused();
    // Marking the present focus as already reported keeps it from counting as the first step.
    oldOnFocusedElement = onFocusedElement = engine::Ref<engine::RectTransform>(GetElement(minDistanceElement));
    while (stepCount < steps) {
        const float limit = 1.2f * maxVelocity;
        realY = std::clamp(FrameTime() * speed * static_cast<float>(dir), -limit, limit);
        co_await engine::NextFrame();
    }
    // A small rest of speed in the same direction hands over to the damping and the pull, which
    // bring the nearest element to the magnet.
    realY = (dir > 0 ? 1.0f : dir < 0 ? -1.0f : 0.0f) * 0.1f;
    onValueChange.remove(stepToken_);
    stepToken_ = 0;
    autoScroll = false;
}

void SpinnerMagnet::ScrollTo(int dir, float speed) {
    if (autoRoutine_ != engine::RoutineHandle{}) StopCoroutine(autoRoutine_);
    autoRoutine_ = StartCoroutine(ScrollToRoutine(dir, speed));
}

// Runs until autoScroll is cleared elsewhere. Unlike in AutoScrollRoutine, speed is signed and
// counted per frame, not per second; dir only sets the sign of the last small push.
engine::Routine SpinnerMagnet::ScrollToRoutine(int dir, float speed) {
    autoScroll = true;
    while (autoScroll) {
        const float limit = 1.2f * maxVelocity;
        realY = std::clamp(speed, -limit, limit);
        co_await engine::NextFrame();
    }
    realY = (dir > 0 ? 1.0f : dir < 0 ? -1.0f : 0.0f) * 0.1f;
}

void SpinnerMagnet::MoveContent(float offset) { SetContentY(ContentY() + offset); }

void SpinnerMagnet::ClearRoot(engine::Transform* root) {
    if (!root) return;
    // Counting forward relies on Destroy leaving the children in place for now; SetupRoutine waits
    // a frame before adding new ones.
    for (int i = 0; i < root->childCount(); ++i) engine::Destroy(root->GetChild(i)->gameObject());
}

float SpinnerMagnet::PointerCoordinate() const {
    const engine::Vec2 p = engine::Input::mousePosition();
    return horizontalSpinner ? p.x : p.y;
}

float SpinnerMagnet::FrameTime() const { return unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime(); }

// Distances are taken in the scroll view's local space, so they do not depend on how the canvas is
// scaled. Without a scroll view, this object's own space is used.
engine::Vec3 SpinnerMagnet::InViewport(const engine::Transform* t) const {
    const engine::Transform* space = _scroll ? _scroll->transform() : transform();
    return space->InverseTransformPoint(t->position());
}

float SpinnerMagnet::ContentY() const { return content ? content->transform()->localPosition().y : 0.0f; }

void SpinnerMagnet::SetContentY(float y) {
    if (!content) return;
    engine::Transform* t = content->transform();
    engine::Vec3 p = t->localPosition();
    p.y = y;
    t->setLocalPosition(p);
}

// After siblings change order, the layout is redone at once so that the elements' positions match
// the new content offset within the same frame.
void SpinnerMagnet::RebuildLayout() {
    if (engine::RectTransform* box = content.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
}

void SpinnerMagnet::describe(engine::Schema& s) {
    s.field("magnet", &SpinnerMagnet::magnet)
        .field("_scroll", &SpinnerMagnet::_scroll)
        .field("content", &SpinnerMagnet::content)
        .field("breakSpeed", &SpinnerMagnet::breakSpeed)
        .field("k_drag", &SpinnerMagnet::k_drag)
        .field("maxVelocity", &SpinnerMagnet::maxVelocity)
        .field("horizontalSpinner", &SpinnerMagnet::horizontalSpinner)
        .field("reverse", &SpinnerMagnet::reverse)
        .field("minScale", &SpinnerMagnet::minScale)
        .field("maxScale", &SpinnerMagnet::maxScale)
        .field("unscaledTime", &SpinnerMagnet::unscaledTime);
    s.method("StopAutoScroll", &SpinnerMagnet::StopAutoScroll)
        .method("TurnMagnet", &SpinnerMagnet::TurnMagnet)
        .method("MoveContent", &SpinnerMagnet::MoveContent)
        .method("UpdateOnFocused", &SpinnerMagnet::UpdateOnFocused)
        .method("OnStartDrag", &SpinnerMagnet::OnStartDrag)
        .method("OnEndDrag", &SpinnerMagnet::OnEndDrag);
}
ENGINE_REGISTER(SpinnerMagnet)

}  // namespace PellixScripts

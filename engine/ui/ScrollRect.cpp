/*
 * Moves the content rectangle under a drag, a release or a normalized position. Pointer handlers
 * set the content straight from the pointer, while LateUpdate runs the spring and the inertia,
 * samples the drag speed and raises onValueChanged. The edge arithmetic works on viewBounds_ and
 * contentBounds_, both in the view's local space, which updateBounds must refresh before
 * calculateOffset or a normalized position reads them. Moves by drag and inertia go through
 * setContentAnchoredPosition, which honours the horizontal and vertical switches; setNormalized
 * writes the local position itself.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool enumFromName(std::string_view s, ScrollRect::MovementType& v) {
    static const char* const names[] = {"Unrestricted", "Elastic", "Clamped"};
    return enumFromList(s, v, names);
}

void ScrollRect::describe(Schema& s) {
    s.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("onValueChanged", &ScrollRect::onValueChanged)
        .method("StopMovement", &ScrollRect::StopMovement)
        .method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}
ENGINE_REGISTER(ScrollRect)

namespace {

float axisOf(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
// Axis 0 is x, any other index y. The reference form lets per-axis code write back into the
// vector.
float& axisOf(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

// Pulling past an edge moves the content less and less, never more than the view size.
float rubberDelta(float overStretching, float viewSize) {
    // With a 200 unit view, a pull of 100 past the edge gives (1 - 1 / 1.275) * 200, about 43
    // units. The sign follows the pull, and a view without size gives 0 instead of a division by
    // zero.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would land beyond the target ends on it with zero velocity, so a long frame
    // cannot throw the content past the edge it springs to.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

// Forgets the last frame's state, so the first LateUpdate after enabling records a baseline and
// raises no event.
void ScrollRect::OnEnable() { hasPrev_ = false; }

// Ends the drag too: OnDrag events that still arrive are ignored until the next OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// Expresses both rectangles in the view's local space, so they can be compared even when the
// content has another parent, scale or rotation. Without a view the old bounds stay; without
// content its bounds become zero.
void ScrollRect::updateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx = -mn;
    for (auto& w : corners) {
        Vec2 p = view->transform()->InverseTransformPoint(w).xy();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view sits in it as its pivot says.
    Vec2 size = mx - mn, center = (mn + mx) * 0.5f, pivot = c->pivot();
    // Small content is widened to the view size around its pivot. Content 100 wide with pivot x 0
    // in a 200 wide view has an excess of 100: the centre moves right by 50 and the bounds run
    // from its left edge to 200 beyond it. Resting at the view's left edge therefore counts as in
    // place.
    Vec2 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that closes a gap between the view's edge and the content's after a trial
// move by `delta`; nothing is moved here. With a view of 0..200 and content at 10..410 the x
// result is -10. Content bounds are at least as large as the view after updateBounds, so gaps on
// two opposite sides do not occur together. The 0.001 tolerance keeps rounding from starting a
// correction.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
    if (horizontal) {
        float minOffset = viewBounds_.min.x - mn.x, maxOffset = viewBounds_.max.x - mx.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = viewBounds_.min.y - mn.y, maxOffset = viewBounds_.max.y - mx.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Bounds are measured again after a real move, so callers may read them straight away.
    if (p != cur) {
        c->setAnchoredPosition(p);
        updateBounds();
    }
}

// A press stops coasting content, before it is known whether a drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    updateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, pointerStartLocal_);
    // OnDrag works from these two start values rather than from the last event, so rounding and
    // edge corrections do not add up over a long drag.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    updateBounds();
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // contentBounds_ describes the content where it is now, so the trial move is the wanted
    // position minus the current one.
    Vec2 offset = calculateOffset(position - content->anchoredPosition());
    position += offset;
    // `position` now sits exactly at the edge, and the rubber part is let back out. Pulled 100
    // past the left edge of a 200 wide view, the offset is -100, rubberDelta gives about -43, and
    // subtracting it leaves the content 43 past the edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    updateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = calculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axisOf(velocity_, axis);
            // The spring takes over only on an axis that is out of bounds, and it starts from the
            // current velocity, so a fling runs past the edge and comes back. It works with
            // inertia switched off as well.
            if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
                float p = axisOf(position, axis);
                axisOf(position, axis) = smoothDamp(p, p + axisOf(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135 a speed of
                // 1000 falls to 135 after one second, however many frames that took. Speeds below
                // 1 unit per second are cut to 0, as the decay alone would hardly ever get there.
                v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(v) < 1) v = 0;
                axisOf(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
        setContentAnchoredPosition(position);
    }
    // Follows the drag speed smoothly so that a release has a velocity to coast with. At 60 frames
    // per second each frame takes about a sixth of the new value; from 0.1 seconds up the new
    // value replaces the old. This has to run before prevPosition_ is overwritten below.
    if (dragging_ && inertia && dt > 0) {
        Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vec2::lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    Vec2 now = c->anchoredPosition();
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || now != prevPosition_) {
        // The new state is stored before the event is raised, so a listener that moves the content
        // is noticed as a change in the next LateUpdate.
        bool notify = hasPrev_;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = now;
        hasPrev_ = true;
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() {
    updateBounds();
    float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // With nothing to scroll the division has no meaning, so the answer is just 0 or 1. Otherwise
    // a view at 0..200 over content at -100..400 gives 100 / 300, about 0.33. Content pulled past
    // an edge gives values outside 0..1.
    if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() {
    updateBounds();
    float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

void ScrollRect::setHorizontalNormalizedPosition(float v) { setNormalized(v, 0); }
void ScrollRect::setVerticalNormalizedPosition(float v) { setNormalized(v, 1); }
void ScrollRect::setNormalizedPosition(Vec2 v) {
    setNormalized(v.x, 0);
    setNormalized(v.y, 1);
}

void ScrollRect::setNormalized(float value, int axis) {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view) return;
    if (!std::isfinite(value)) value = 0;
    // Pending layout changes are applied first, otherwise the hidden length would come from an
    // outdated content size.
    LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    updateBounds();
    // For a view of 0..200, content 500 long and value 0.5, 300 units are hidden and the content's
    // lower bound belongs at -150. The value is not clamped, so one outside 0..1 places the
    // content past its edge.
    float hidden = axisOf(contentBounds_.size(), axis) - axisOf(viewBounds_.size(), axis);
    float contentMin = axisOf(viewBounds_.min, axis) - value * hidden;
    // The content's local position moves by the gap between where its bounds are and should be.
    Vec3 lp = c->transform()->localPosition();
    float& coord = axis == 0 ? lp.x : lp.y;
    float wanted = coord + contentMin - axisOf(contentBounds_.min, axis);
    // Moves under 0.01 are dropped and leave the velocity alone; a real move stops inertia on this
    // axis only.
    if (std::fabs(coord - wanted) > 0.01f) {
        coord = wanted;
        c->transform()->setLocalPosition(lp);
        axisOf(velocity_, axis) = 0;
        updateBounds();
    }
}

}  // namespace engine

/*
 * Keeps two descriptions of a rectangle in step: the anchor, pivot, size and anchored position
 * fields, and the local position of its Transform. Reads first pull in any move made directly on
 * the Transform, using its change count to notice one, while setters write the result back.
 * Changes to anchors, pivot or size run through changeGeometry, which also carries them to the
 * descendants they affect. The utility functions at the end convert between screen, world and
 * local points through the root canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::describe(Schema& s) {
    s.property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
        .property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition)
        .method("StretchToParent", &RectTransform::StretchToParent);
}
ENGINE_REGISTER(RectTransform)

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parentObject() : nullptr;
    if (!p) return nullptr;
    // The cached parent counts only while the object's parent is still the same; a null cached
    // rectangle is looked up again on each call.
    if (p == parentObject_)
        if (RectTransform* cached = parent_.get()) return cached;
    parentObject_ = p;
    parent_ = p->GetComponent<RectTransform>();
    return parent_.get();
}

Rect RectTransform::parentLocalRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    Rect pr = parentLocalRect();
    // The anchors' share of the parent plus sizeDelta: anchors 0 to 1 in a parent 800 wide with
    // sizeDelta.x = -20 give 780.
    return {(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    // Local space has its origin at the pivot, so a width of 100 with pivot 0.5 starts at x = -50.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference(const Rect& p) const {
    float ax = lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {p.x + ax * p.width, p.y + ay * p.height};
}

// The inverse of writeTransform. With a parent rectangle starting at x = -400 and both anchors at
// 0, a local x of -350 reads as an anchored x of 50. It uses the parent's current rectangle, so it
// must run before that rectangle changes.
void RectTransform::syncFromTransform() const {
    const Transform* t = transform();
    if (!t || t->changeCount() == syncedChange_) return;
    const Vec2 local = t->localPosition().xy();
    // A new rectangle on an object that was never placed stands at its anchors (anchored position
    // 0), whatever the parent's pivot; one on a placed object keeps that place.
    if (syncedChange_ == UINT64_MAX && local == Vec2{}) anchoredPosition_ = {};
    else anchoredPosition_ = local - anchorReference(parentLocalRect());
    syncedChange_ = t->changeCount();
}

void RectTransform::Awake() {
    // Reading first keeps the place of an object that was already positioned; writing first would
    // overwrite it.
    syncFromTransform();
    writeTransform();
}

void RectTransform::writeTransform() {
    Transform* t = transform();
    if (!t) return;
    Vec3 lp = t->localPosition();
    Vec2 p = anchorReference(parentLocalRect()) + anchoredPosition_;
    if (lp.x != p.x || lp.y != p.y) t->setLocalPosition({p.x, p.y, lp.z});
    // Taken after the write, so that our own move is not mistaken for an outside one at the next
    // sync.
    syncedChange_ = t->changeCount();
}

// Only children whose size follows ours (split anchors) pass a change on to their own children;
// the others just move.
void RectTransform::syncDescendants() const {
    const Transform* t = transform();
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>();
        if (!child) continue;
        child->syncFromTransform();
        if (child->anchorMin_ != child->anchorMax_) child->syncDescendants();
    }
}

void RectTransform::writeDescendants() {
    Transform* t = transform();
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>();
        if (!child) continue;
        child->writeTransform();
        if (child->anchorMin_ != child->anchorMax_) child->writeDescendants();
    }
}

template <class F>
void RectTransform::changeGeometry(F&& change) {
    // Pending outside moves, ours and the descendants', must be converted against the old
    // geometry; after the change they would be measured from the wrong anchor points.
    syncFromTransform();
    syncDescendants();
    change();
    writeTransform();
    writeDescendants();
}

void RectTransform::setAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    changeGeometry([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    changeGeometry([&] { anchorMax_ = v; });
}
// The anchored position is kept, so the rectangle shifts: with equal anchors and width 100, going
// from pivot 0.5 to 0 moves it 50 units right.
void RectTransform::setPivot(Vec2 v) {
    if (v == pivot_) return;
    changeGeometry([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    changeGeometry([&] { sizeDelta_ = v; });
}

Vec2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchoredPosition_;
}

// Size and pivot stay the same, so the children's local positions still hold and no pass over
// descendants is needed.
void RectTransform::setAnchoredPosition(Vec2 v) {
    syncFromTransform();
    anchoredPosition_ = v;
    writeTransform();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower left corner and leaves offsetMax alone. With pivot 0.5, raising x by 10 takes 10
// off sizeDelta and adds 5 to the position, so the right side stays put.
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    changeGeometry([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ += Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    });
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    changeGeometry([&] {
        sizeDelta_ += offset;
        anchoredPosition_ += Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
    });
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    // Clockwise from the bottom left, as y points up.
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    Mat4 m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.point(out[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float sz) {
    int a = int(axis);
    Rect pr = parentLocalRect();
    Vec2 d = sizeDelta_;
    // The part of the size that comes from the anchors: anchors 0.25 to 0.75 in a parent 800 wide
    // span 400, so a requested 500 needs a sizeDelta of 100.
    float span = a == 0 ? (anchorMax_.x - anchorMin_.x) * pr.width : (anchorMax_.y - anchorMin_.y) * pr.height;
    (a == 0 ? d.x : d.y) = sz - span;
    setSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float sz) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    changeGeometry([&] {
        if (axis == 0) {
            anchorMin_.x = anchorMax_.x = anchor;
            sizeDelta_.x = sz;
            // Right edge, inset 10, size 100, pivot 0.5 gives -60, which puts the rectangle's
            // right side at -10 from the parent's.
            anchoredPosition_.x = end ? -inset - sz * (1 - pivot_.x) : inset + sz * pivot_.x;
        } else {
            anchorMin_.y = anchorMax_.y = anchor;
            sizeDelta_.y = sz;
            anchoredPosition_.y = end ? -inset - sz * (1 - pivot_.y) : inset + sz * pivot_.y;
        }
    });
}

void RectTransform::StretchToParent() {
    changeGeometry([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
        anchoredPosition_ = {0, 0};
    });
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vec2 screenPoint, Vec2& local) {
    if (!rt) return false;
    Canvas* canvas = rt->gameObject()->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return false;
    Vec3 world = root->ScreenToWorld(screenPoint);
    Vec3 p = rt->transform()->InverseTransformPoint(world);
    // Written before the finite check, so a false result can still leave an unusable value in
    // `local`.
    local = p.xy();
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rt, Vec2 screenPoint) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return false;
    return rt->rect().contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rt, Vec3 world) {
    if (!rt) return {};
    Canvas* canvas = rt->gameObject()->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // Without a root canvas the world x and y are returned unconverted.
    return root ? root->WorldToScreen(world) : world.xy();
}

}  // namespace engine

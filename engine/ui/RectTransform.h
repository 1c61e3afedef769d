#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors, pivot, size and position.
//
// Units are canvas units (reference pixels). The object's Transform keeps the local position,
// rotation and scale; its local x/y is the pivot's place in the parent rectangle measured from
// the parent's pivot. The anchored position is the pivot's offset from the anchor reference
// point (the anchors interpolated by the pivot). Either may be written: a write to the local
// position is read back into the anchored position, and a change of the parent's rectangle moves
// the local position so that the anchored position stays. A rectangle added to an object that
// stands at its parent's origin starts at its anchors (anchored position 0).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    void Awake() override;

    /// Lower-left anchor as a fraction of the parent's rectangle (0..1 each).
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v);
    /// Upper-right anchor as a fraction of the parent's rectangle.
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v);
    /// The point the element scales and rotates about, as a fraction of its own rectangle.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v);
    /// Size minus the anchored span of the parent, canvas units (the plain size when the anchors meet).
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);
    /// The pivot's offset from the anchor reference point, canvas units.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 v);
    /// Lower-left corner's offset from the lower-left anchor, and the upper-right's from the upper-right anchor.
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 v);

    /// The rectangle in local canvas units, relative to the pivot (x, y is the lower-left corner).
    Rect rect() const;
    Vec2 size() const;
    /// Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 out[4]) const;
    /// Corners in local space, same order.
    void GetLocalCorners(Vec3 out[4]) const;

    /// Sets the size along one axis, keeping the anchors (canvas units).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge and places the element `inset` units from it with `size` units.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Fills the parent's rectangle: anchors 0..1, no size delta, no offset.
    void StretchToParent();

    /// The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    /// The parent rectangle in the parent's local space (a zero rectangle without a parent rect).
    Rect parentLocalRect() const;

    /// Marks the layout of this element (and the nearest layout controllers above it) for rebuilding.
    void MarkLayoutDirty();

private:
    friend struct LayoutRebuilder;
    template <class F>
    void changeGeometry(F&& change);
    Vec2 anchorReference(const Rect& parent) const;
    void syncFromTransform() const;
    void writeTransform();
    void syncDescendants() const;
    void writeDescendants();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{};
    // Transform change count at the last agreement between the local position and the anchored
    // position; a different count means someone moved the Transform since.
    mutable uint64_t syncedChange_ = UINT64_MAX;
    // The parent's RectTransform, looked up again when the parent object changes (the object
    // pointer is only compared, never followed).
    mutable const GameObject* parentObject_ = nullptr;
    mutable Ref<RectTransform> parent_;
};

/// Conversions between screen pixels and UI rectangles.
struct RectTransformUtility {
    /// True when the screen point (pixels, origin bottom left) falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform* rt, Vec2 screenPoint);
    /// The screen point in the rectangle's local space (canvas units from its pivot); false when off-plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vec2 screenPoint, Vec2& localPoint);
    /// Where a world point of a UI element's canvas lands on the screen, pixels.
    static Vec2 WorldToScreenPoint(const RectTransform* rt, Vec3 world);
};

}  // namespace engine

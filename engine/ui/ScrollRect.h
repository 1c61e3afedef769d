#pragma once
// A scroll view: dragging moves `content` inside `viewport`, with elastic or clamped edges and
// inertia after release. Its drag handlers are public so that a component on the same object
// can take the events and forward them.
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    /// What moves; usually a child of the viewport.
    Ref<RectTransform> content;
    /// The visible area; none means this object's rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back inside (elastic).
    float elasticity = 0.1f;
    /// The content keeps moving after a release.
    bool inertia = true;
    /// Fraction of the speed left after one second.
    float decelerationRate = 0.135f;
    /// Raised with normalizedPosition whenever the content or the bounds moved this frame.
    SceneEvent<Vec2> onValueChanged;

    /// 0 at the left edge of the content, 1 at its right edge.
    float horizontalNormalizedPosition();
    void setHorizontalNormalizedPosition(float v);
    /// 0 at the bottom of the content, 1 at its top.
    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float v);
    Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 v);
    /// Content speed, canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    /// Stops inertia at once.
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void SetHorizontalNormalizedPosition(float v) { setHorizontalNormalizedPosition(v); }
    void SetVerticalNormalizedPosition(float v) { setVerticalNormalizedPosition(v); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* viewRect() const;
    void updateBounds();
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentAnchoredPosition(Vec2 p);
    void setNormalized(float value, int axis);

    Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vec2 velocity_;
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

bool enumFromName(std::string_view s, ScrollRect::MovementType& v);

}  // namespace engine

#pragma once
// An endless picker wheel: a column of recycled elements inside a scroll view. A drag or a flick
// moves the column; it coasts, slows down, snaps the element nearest to the magnet onto it and
// scales every element by its distance to the magnet. The owner maps child positions to values,
// writes the elements, and rewrites an element whenever the wheel moves it to the other end.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace PellixScripts {

/// The critically damped step toward `target` (unlimited speed), with `velocity` as its state;
/// it never passes the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

class SpinnerMagnet : public engine::Behaviour {
    ENGINE_COMPONENT(SpinnerMagnet)
public:
    /// The focus point.
    engine::Ref<engine::RectTransform> magnet;
    /// The viewport; its height decides how many elements exist.
    engine::Ref<engine::ScrollRect> _scroll;
    /// Parent of the elements, moved up and down.
    engine::Ref<engine::RectTransform> content;
    bool drag = false;
    float elSize = 0;
    int needElements = 0;
    int added = 2;
    float initVel = 0;
    engine::Vec2 initDragPos;
    engine::Vec2 lastInput;
    float breakSpeed = 5;
    float k_drag = 0.75f;
    /// Content units per frame.
    float maxVelocity = 25;
    float vel = 0;
    /// Current speed: content units added to the content's height each frame.
    float realY = 0;
    std::vector<float> distance;
    int minDistanceElement = 0;
    engine::Ref<engine::RectTransform> onFocusedElement;
    engine::Ref<engine::RectTransform> oldOnFocusedElement;
    int direction = 0;
    int allElements = 0;
    int scrollElements = 0;
    /// Value index of the element at child position 0; the owner keeps it up to date.
    int currentIndex = 0;
    /// An element went to the other end: 1 (from the top to the bottom) or -1.
    engine::Event<int, engine::RectTransform*> onSwap;
    /// The elements exist, in child order.
    engine::Event<const std::vector<engine::RectTransform*>&> onSetup;
    /// Another element came into focus (its child position).
    engine::Event<int> onValueChange;
    engine::Event<> onDrag;
    bool inited = false;
    int addIndexToCenter = 0;
    float _min = 0, _max = 0, _step = 1;
    int currentValue = 0;
    bool horizontalSpinner = false;
    bool reverse = false;
    bool autoScroll = false;
    bool magneting = false;
    float minScale = 0.7f;
    float maxScale = 1.4f;
    bool unscaledTime = false;
    int stepCount = 0;

    void Awake() override;
    void LateUpdate() override;

    /// Stores the range and step and builds the elements from `elementPrefab` over two frames.
    void Setup(engine::GameObject* elementPrefab, float min, float max, float step);
    engine::RectTransform* GetElement(int i) const;
    /// The value index of a child position.
    int GetNumElementByIndex(int index) const;
    /// The value of a child position.
    int GetValueByIndex(int index) const;
    /// Forgets the focused element, so that the next frame reports it again.
    void UpdateOnFocused();
    /// Scrolls at `speed` toward `direction` until `steps` elements have come into focus, then
    /// lets the wheel brake and snap.
    void AutoScroll(int direction, float speed, int steps);
    /// Scrolls until StopAutoScroll.
    void ScrollTo(int direction, float speed);
    void StopAutoScroll() { autoScroll = false; }
    void TurnMagnet(bool turn) { magneting = turn; }
    void MoveContent(float offset);
    /// Destroys every child of `root` at the end of the frame.
    static void ClearRoot(engine::Transform* root);
    void OnStartDrag();
    void OnEndDrag();

private:
    engine::Routine SetupRoutine(engine::Ref<engine::GameObject> elementPrefab);
    engine::Routine AutoScrollRoutine(int direction, float speed, int steps);
    engine::Routine ScrollToRoutine(int direction, float speed);
    float PointerCoordinate() const;
    float FrameTime() const;
    engine::Vec3 InViewport(const engine::Transform* t) const;
    float ContentY() const;
    void SetContentY(float y);
    void RebuildLayout();
    void OnAutoScrollStep(int);

    engine::RoutineHandle setupRoutine_;
    engine::RoutineHandle autoRoutine_;
    engine::EventToken stepToken_ = 0;
};

}  // namespace PellixScripts

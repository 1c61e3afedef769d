#pragma once
// Pointer events and the interfaces that receive them. A component on a UI object implements the
// interfaces it cares about; the event system calls every enabled component of the object that
// implements one. Press and click go to the nearest object (the hit one or an ancestor) that
// handles them; drags to the nearest that handles IDragHandler.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// One pointer's state, passed to every handler. Positions are screen pixels, origin bottom left.
struct PointerEventData {
    int pointerId = 0;             ///< the finger id of the touch
    Vec2 position;                 ///< where the pointer is now
    Vec2 delta;                    ///< movement since the last event, pixels
    Vec2 pressPosition;            ///< where the pointer went down
    Ref<GameObject> pointerCurrentRaycast;  ///< the topmost UI object under the pointer now
    Ref<GameObject> pointerPressRaycast;    ///< the topmost UI object under the pointer at press
    Ref<GameObject> pointerPress;  ///< the object that took the press (it gets up and click)
    Ref<GameObject> pointerDrag;   ///< the object that takes drags
    bool dragging = false;         ///< a drag has begun (the pointer moved past the threshold)
    bool eligibleForClick = false; ///< a release now would click pointerPress
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
/// A press and a release over the same object, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
/// The pointer went down on a drag handler; a drag may follow.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine

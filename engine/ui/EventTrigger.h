#pragma once
// Pointer events as scene events: each entry maps one kind of event to a scene event. Entries
// can be added, removed and replaced while running (a component that takes over a scroll view
// swaps in its own).
#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class EventTriggerType {
    PointerDown = 0,
    PointerUp = 1,
    PointerClick = 2,
    InitializePotentialDrag = 3,
    BeginDrag = 4,
    Drag = 5,
    EndDrag = 6,
};
bool enumFromName(std::string_view s, EventTriggerType& v);

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        /// Listeners get the pointer's data for this event (valid during the call only).
        SceneEvent<PointerEventData*> callback;
        static void describeRecord(RecordSchema<Entry>& s);
    };
    /// Every entry whose kind matches runs, in list order.
    std::vector<Entry> triggers;

    /// Adds a listener for one kind of event (a new entry).
    EventToken Add(EventTriggerType kind, std::function<void(PointerEventData*)> fn);
    /// Replaces every entry of that kind with one holding just this listener.
    EventToken Replace(EventTriggerType kind, std::function<void(PointerEventData*)> fn);
    /// Removes every entry of that kind.
    void Remove(EventTriggerType kind);

    void OnPointerDown(PointerEventData& e) override { fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { fire(EventTriggerType::EndDrag, e); }

private:
    void fire(EventTriggerType kind, PointerEventData& e);
};

}  // namespace engine

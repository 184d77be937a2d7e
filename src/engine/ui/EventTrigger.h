/*
 * Turns the interface events that reach an object into callbacks set up as data. The handler
 * overrides drop their event argument and pass just a type to raise(), so a callback gets no
 * pointer position from here. Entries live in two parallel vectors, which describe() exposes under
 * their own names.
 */
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

// The numbers are what eventIDs stores, so changing one would give a new meaning to existing data.
// They are not contiguous: 8, 11 and 12 name no type here.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    Select = 9,
    Deselect = 10,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15
};

// Raises the callback of every entry whose event type occurs on its object. Entries are the pairs
// (eventIDs[i], callbacks[i]), so documents can list them.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
public:
    // Index i here belongs to index i in callbacks, so an insertion or removal must be made in
    // both.
    std::vector<int> eventIDs;
    std::vector<EventBinding> callbacks;

    // The callback of the first entry of that type, added when there is none.
    EventBinding& entry(EventTriggerType type);

    // The class implements all these interfaces, so handlerOf() stops at an object with an active
    // trigger even when no entry matches the event. executeHierarchy() then does not go on to an
    // ancestor's handler.
    void OnPointerEnter(PointerEventData&) override { raise(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { raise(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { raise(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { raise(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { raise(EventTriggerType::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { raise(EventTriggerType::BeginDrag); }
    void OnDrag(PointerEventData&) override { raise(EventTriggerType::Drag); }
    void OnEndDrag(PointerEventData&) override { raise(EventTriggerType::EndDrag); }
    void OnDrop(PointerEventData&) override { raise(EventTriggerType::Drop); }
    void OnScroll(PointerEventData&) override { raise(EventTriggerType::Scroll); }
    void OnSelect() override { raise(EventTriggerType::Select); }
    void OnDeselect() override { raise(EventTriggerType::Deselect); }
    void OnSubmit() override { raise(EventTriggerType::Submit); }

    static void describe(TypeBuilder<EventTrigger>& t) {
        t.field("eventIDs", &EventTrigger::eventIDs).field("callbacks", &EventTrigger::callbacks);
    }

protected:
    // Events arrive through the handler interfaces, not by frame.
    bool receivesFrameCallbacks() const override { return false; }

private:
    void raise(EventTriggerType type);
};

}  // namespace engine::ui

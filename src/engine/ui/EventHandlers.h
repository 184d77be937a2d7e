#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

enum class Key { None, Return, Backspace, Delete, Escape, Tab, Left, Right, Home, End };

// One pointer (a finger) as the event system tracks it between its events.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

// Components take pointer, selection and key events by implementing these; an event goes to the
// hit object or the nearest ancestor with a handler.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler {
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual void OnDeselect() = 0;
};
struct ISubmitHandler {
    virtual void OnSubmit() = 0;
};
// Keys and typed text while the object is selected.
struct ITextInputHandler {
    virtual void OnKeyInput(Key key) = 0;
    virtual void OnTextInput(const std::string& utf8) = 0;
};

}  // namespace engine::ui

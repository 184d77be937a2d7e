#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Input.h"

namespace engine::ui {

// Turns injected input into UI events: enter and exit as the pointer moves, down, up and click on
// the top-most hit, drags once the pointer moved past the drag threshold (which also cancels the
// click), scroll, selection, and keys to the selected object. Fingers leave when lifted. A press
// that hits no UI element but a collider under the main camera sends "OnMouseDown" to the collider's
// object; its release sends "OnMouseUp", and "OnMouseUpAsButton" when it ends over the same object.
class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}
    // Of the current engine.
    static EventSystem& current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    bool IsPointerOverGameObject(int pointer = 0) const;
    const PointerEventData* pointer(int id) const;

    // Takes the queued input and sends its events now.
    void process();
    void handle(const InputEvent& e);

private:
    PointerEventData& data(int id);
    void moveTo(PointerEventData& p, glm::vec2 position);
    void enterExit(PointerEventData& p, GameObject* target);
    void press(PointerEventData& p);
    void release(PointerEventData& p);
    void keyInput(const InputEvent& e);
    bool clickPath(const std::string& path);
    void pressCollider(const PointerEventData& p);
    void releaseCollider(const PointerEventData& p);

    UiSystem& ui_;
    std::map<int, Ref<GameObject>> colliderPress_;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

// The object at a path of names from a root ("UIRoot/Canvas/WT_WINDOW/Button"), inactive ones
// included; null when there is none.
GameObject* find(std::string_view path);
// Presses and releases the pointer at the centre of the object's rectangle, as a finger would:
// true when the press reached the object (or one of its children), false when it is missing,
// inactive, or covered by something else.
bool click(std::string_view path);
bool click(GameObject& target);
// Whether a press at the centre of the object's rectangle would reach it (or one of its children):
// false when it is inactive, hidden or covered by something else.
bool clickable(GameObject& target);

}  // namespace engine::ui

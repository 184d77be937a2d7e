/*
 * Turns input events into handler calls on game objects, keeping one PointerEventData per pointer
 * id between them. Each pointer event first goes through moveTo, which raycasts the UI and updates
 * enter and exit, so press, release and scroll act on the hit at the event's own position. A press
 * picks the objects that later receive up, click and drag, and release clears them again. Presses
 * that miss the UI fall through to colliders, tracked in a map of their own. The free functions at
 * the end find objects by path and click them through the same handle().
 */
#include "engine/ui/EventSystem.h"

#include <optional>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Negative so that a scripted click keeps its own pointer state and does not disturb a finger that
// is down.
constexpr int kClickPointer = -1;  // the finger of click(path), apart from injected ones
constexpr double kMultiClickSeconds = 0.3;

// The object of the collider under a screen point, seen through the main camera.
GameObject* colliderAt(glm::vec2 position) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(glm::vec3(position, 0.0f)), hit) || !hit.collider)
        return nullptr;
    return hit.collider->gameObject();
}

bool isAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

EventSystem& EventSystem::current() {
    return UiSystem::current().events();
}

// The new selection is stored before OnDeselect runs, so that handler already sees it. OnDeselect
// may itself select something else; the second check then skips OnSelect for an object that is no
// longer selected.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (go == selected_.get()) return;
    GameObject* old = selected_.get();
    selected_ = go;
    execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected_.get() == go)
        execute<ISelectHandler>(go, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.pointerEnter;
}

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Creates the state on first use and keeps it after the lift, so the next event of the same id
// finds its last position.
PointerEventData& EventSystem::data(int id) {
    auto [it, made] = pointers_.try_emplace(id);
    if (made) it->second.pointerId = id;
    return it->second;
}

void EventSystem::process() {
    for (const InputEvent& e : ui_.input().take()) handle(e);
}

void EventSystem::handle(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Down: {
            PointerEventData& p = data(e.pointer);
            if (p.pressed) release(p);  // a lost lift: end the old press first
            // Must come before press(), which takes its target from the raycast made here.
            moveTo(p, e.position);
            press(p);
            pressCollider(p);
            return;
        }
        case InputEvent::Kind::Move:
            moveTo(data(e.pointer), e.position);
            return;
        case InputEvent::Kind::Up: {
            PointerEventData& p = data(e.pointer);
            // The raycast at the lift position decides whether the release counts as a click or a
            // drop.
            moveTo(p, e.position);
            if (p.pressed) release(p);
            releaseCollider(p);
            // A lifted finger is over nothing.
            enterExit(p, nullptr);
            return;
        }
        case InputEvent::Kind::Scroll: {
            PointerEventData& p = data(e.pointer);
            moveTo(p, e.position);
            p.scrollDelta = e.delta;
            GameObject* hit = p.pointerCurrentRaycast.gameObject;
            executeHierarchy<IScrollHandler>(hit, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(p); });
            // Cleared so that later events of this pointer do not carry an old scroll amount.
            p.scrollDelta = {0, 0};
            return;
        }
        case InputEvent::Kind::KeyPress:
        case InputEvent::Kind::TextEntry:
            keyInput(e);
            return;
        case InputEvent::Kind::Click:
            clickPath(e.text);
            return;
    }
}

// Updates position and hit, then enter and exit, and only for a pressed pointer the drag. A drag
// begins and sends its first OnDrag within the same move.
void EventSystem::moveTo(PointerEventData& p, glm::vec2 position) {
    p.delta = position - p.position;
    p.position = position;
    p.pointerCurrentRaycast = ui_.raycast(position);
    enterExit(p, p.pointerCurrentRaycast.gameObject);
    if (!p.pressed) return;
    // Compares squared lengths to avoid a root. With the default threshold of 10, a move of (6, 8)
    // from the press gives 36 + 64 = 100, which just reaches 100 and counts as beyond.
    const bool beyond = glm::dot(position - p.pressPosition, position - p.pressPosition) >=
                        static_cast<float>(pixelDragThreshold * pixelDragThreshold);
    if (!p.dragging && (beyond || !p.useDragThreshold) && p.delta != glm::vec2(0.0f)) {
        // Past the threshold this press is a drag, never a click.
        if (beyond) p.eligibleForClick = false;
        if (GameObject* drag = p.pointerDrag.get()) {
            p.dragging = true;
            execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            // When the drag belongs to another object than the press, such as a parent of the
            // pressed one, the pressed object gets its OnPointerUp now and loses the click, so
            // release() will not send it a second one.
            if (p.pointerPress.get() != drag) {
                execute<IPointerUpHandler>(p.pointerPress.get(), "OnPointerUp",
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
                p.eligibleForClick = false;
                p.pointerPress = nullptr;
            }
        }
    }
    if (p.dragging && p.delta != glm::vec2(0.0f))
        execute<IDragHandler>(p.pointerDrag.get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(p); });
}

// Common ancestors get neither event. Going from A/B/C to A/D exits C, then B, and enters D, while
// A stays entered. A null target exits the whole chain, and a null old object enters the whole new
// one.
void EventSystem::enterExit(PointerEventData& p, GameObject* target) {
    GameObject* old = p.pointerEnter.get();
    if (old == target) return;
    // Exit the old chain up to the first object the new target also lies under; enter the rest.
    for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (target && isAncestorOrSelf(go, target)) break;
        execute<IPointerExitHandler>(go, "OnPointerExit",
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    }
    p.pointerEnter = target;
    for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (old && isAncestorOrSelf(go, old)) break;
        execute<IPointerEnterHandler>(go, "OnPointerEnter",
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
}

// Sets up the state for the whole press: the pressed object, the drag candidate and the press
// position against which the threshold is measured.
void EventSystem::press(PointerEventData& p) {
    GameObject* hit = p.pointerCurrentRaycast.gameObject;
    p.pressed = true;
    p.eligibleForClick = true;
    p.dragging = false;
    // Reset before OnInitializePotentialDrag is sent below, so a handler there can turn the
    // threshold off for this press alone.
    p.useDragThreshold = true;
    p.delta = {0, 0};
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    // Pressing elsewhere takes the selection away.
    if (handlerOf<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* pressed = executeHierarchy<IPointerDownHandler>(
        hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // An object that handles only clicks still becomes the pressed one, so release() can match it.
    if (!pressed) pressed = handlerOf<IPointerClickHandler>(hit);
    const double now = ui_.engine().clock().unscaledTime();
    if (pressed && pressed == p.pointerPress.get() && now - p.clickTime < kMultiClickSeconds)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    p.pointerDrag = handlerOf<IDragHandler>(hit);
    execute<IInitializePotentialDragHandler>(
        p.pointerDrag.get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

// Sends up first, then either click or drop, and end drag last. A click needs the lift to resolve
// to the same click handler as the press, so sliding off a button and lifting elsewhere sends
// none.
void EventSystem::release(PointerEventData& p) {
    GameObject* hit = p.pointerCurrentRaycast.gameObject;
    GameObject* pressed = p.pointerPress.get();
    execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    if (pressed && pressed == handlerOf<IPointerClickHandler>(hit) && p.eligibleForClick)
        execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    else if (p.dragging)
        executeHierarchy<IDropHandler>(hit, "OnDrop", [&](IDropHandler& h) { h.OnDrop(p); });
    p.pressed = false;
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    // The drag state is still set while OnEndDrag runs and is cleared only afterwards.
    if (p.dragging)
        execute<IEndDragHandler>(p.pointerDrag.get(), "OnEndDrag",
                                 [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
}

// Forgets an earlier press of this pointer first, so a press that lands on the UI leaves no
// collider waiting for a release.
void EventSystem::pressCollider(const PointerEventData& p) {
    colliderPress_.erase(p.pointerId);
    if (p.pointerCurrentRaycast.gameObject) return;
    GameObject* go = colliderAt(p.position);
    if (!go) return;
    colliderPress_[p.pointerId] = go;
    go->SendMessage("OnMouseDown", {}, SendMessageOptions::DontRequireReceiver);
}

void EventSystem::releaseCollider(const PointerEventData& p) {
    auto it = colliderPress_.find(p.pointerId);
    if (it == colliderPress_.end()) return;
    // Copied and erased before any message goes out, so handlers run with the map already updated.
    const Ref<GameObject> pressed = it->second;
    colliderPress_.erase(it);
    if (!pressed) return;
    pressed->SendMessage("OnMouseUp", {}, SendMessageOptions::DontRequireReceiver);
    // Asked again because OnMouseUp may have destroyed the object.
    if (pressed && colliderAt(p.position) == pressed.get())
        pressed->SendMessage("OnMouseUpAsButton", {}, SendMessageOptions::DontRequireReceiver);
}

// Without a selected object, keys and text are dropped. Return becomes OnSubmit only when the
// object has no text handler, so a text field gets the key itself.
void EventSystem::keyInput(const InputEvent& e) {
    GameObject* target = selected_.get();
    if (!target) return;
    const bool typed = execute<ITextInputHandler>(target, "OnTextInput", [&](ITextInputHandler& h) {
        if (e.kind == InputEvent::Kind::TextEntry)
            h.OnTextInput(e.text);
        else
            h.OnKeyInput(e.key);
    });
    if (!typed && e.kind == InputEvent::Kind::KeyPress && e.key == Key::Return && sendNavigationEvents)
        execute<ISubmitHandler>(target, "OnSubmit", [](ISubmitHandler& h) { h.OnSubmit(); });
}

bool EventSystem::clickPath(const std::string& path) {
    GameObject* go = find(path);
    return go && click(*go);
}

// Splits off the first name to match a root, and leaves the rest to Transform::Find.
// "UI/Canvas/Button" looks for the root "UI" and then "Canvas/Button" below it. When several roots
// share the name, the search goes on to the next one if the rest is not found.
GameObject* find(std::string_view path) {
    Engine* engine = Engine::currentOrNull();
    if (!engine || path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* root : engine->roots()) {
        if (root->gameObject()->name() != first) continue;
        if (slash == std::string_view::npos) return root->gameObject();
        if (Transform* t = root->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

bool click(std::string_view path) {
    GameObject* go = find(path);
    return go && click(*go);
}

namespace {

// The centre of the object's rectangle when a press there reaches it.
std::optional<glm::vec2> pressPoint(GameObject& target) {
    auto* rt = dynamic_cast<RectTransform*>(target.transform());
    if (!rt || !target.activeInHierarchy()) return std::nullopt;
    UiSystem& ui = UiSystem::of(target.engine());
    // The rectangle and the raycast both depend on a current layout, so it is brought up to date
    // first.
    ui.ensureLayout();
    const glm::vec2 centre = rt->screenRect().center();
    const RaycastResult hit = ui.raycast(centre);
    if (!hit.gameObject || !isAncestorOrSelf(&target, hit.gameObject)) return std::nullopt;
    return centre;
}

}  // namespace

bool clickable(GameObject& target) {
    return pressPoint(target).has_value();
}

// Sends down and up straight to handle(), past the input queue, so the handlers have run when it
// returns. Both use the centre found beforehand, even if the press moves the object, so no drag
// starts between them. True means the press reached the object, not that anything handled it.
bool click(GameObject& target) {
    const auto at = pressPoint(target);
    if (!at) return false;
    const glm::vec2 centre = *at;
    UiSystem& ui = UiSystem::of(target.engine());
    ui.events().handle(InputEvent::at(InputEvent::Kind::Down, kClickPointer, centre));
    ui.events().handle(InputEvent::at(InputEvent::Kind::Up, kClickPointer, centre));
    return true;
}

}  // namespace engine::ui

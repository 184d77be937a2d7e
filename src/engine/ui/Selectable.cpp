/*
 * Turns pointer, selection and enabling events into one of five states and shows it on the target
 * graphic. The handlers only change a flag and call refresh(), which works the state out afresh
 * from the flags, so their order doesn't matter. Between OnEnable and OnDisable the control is
 * listed with its UiSystem, which lookChanged() tells of changes made without a refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    refresh();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groups_.allows(*this);
}

void Selectable::Awake() {
    // A graphic already assigned is kept; only an unset one is replaced by the object's own.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UiSystem::of(gameObject()->engine()).listSelectable(*this);
    refresh();
}

void Selectable::OnDisable() {
    if (listedIn_) listedIn_->unlistSelectable(*this);
    // Hover and press are dropped so that the control doesn't show them when it is enabled again;
    // selected_ is left as it was.
    pointerInside_ = pointerDown_ = false;
    refresh();
}

void Selectable::OnDestroy() {
    if (listedIn_) listedIn_->unlistSelectable(*this);
}

void Selectable::lookChanged() {
    // An unlisted control has no UI to tell, and OnEnable() refreshes it anyway.
    if (listedIn_) listedIn_->selectablesChanged();
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::current().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    refresh();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    refresh();
}
void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) EventSystem::current().SetSelectedGameObject(gameObject());
    // Recorded even while not interactable: the state stays Disabled, but becomes Pressed if the
    // control is allowed again with the pointer still down inside it.
    pointerDown_ = true;
    refresh();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    refresh();
}
void Selectable::OnSelect() {
    selected_ = true;
    refresh();
}
void Selectable::OnDeselect() {
    selected_ = false;
    refresh();
}

void Selectable::refresh() {
    // The order sets the precedence. Pressed needs both flags, so a press whose pointer has left
    // the control shows Selected or Normal until it comes back, and hovering hides Selected.
    state_ = !IsInteractable() || !isActiveAndEnabled() ? SelectionState::Disabled
             : pointerDown_ && pointerInside_           ? SelectionState::Pressed
             : pointerInside_                           ? SelectionState::Highlighted
             : selected_                                ? SelectionState::Selected
                                                        : SelectionState::Normal;
    Graphic* g = targetGraphic_.get();
    // The state is already updated here, so state() is right even without a graphic.
    if (!g) return;
    switch (static_cast<Transition>(transition_)) {
        case Transition::ColorTint: {
            // Indexed by SelectionState, so the order must match the enum: Normal first, Disabled
            // last.
            const glm::vec4 colours[] = {normalColor_, highlightedColor_, pressedColor_, selectedColor_,
                                         disabledColor_};
            // The multiplier scales alpha too: the default disabled alpha of 0.5 becomes 1 with a
            // multiplier of 2.
            g->setTint(glm::clamp(colours[static_cast<int>(state_)] * colorMultiplier_, 0.0f, 1.0f));
            return;
        }
        case Transition::SpriteSwap:
            if (auto* image = dynamic_cast<Image*>(g)) {
                // Also in the enum's order; Normal has no sprite name of its own, so it clears the
                // override.
                const std::string* sprites[] = {nullptr, &highlightedSprite_, &pressedSprite_,
                                                &selectedSprite_, &disabledSprite_};
                const std::string* s = sprites[static_cast<int>(state_)];
                image->setOverrideSprite(s ? *s : std::string());
            }
            return;
        case Transition::None:
            return;
    }
}

void Selectable::describe(TypeBuilder<Selectable>& t) {
    // Each field decides the look; a write is shown by the next frame.
    const auto written = [](Selectable& s) { s.lookChanged(); };
    t.field("interactable", &Selectable::interactable_)
        .onWrite(written)
        .field("transition", &Selectable::transition_)
        .onWrite(written)
        .field("targetGraphic", &Selectable::targetGraphic_)
        .onWrite(written)
        .field("normalColor", &Selectable::normalColor_)
        .onWrite(written)
        .field("highlightedColor", &Selectable::highlightedColor_)
        .onWrite(written)
        .field("pressedColor", &Selectable::pressedColor_)
        .onWrite(written)
        .field("selectedColor", &Selectable::selectedColor_)
        .onWrite(written)
        .field("disabledColor", &Selectable::disabledColor_)
        .onWrite(written)
        .field("colorMultiplier", &Selectable::colorMultiplier_)
        .onWrite(written)
        .field("highlightedSprite", &Selectable::highlightedSprite_)
        .onWrite(written)
        .field("pressedSprite", &Selectable::pressedSprite_)
        .onWrite(written)
        .field("selectedSprite", &Selectable::selectedSprite_)
        .onWrite(written)
        .field("disabledSprite", &Selectable::disabledSprite_)
        .onWrite(written);
}

}  // namespace engine::ui

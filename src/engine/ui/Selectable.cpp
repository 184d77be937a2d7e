#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    refresh();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groups_.allows(*this);
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    refresh();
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
    state_ = !IsInteractable() || !isActiveAndEnabled() ? SelectionState::Disabled
             : pointerDown_ && pointerInside_           ? SelectionState::Pressed
             : pointerInside_                           ? SelectionState::Highlighted
             : selected_                                ? SelectionState::Selected
                                                        : SelectionState::Normal;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    switch (static_cast<Transition>(transition_)) {
        case Transition::ColorTint: {
            const glm::vec4 colours[] = {normalColor_, highlightedColor_, pressedColor_, selectedColor_,
                                         disabledColor_};
            g->setTint(glm::clamp(colours[static_cast<int>(state_)] * colorMultiplier_, 0.0f, 1.0f));
            return;
        }
        case Transition::SpriteSwap:
            if (auto* image = dynamic_cast<Image*>(g)) {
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
    t.field("interactable", &Selectable::interactable_)
        .field("transition", &Selectable::transition_)
        .field("targetGraphic", &Selectable::targetGraphic_)
        .field("normalColor", &Selectable::normalColor_)
        .field("highlightedColor", &Selectable::highlightedColor_)
        .field("pressedColor", &Selectable::pressedColor_)
        .field("selectedColor", &Selectable::selectedColor_)
        .field("disabledColor", &Selectable::disabledColor_)
        .field("colorMultiplier", &Selectable::colorMultiplier_)
        .field("highlightedSprite", &Selectable::highlightedSprite_)
        .field("pressedSprite", &Selectable::pressedSprite_)
        .field("selectedSprite", &Selectable::selectedSprite_)
        .field("disabledSprite", &Selectable::disabledSprite_);
}

}  // namespace engine::ui

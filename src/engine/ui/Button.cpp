/*
 * Click and submit share press(), which drops the event unless the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    press();
}

void Button::OnSubmit() {
    press();
}

}  // namespace engine::ui

#pragma once
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick when clicked (pressed and released on it without dragging) or submitted.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    EventBinding onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

    static void describe(TypeBuilder<Button>& t) {
        t.inherit<Selectable>().field("onClick", &Button::onClick);
    }

private:
    void press();
};

}  // namespace engine::ui

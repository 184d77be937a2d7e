/*
 * Declares a component that takes the begin, move and end callbacks of a drag and carries the
 * starting position from the first to the second, so OnBeginDrag has to run before OnDrag.
 */
#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// An interface element the player drags on its rectangle.
class MagneticComponent : public engine::Component,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
public:
    bool magnetic = true;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    static void describe(engine::TypeBuilder<MagneticComponent>& t) {
        t.field("magnetic", &MagneticComponent::magnetic);
    }

private:
    // Anchored position when the latest drag began; it stays zero until OnBeginDrag has found a
    // RectTransform.
    glm::vec2 startPosition_{0.0f};
};

}  // namespace game

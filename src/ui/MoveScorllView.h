#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

// A two-way scroll view that locks each drag to the axis its first movement took.
class MoveScorllView : public engine::Component,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
public:
    engine::Ref<engine::ui::ScrollRect> curscrollrect;
    bool isrestar = true;

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData&) override { isrestar = true; }

    static void describe(engine::TypeBuilder<MoveScorllView>& t);
};

}  // namespace game

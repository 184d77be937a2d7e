#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Text;
}

namespace game {

// The plus or minus button of a quantity picker: a tap moves the shown quantity by one; held for
// more than a second it counts on every fixed step. The owning window bounds the quantity above.
class ItemBuyRunCountBtn : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
public:
    bool needRun_ = false;
    float btndowTime_ = 0;
    int count_ = 0;
    int price = 0;
    int discountprice = 0;
    engine::Ref<engine::ui::Text> countText, costText, discountText;
    bool AddCount = true;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void FixedUpdate() override;

    static void describe(engine::TypeBuilder<ItemBuyRunCountBtn>& t);
};

}  // namespace game

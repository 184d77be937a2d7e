#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// The icon of a player buff: held down it shows the item's information window, released it closes it.
class UserBuffButtonMethod : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler {
public:
    static constexpr const char* kWindowName = "BuffInforWindow";

    std::string ItemNo;  // set by the icon's list item
    int EndTime = 0;     // seconds of server time

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;

    static void describe(engine::TypeBuilder<UserBuffButtonMethod>& t) {
        t.field("ItemNo", &UserBuffButtonMethod::ItemNo).field("EndTime", &UserBuffButtonMethod::EndTime);
    }
};

}  // namespace game

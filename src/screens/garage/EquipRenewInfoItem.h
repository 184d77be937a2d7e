#pragma once
#include <any>
#include <string>
#include <utility>

#include "core/ObjectCache.h"
#include "data/DataShop.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

// One renewal option (length and price) in a toggle group, read back by the renewal window.
class EquipRenewInfoItem : public ObjectCache, public IPanelItem {
public:
    using Entry = std::pair<ShopPrice, int>;  // the price and its discounted amount

    engine::Ref<engine::ui::Text> daysText, costText, discountText;
    engine::Ref<engine::ui::Image> priceImage, discountpriceImage;
    int day = -1;
    std::string MoneyType = "dollar";
    int Price = 0;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void OnSelectItem();

    static void describe(engine::TypeBuilder<EquipRenewInfoItem>& t);
};

}  // namespace game

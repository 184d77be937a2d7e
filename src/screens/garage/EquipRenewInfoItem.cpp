/*
 * Shows one renewal option as a pooled toggle cell and keeps its length, currency and amount in
 * public fields for the window to read. itemRefresh fills the fields and texts and joins the
 * toggle group on the parent, and OnSelectItem switches the option on from code or a click.
 */
#include "screens/garage/EquipRenewInfoItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/garage/EquipOverTimeItem.h"
#include "screens/garage/GarageIcons.h"

namespace game {

void EquipRenewInfoItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void EquipRenewInfoItem::objDisable(engine::Transform* poolroot) {
    // Switched off before the cell enters the pool, so that its next use does not start out
    // selected.
    if (auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>()) toggle->setIsOn(false);
    ObjectCache::objDisable(poolroot);
}

void EquipRenewInfoItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<Entry>(&value);
    if (!entry) return;
    const ShopPrice& price = entry->first;
    day = price.validTime;
    Price = entry->second;
    auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>();
    auto* parent = transform()->parent();
    // The group is looked up on every refresh because the cell's parent is known only once the
    // panel has placed it.
    if (toggle && parent)
        if (auto* group = parent->gameObject()->GetComponent<engine::ui::ToggleGroup>())
            toggle->setGroup(group);
    // Passing true makes a length of 0 read as unlimited.
    if (auto* t = daysText.get()) t->setText(EquipOverTimeItem::durationText(price.validTime, true));
    // For an entry of price 300 and discounted amount 240, the texts show 300 and 240, and Price
    // holds 240.
    if (auto* t = costText.get()) t->setText(std::to_string(price.price));
    if (auto* t = discountText.get()) t->setText(std::to_string(entry->second));
    // The coin icon is the default, and type 1 keeps it; types 2 and 3 replace both icon and
    // currency name.
    std::string icon = "ui_coin";
    if (price.priceType == 1) MoneyType = "dollar";
    if (price.priceType == 2) MoneyType = "crystal", icon = "ui_jewe";
    if (price.priceType == 3) MoneyType = "score", icon = "ui_score";
    loadIcon(priceImage, "icon_item", icon);
    loadIcon(discountpriceImage, "icon_item", icon);
}

void EquipRenewInfoItem::OnSelectItem() {
    if (auto* toggle = gameObject()->GetComponent<engine::ui::Toggle>()) toggle->setIsOn(true);
}

void EquipRenewInfoItem::describe(engine::TypeBuilder<EquipRenewInfoItem>& t) {
    t.field("daysText", &EquipRenewInfoItem::daysText)
        .field("costText", &EquipRenewInfoItem::costText)
        .field("discountText", &EquipRenewInfoItem::discountText)
        .field("priceImage", &EquipRenewInfoItem::priceImage)
        .field("discountpriceImage", &EquipRenewInfoItem::discountpriceImage)
        .method("OnSelectItem", &EquipRenewInfoItem::OnSelectItem);
}

}  // namespace game

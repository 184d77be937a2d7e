/*
 * Runs one taken-item slot, which serves either battle items or super weapons depending on
 * isSuper. itemRefresh fills or frees it by shop number, and a tap on a full slot announces the
 * return and clears the number. The item update event keeps the shown count current between Start
 * and OnDestroy. isnull and shopNo both describe a free slot, but a tap clears only shopNo, so the
 * two can differ until the next refresh.
 */
#include "screens/team_match/formPropItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"

namespace game {

using namespace team_match;

formPropItem::formPropItem() : itemsUpdate_([this] { itemCountUpdate(); }) {}

std::string formPropItem::takeCountText(std::int32_t count) {
    // 99 is shown as "99" and 100 already as "99+".
    return count < 100 ? std::to_string(count) : "99+";
}

void formPropItem::Start() {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ITM_UPDATE), itemsUpdate_);
    listening_ = true;
}

void formPropItem::OnDestroy() {
    // OnDestroy can come without a preceding Start, and then there is no listener to remove.
    if (listening_) Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ITM_UPDATE), itemsUpdate_);
    listening_ = false;
}

// Empties the slot silently: unlike itemRefresh with enable false, it broadcasts nothing.
void formPropItem::initState() {
    isSelected = false;
    if (auto* image = itemIcon.get()) image->setEnabled(false);
    if (auto* bg = bgImg.get()) bg->setSprite(defaultBg);
    isnull = true;
    shopNo.clear();
    setActive(takeCountObj, false);
}

void formPropItem::itemRefresh(const std::string& shop, bool enable) {
    // Repeating the current state does nothing, which also avoids a second broadcast. After a tap
    // shopNo is empty, so taking the same item again is not mistaken for a repeat.
    if (shop == shopNo && isSelected == enable) return;
    if (!isSuper) setActive(takeCountObj, enable);
    if (auto* image = itemIcon.get()) image->setEnabled(enable);
    isSelected = enable;
    if (!enable) {
        // The number is broadcast before it is cleared below. It is already empty when a tap gave
        // the item back, and the tap has then sent this event itself.
        if (!isSuper && !shopNo.empty())
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_REFREASH_ITEM), shopNo, false, false);
        if (auto* bg = bgImg.get()) bg->setSprite(defaultBg);
        isnull = true;
        shopNo.clear();
        return;
    }
    shopNo = shop;
    isnull = false;
    const auto& data = DataAccessor::instance();
    const std::string itemno = data.shopGetData()->datGetItemno(shop);
    std::string iconName;
    // Super weapons take their icon from the equipment table, other items from the item table. An
    // unknown number leaves iconName empty, and loadSprite then requests nothing.
    if (isSuper) {
        if (const auto equip = data.eqpGetData()->eqpGetEquip(itemno)) iconName = equip->ckicon;
    } else {
        iconName = data.itmGetData()->datGetItemIcon(itemno).value_or("");
    }
    loadSprite(itemIcon, "icon_item", iconName);
    if (auto* bg = bgImg.get()) bg->setSprite(fullBg);
    itemCountUpdate();
}

void formPropItem::itemCountUpdate() {
    // Update events also reach free slots, which have no count to show.
    if (!itemIcon || isnull) return;
    if (isSuper) {
        setActive(takeCountObj, false);
        return;
    }
    auto* services = ModuleServices::current();
    const auto item =
        services
            ? services->itmHandle.itmGetItem(DataAccessor::instance().shopGetData()->datGetItemno(shopNo))
            : nullptr;
    // Without services or a held item the count reads 0.
    setText(takeCountTx, takeCountText(item ? item->total() : 0));
}

void formPropItem::OnPointerClick() {
    if (isnull) notice(text("ui_formpropitem_notice"));
    if (shopNo.empty()) {
        if (switchCallback) switchCallback(isSuper ? "switchSWeaponPanel" : "switchItemPanel");
        return;
    }
    auto* services = ModuleServices::current();
    if (isSuper && services)
        if (const auto equip =
                services->eqcHandle.eqcGetEquip(DataAccessor::instance().shopGetData()->datGetItemno(shopNo)))
            services->eqcHandle.eqphWareEquipRequest(equip->id().value_or(""), false);
    // Both the broadcast and the fight-item call need shopNo, so it is cleared last. The icon and
    // background stay until itemRefresh or initState changes them.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_REFREASH_ITEM), shopNo, false, false);
    if (services) services->itmHandle.itmSetFightItem(shopNo, false);
    shopNo.clear();
}

void formPropItem::describe(engine::TypeBuilder<formPropItem>& t) {
    t.field("isSuper", &formPropItem::isSuper)
        .field("itemIcon", &formPropItem::itemIcon)
        .field("bgImg", &formPropItem::bgImg)
        .field("defaultBg", &formPropItem::defaultBg)
        .field("fullBg", &formPropItem::fullBg)
        .field("takeCountObj", &formPropItem::takeCountObj)
        .field("takeCountTx", &formPropItem::takeCountTx)
        .method("OnPointerClick", &formPropItem::OnPointerClick);
}

}  // namespace game

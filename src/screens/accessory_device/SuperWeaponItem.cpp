/*
 * Fills one pooled shop cell from its row and keeps the button, price and remaining time in step
 * with what the player holds. itemRefresh stores the row and runs StateChange, which picks the
 * button label and sets eventString; StateChange2 follows for the time left and can turn the
 * button back into a purchase. ButtonEvent chooses its action by eventString, so label and
 * eventString have to change together. The equipment update event runs StateChange again, while
 * CountDown repeats only StateChange2, once a minute.
 */
#include "screens/accessory_device/SuperWeaponItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/EquipBuyGuard.h"
#include "screens/garage/EquipInfoView.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

using namespace garage_ui;

void align(const engine::Ref<engine::ui::Text>& label, engine::ui::TextAnchor a) {
    if (auto* t = label.get()) t->setAlignment(a);
}

void showImage(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (auto* i = image.get()) i->gameObject()->SetActive(on);
}

// Switches only the image component and leaves its game object active, unlike showImage, which
// switches the whole object.
void enable(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (auto* i = image.get()) i->setEnabled(on);
}

// Server time arrives in milliseconds and is cut to whole seconds, the unit lefttime() is compared
// in. Without a player the result is 0.
int nowSeconds() {
    const Player* player = Player::current();
    return player ? static_cast<int>(player->plyGetCurSeverTime() / 1000) : 0;
}

}  // namespace

SuperWeaponItem::SuperWeaponItem() : equipChanged_([this] { StateChange(); }) {}

// A reused cell may carry another scale, so it is set back to 1. The listener added here is
// removed in objDisable, so a cell resting in the pool does not react to equipment updates.
void SuperWeaponItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    Messenger::AddListener(eventKey(GameEvents::EVT_EQP_UPDATE), equipChanged_);
}

void SuperWeaponItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_EQP_UPDATE), equipChanged_);
}

std::string SuperWeaponItem::validityText(int seconds) {
    return HelperTimeTexts::hlpGetValidTimeString(seconds);
}

std::string SuperWeaponItem::freeTrialLength() {
    const int seconds = DataAccessor::instance().configGetData()->dtcGetSuperWeaponFreeTime();
    return HelperUtils::hlpGetCountDownTimeFormatString(seconds, false, "%d%h%m%s", false, 2);
}

// A value of another type, or a row without shop data, leaves the cell as it was. StateChange has
// to run before the countdown starts and before the limit label is set: it refreshes secondstmp,
// which CountDown tests first, and may reset limitValue to 100.
void SuperWeaponItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<SuperWeaponItemData>(&value);
    if (!row || !row->shopData) return;
    itemdataT = *row;
    itemdata = row->shopData;
    shopNo = itemdata->shopno;
    equipNo = itemdata->itemNo;
    const auto equip = DataAccessor::instance().eqpGetData()->eqpGetEquip(equipNo);
    setText(itemNameTx, equip ? Localization::Get(equip->name) : std::string());
    setText(itemDesTx, equip ? Localization::Get(equip->desp) : std::string());
    setText(validdateTx,
            itemdata->shopPrices.empty() ? std::string() : validityText(itemdata->shopPrices[0].validTime));
    loadIcon(itemIconImg, "icon_item", equip ? equip->ckicon : "");
    setActive(HotObj, itemdata->isHot == 1);
    StateChange();
    // A refreshed cell may still be counting for its previous row; stopping that routine keeps one
    // countdown per cell.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDown());
    // 100 means no label. A value of 80 shows "80%", unless StateChange has just turned the offer
    // into a free trial.
    setActive(limitObj, itemdataT.limitValue != 100);
    if (itemdataT.limitValue != 100) setText(limitTx, std::to_string(itemdataT.limitValue) + "%");
}

// Takes the first price pricesOf lists for the row, or 0 when there is none. The label and the buy
// request both read it, each at its own moment.
int SuperWeaponItem::discountedPrice() const {
    const auto prices = EquipInfoView::pricesOf(shopNo);
    return prices.empty() ? 0 : prices.front().second.price;
}

// Puts the cell into its purchase state. eventString is set before the early return, so the button
// buys even when the icon cannot be shown.
void SuperWeaponItem::showPrice() {
    align(showTx, engine::ui::TextAnchor::MiddleLeft);
    setText(showTx, std::to_string(discountedPrice()));
    eventString = "Buy";
    auto* icon = priceIconImg.get();
    if (!icon || !itemdata || itemdata->shopPrices.empty()) return;
    icon->gameObject()->SetActive(true);
    loadIcon(priceIconImg, "icon_item", itemdata->shopPrices[0].priceType == 1 ? "ui_coin" : "ui_jewe");
}

// Runs on a refresh and on each equipment update. It ends the pending request guard first, which
// lets ButtonEvent accept taps again.
void SuperWeaponItem::StateChange() {
    auto* services = ModuleServices::current();
    if (!services || !itemdata) return;
    EquipBuyGuard::end();
    const int now = nowSeconds();
    const auto held = services->eqcHandle.eqcGetEquip(equipNo);
    if (held) {
        showImage(priceIconImg, false);
        align(showTx, engine::ui::TextAnchor::MiddleCenter);
        // lefttime() is an end time in server seconds, with -1 for no end. With an end of 1000,
        // the item counts as worn at 999 but not at 1000, even if used() is still 1.
        const bool worn = held->used() == 1 && (held->lefttime() == -1 || held->lefttime() - now >= 1);
        services->itmHandle.itmSetFightItem(shopNo, worn);
        setText(showTx, Localization::Get(worn ? "ui_accessory_equiped" : "ui_equip_puton_button"));
        showImage(equipImg, worn);
        eventString = worn ? "Disboard" : "Equip";
    } else {
        // Also sets eventString to "Buy", which the free trial below keeps: only the label
        // differs, and the tap still goes through the purchase branch.
        showPrice();
        showImage(equipImg, false);
        if (auto* v = validdateTx.get()) v->setEnabled(true);
        if (!services->eqcHandle.eqcHasSuperEquip()) {
            showImage(priceIconImg, false);
            align(showTx, engine::ui::TextAnchor::MiddleCenter);
            setText(showTx,
                    formatComposite(Localization::Get("ui_super_free_button_des"), {freeTrialLength()}));
            enable(priceIconImg, false);
            if (auto* v = validdateTx.get()) v->setEnabled(false);
            // No percentage belongs on a free trial; itemRefresh reads this value after the call
            // and hides the label.
            itemdataT.limitValue = 100;
        }
    }
    // Comes last because it may overrule the choice above: a held item whose time is up gets
    // "Equip" first and is then switched to its price and "Buy".
    StateChange2();
}

void SuperWeaponItem::StateChange2() {
    auto* services = ModuleServices::current();
    const auto held = services ? services->eqcHandle.eqcGetEquip(equipNo) : nullptr;
    if (!held) {
        setActive(usefulObj, false);
        return;
    }
    if (held->lefttime() == -1) {
        setActive(usefulObj, true);
        setText(usefulTimeTx, Localization::Get("ui_item_right_forever"));
        return;
    }
    secondstmp = held->lefttime() - nowSeconds();
    if (secondstmp > 0) {
        setActive(usefulObj, true);
        if (auto* t = usefulTimeTx.get()) t->setEnabled(true);
        // 86399 is one second short of a day, so 90000 seconds use the DH form and 3600 the HM
        // form.
        setText(usefulTimeTx, secondstmp > 86399
                                  ? HelperUtils::hlpGetCountDownTimeStringDH(secondstmp, false)
                                  : HelperUtils::hlpGetCountDownTimeStringHM(secondstmp, false));
        return;
    }
    // The time has run out although the item is still held, so it is offered for purchase again.
    setActive(usefulObj, false);
    showPrice();
}

// Checks once a minute, so an expiry can show up to a minute late. With 90 seconds left, the first
// pass finds 30 and the second finds -30, which brings back the price and ends the loop.
engine::Routine SuperWeaponItem::CountDown() {
    while (secondstmp >= 1) {
        co_await engine::WaitForSeconds{60.0};
        StateChange2();
    }
    countdown_ = {};
}

void SuperWeaponItem::ButtonEvent() {
    HelperUtils::playUISound("ui_form_item2", std::nullopt);
    auto* services = ModuleServices::current();
    // A pending request for the same shop number swallows further taps until StateChange ends the
    // guard.
    if (!services || !itemdata || eventString.empty() || EquipBuyGuard::pending(shopNo)) return;
    if (eventString == "Equip" || eventString == "Disboard") {
        if (const auto held = services->eqcHandle.eqcGetEquip(equipNo)) {
            EquipBuyGuard::begin(shopNo);
            // Putting on and taking off send the same request with the held item's id; eventString
            // only separates both from buying.
            services->eqcHandle.eqphWareEquipRequest(held->id().value_or(""), false);
        }
        return;
    }
    if (eventString != "Buy" || itemdata->shopPrices.empty()) return;
    const std::string shopno = shopNo;
    const int day = itemdata->shopPrices[0].validTime;
    const int price = discountedPrice();
    // Builds the purchase as a callback that holds copies and not the cell, since the cell may
    // show another row by the time it runs. The guard begins inside it, so a purchase that is
    // never confirmed does not block the button.
    const auto send = [shopno, day, price](bool dd) {
        return [shopno, day, price, dd] {
            if (auto* s = ModuleServices::current()) {
                EquipBuyGuard::begin(shopno);
                s->eqcHandle.eqphBuyEquipRequest(shopno, day, price, dd);
            }
        };
    };
    // Without a super weapon the request goes out at once, skipping the limit helpers used for a
    // paid purchase.
    if (!services->eqcHandle.eqcHasSuperEquip()) {
        send(false)();
        return;
    }
    const int type = itemdata->shopPrices[0].priceType;
    if (type == 2) HelperUtils::hlpBuyDDLimit(price, send(true), isTur, nullptr);
    if (type == 1) HelperUtils::hlpBuyCoinLimit(price, send(false), isTur, nullptr, nullptr);
}

// Members are registered under string names, so a renamed member must keep its string for lookups
// by name to work.
void SuperWeaponItem::describe(engine::TypeBuilder<SuperWeaponItem>& t) {
    t.field("itemNameTx", &SuperWeaponItem::itemNameTx)
        .field("itemDesTx", &SuperWeaponItem::itemDesTx)
        .field("validdateTx", &SuperWeaponItem::validdateTx)
        .field("itemIconImg", &SuperWeaponItem::itemIconImg)
        .field("limitObj", &SuperWeaponItem::limitObj)
        .field("limitTx", &SuperWeaponItem::limitTx)
        .field("usefulObj", &SuperWeaponItem::usefulObj)
        .field("usefulTimeTx", &SuperWeaponItem::usefulTimeTx)
        .field("priceIconImg", &SuperWeaponItem::priceIconImg)
        .field("showTx", &SuperWeaponItem::showTx)
        .field("equipImg", &SuperWeaponItem::equipImg)
        .field("HotObj", &SuperWeaponItem::HotObj)
        .field("isTur", &SuperWeaponItem::isTur)
        .field("turCloseBt", &SuperWeaponItem::turCloseBt)
        .method("ButtonEvent", &SuperWeaponItem::ButtonEvent);
}

}  // namespace game

/*
 * Fills and drives one shelf row in two modes chosen by itemType: a counted battle item, or
 * equipment that can run out. itemRefresh stores the row's numbers first, then lets
 * updateItemCount or stateChange draw the live part from the item and equipment services. While
 * the row is enabled, three messenger events lead back into the same methods and keep it current.
 * A click on a battle item moves the mark at once, while a click on equipment sends a request and
 * the mark waits for the equipment update.
 */
#include "screens/team_match/formTeamItem2.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperItems.h"
#include "lua/LuaHelper.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"

namespace game {

using namespace team_match;

namespace {

// Whole seconds, the unit lefttime() is compared in. Without a player the result is 0, so an end
// time above 0 then counts as still running.
std::int64_t serverSeconds() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() / 1000 : 0;
}

}  // namespace

// The callbacks are members so that listen hands the messenger the same objects for adding and for
// removing.
formTeamItem2::formTeamItem2()
    : autoBuy_(Callback<std::string>([this](std::string itemno) { updateItemCount(itemno); })),
      slotRelease_(Callback<std::string, bool>(
          [this](std::string shopno, bool selected) { ITM_REFREASH(shopno, selected); })),
      equipUpdate_([this] { stateChange(); }) {}

// One pass that keeps the input order inside both groups: rows A, B, C, D with B and D held come
// back as B, D, A, C. Null rows are dropped, so the result can be shorter than the input.
std::vector<std::shared_ptr<ShopItemInfo>> formTeamItem2::ownedFirst(
    const std::vector<std::shared_ptr<ShopItemInfo>>& rows,
    const std::function<bool(const std::string&)>& holds) {
    std::vector<std::shared_ptr<ShopItemInfo>> owned, others;
    for (const auto& row : rows)
        if (row) (holds(row->itemNo) ? owned : others).push_back(row);
    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

// The flag turns a repeated call into a no-op, so enabling twice does not register the callbacks
// twice.
void formTeamItem2::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ITM_AUTO_BUY), autoBuy_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ITM_REFREASH_ITEM), slotRelease_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_EQP_UPDATE), equipUpdate_);
}

void formTeamItem2::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    listen(true);
}

void formTeamItem2::objDisable(engine::Transform* poolroot) {
    // Stopped before the row returns to the pool, so the countdown does not go on writing to a row
    // that is out of use.
    StopCoroutine(countdown_);
    ObjectCache::objDisable(poolroot);
    // True keeps updateItemCount from clicking the row after a purchase until a refresh has set
    // the real state.
    isSelected = true;
    listen(false);
}

// Keeps the flag and the visible mark in step; telling the item service is left to the caller.
void formTeamItem2::select(bool on) {
    isSelected = on;
    if (auto* mark = selectIcon.get()) mark->gameObject()->SetActive(on);
}

void formTeamItem2::itemRefresh(const std::any& value) {
    // A value of another type, or one without shop info, leaves the row as it was.
    const auto* data = std::any_cast<ItemData>(&value);
    if (!data || !data->itemInfo) return;
    // These members are set first because updateItemCount, ITM_REFREASH and stateChange read them.
    itemdata = *data;
    itemType = data->type;
    itemNo = data->itemInfo->itemNo;
    shopNo = data->itemInfo->shopno;
    const auto& info = *data->itemInfo;
    const auto& accessor = DataAccessor::instance();
    auto* services = ModuleServices::current();
    if (itemType == "WEAPON") {
        updateItemCount("");
        ITM_REFREASH(shopNo, false);
        select(services && services->itmHandle.itmIsTokenFightItem(shopNo));
        const auto items = accessor.itmGetData();
        // The escaped bytes are the UTF-8 multiplication sign, so a stack of 5 reads as the name,
        // that sign and 5.
        setText(itemName,
                fmt::format("{0}\xC3\x97{1}", text(items->datGetItemName(itemNo).value_or("")), info.stack));
        setText(itemDes, HelperItems::hlpGetItemDesc(itemNo));
        loadSprite(icon, "icon_item", items->datGetItemIcon(itemNo).value_or(""));
    } else {
        stateChange();
        const auto equip = accessor.eqpGetData()->eqpGetEquip(itemNo);
        // Whole days from a day on (one day in the singular), else whole hours, as the shop rows read.
        const std::int32_t d = info.shopPrices.empty() ? 0 : info.shopPrices.front().validTime;
        setText(itemName, fmt::format("{0} ( {1} )", text(equip ? equip->name : ""),
                                      HelperTimeTexts::hlpGetValidTimeString(d)));
        setText(itemDes, text(equip ? equip->desp : ""));
        if (equip) loadSprite(icon, "icon_item", equip->ckicon);
    }
    if (!info.shopPrices.empty()) {
        const ShopPrice& first = info.shopPrices.front();
        // The price shown is the one listed for the same duration as the row's first price.
        for (const auto& [validTime, p] : accessor.shopGetData()->datGetPrice(shopNo, true))
            if (validTime == first.validTime) setText(price, std::to_string(p.price));
        // The same two price types that BuyBtn can charge; another type leaves the icon alone.
        if (first.priceType == 1 || first.priceType == 2)
            loadSprite(itemPriceIcon, "icon_item", first.priceType == 2 ? "ui_jewe" : "ui_coin");
    }
}

// Reads the count afresh from the item service, where a missing item counts as 0.
void formTeamItem2::updateItemCount(const std::string& boughtItemNo) {
    if (itemType != "WEAPON") return;
    setActive(countObj, true);
    setActive(usefulObj, false);
    auto* services = ModuleServices::current();
    const auto item = services ? services->itmHandle.itmGetItem(itemNo) : nullptr;
    curCount = item ? item->total() : 0;
    setText(curCountTx, std::to_string(curCount));
    // Buying the row's own item also selects it. curCount has to be updated before this, since
    // OnClick refuses a count of 0: after buying the first one it is 1 and the click goes through,
    // unless the fight-item limit stops it.
    if (!boughtItemNo.empty() && boughtItemNo == itemNo && !isSelected) OnClick();
}

// The event carries a shop number and reaches the other listening rows too, so a row reacts to its
// own number alone. Only the mark changes here, not the service.
void formTeamItem2::ITM_REFREASH(const std::string& shopno, bool selected) {
    if (itemType == "WEAPON" && shopno == shopNo) select(selected);
}

void formTeamItem2::stateChange() {
    if (itemType != "SUPERWEAPON") return;
    setActive(countObj, false);
    setActive(usefulObj, true);
    // Runs before the countdown starts, because it sets the secondstmp that CountDown tests on
    // entry for timed equipment.
    StateChange2();
    // One countdown a row, however often the equipment changes.
    StopCoroutine(countdown_);
    if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(CountDown());
    auto* services = ModuleServices::current();
    const auto equip = services ? services->eqcHandle.eqcGetEquip(itemNo) : nullptr;
    // lefttime() is an end time in server seconds, with -1 for no end. An end of 1000 is still on
    // at 999, with 1 second left, and off at 1000.
    const bool on =
        equip && equip->used() != 0 && (equip->lefttime() == -1 || equip->lefttime() - serverSeconds() >= 1);
    // The fight-item state is derived from the equipment, so it is written back on each update
    // instead of being toggled by the click.
    if (services) services->itmHandle.itmSetFightItem(shopNo, on);
    select(on);
}

// Redraws the remaining time alone, which lets CountDown call it without restarting itself.
void formTeamItem2::StateChange2() {
    auto* services = ModuleServices::current();
    const auto equip = services ? services->eqcHandle.eqcGetEquip(itemNo) : nullptr;
    if (!equip) {
        setActive(usefulObj, false);
        return;
    }
    setActive(usefulObj, true);
    if (equip->lefttime() == -1) {
        setText(usefulTimeTx, text("ui_item_right_forever"));
        return;
    }
    // Zero or a negative number means the time has run out; the label is hidden and the stored
    // value ends the CountDown loop.
    const auto s = static_cast<std::int32_t>(equip->lefttime() - serverSeconds());
    secondstmp = s;
    if (s < 1) {
        setActive(usefulObj, false);
        return;
    }
    // 86400 seconds, a full day, takes the DH text, and 86399 still takes the HM text.
    setText(usefulTimeTx, s > 86399 ? HelperTimeTexts::hlpGetCountDownTimeStringDH(s, false)
                                    : HelperTimeTexts::hlpGetCountDownTimeStringHM(s, false));
}

// Redraws once a minute. With 90 seconds left the next pass finds 30, and the one after finds -30,
// which hides the label and ends the loop.
engine::Routine formTeamItem2::CountDown() {
    while (secondstmp >= 1) {
        co_await engine::WaitForSeconds{60.0f};
        StateChange2();
    }
}

void formTeamItem2::OnClick() {
    auto* services = ModuleServices::current();
    if (!services) return;
    if (itemType == "WEAPON") {
        // The order of the checks matters: an empty count is refused first, then a selected row is
        // released without asking about the limit, and the limit is tested only for an item that
        // is not a fight item yet.
        if (curCount <= 0) {
            notice(formatComposite("{0}", {text("ui_battleitem_notice_zero")}));
        } else if (isSelected) {
            select(false);
            services->itmHandle.itmSetFightItem(shopNo, false);
        } else if (!services->itmHandle.itmIsTokenFightItem(shopNo) &&
                   services->itmHandle.itmIsFightItemTypeMax(false)) {
            notice(text("ui_formfightitem_countmax"));
        } else {
            select(true);
            services->itmHandle.itmSetFightItem(shopNo, true);
        }
    } else {
        const auto equip = services->eqcHandle.eqcGetEquip(itemNo);
        // The same time test as in stateChange, since more than 0 whole seconds means at least 1.
        // Nothing is marked here; stateChange does that when EVT_EQP_UPDATE arrives.
        if (equip && (equip->lefttime() == -1 || equip->lefttime() - serverSeconds() > 0))
            services->eqcHandle.eqphWareEquipRequest(equip->id().value_or(""), false);
        else
            notice(formatComposite("{0}", {text("ui_item_right_unowner")}));
    }
    LuaHelper::playUISound("ui_form_item2");
}

void formTeamItem2::BuyBtn() {
    if (!canBuy || !itemdata.itemInfo || itemdata.itemInfo->shopPrices.empty()) return;
    const ShopPrice first = itemdata.itemInfo->shopPrices.front();
    // -1 stands for no price found, so a listed price of 0 can still be bought.
    std::int32_t unit = -1;
    for (const auto& [validTime, p] : DataAccessor::instance().shopGetData()->datGetPrice(shopNo, true))
        if (validTime == first.validTime) unit = p.price;
    if (unit < 0) return;
    // Copied by value, and the callback does not capture the row, so a pooled row refilled in the
    // meantime cannot change what is bought.
    const std::string shop = shopNo, kind = itemType;
    const auto buy = [shop, kind, unit, first](bool isDD) {
        auto* services = ModuleServices::current();
        if (!services) return;
        if (kind == "WEAPON")
            services->itmHandle.sevBuyItemRequest(shop, 1, unit, isDD);
        else
            services->eqcHandle.eqphBuyEquipRequest(shop, first.validTime, first.price, isDD);
    };
    // Price type 2 buys with isDD true and type 1 with false; another type buys nothing.
    if (first.priceType == 2)
        HelperItems::hlpBuyDDLimit(
            unit, [buy] { buy(true); }, false, nullptr);
    else if (first.priceType == 1)
        HelperItems::hlpBuyCoinLimit(
            unit, [buy] { buy(false); }, false, nullptr, nullptr);
}

void formTeamItem2::describe(engine::TypeBuilder<formTeamItem2>& t) {
    t.field("itemName", &formTeamItem2::itemName)
        .field("itemDes", &formTeamItem2::itemDes)
        .field("price", &formTeamItem2::price)
        .field("curCountTx", &formTeamItem2::curCountTx)
        .field("usefulTimeTx", &formTeamItem2::usefulTimeTx)
        .field("icon", &formTeamItem2::icon)
        .field("itemPriceIcon", &formTeamItem2::itemPriceIcon)
        .field("selectIcon", &formTeamItem2::selectIcon)
        .field("countObj", &formTeamItem2::countObj)
        .field("usefulObj", &formTeamItem2::usefulObj)
        .method("OnClick", &formTeamItem2::OnClick)
        .method("BuyBtn", &formTeamItem2::BuyBtn);
}

}  // namespace game

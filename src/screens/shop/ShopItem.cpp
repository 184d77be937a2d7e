/*
 * Shows one shop row and starts its purchase. itemRefresh stores the record and branches on curId:
 * with an id the row is a limited offer, shown by refreshOffer and bought by buyOffer; without one
 * it is ordinary goods, shown by refreshGoods and bought by buyGoods. Each purchase is wrapped in
 * a send callback that is handed to a balance check. Two game events, heard from objEnable to
 * objDisable, then play the notice or renew the bought count.
 */
#include "screens/shop/ShopItem.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataLimitItem.h"
#include "data/DataReward.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/UIManager.h"

namespace game {
namespace {

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* o = go.get()) o->SetActive(on);
}

std::string countOf(std::int32_t has, std::int32_t num) {
    return fmt::format("{0}/{1}", has, num);
}

// The same four keys that currencyIcon has an icon for; an offer in another currency gets neither
// price nor buy button.
bool knownCurrency(const std::string& key) {
    return key == "dollar" || key == "crystal" || key == "medal" || key == "chestkey";
}

// Null stands both for no id and for an id the data does not know, so callers test curId where the
// difference matters.
std::shared_ptr<LimitItemInfo> offerOf(const std::optional<std::string>& id) {
    return id ? DataAccessor::instance().limititemGetData()->datGetLimitInfo(*id) : nullptr;
}

}  // namespace

// percent is the share still to be paid. The detour through text removes float noise before
// rounding up: 60 percent of 45 comes out as about 27.000002, which reads as 27 at 7 digits but
// would otherwise be raised to 28. A real fraction still goes up: 75 percent of 99 is 74.25 and
// costs 75.
std::int32_t ShopItem::discounted(std::int32_t percent, std::int32_t price) {
    const float product = static_cast<float>(percent) / 100.0f * static_cast<float>(price);
    const std::string text = fmt::format("{:.7g}", static_cast<double>(product));
    return static_cast<std::int32_t>(std::ceil(std::strtod(text.c_str(), nullptr)));
}

// The item table is asked first; equipment is looked up only when hlpIsTempEquip accepts the
// number.
ShopItem::Goods ShopItem::goodsOf(const std::string& number) {
    Goods g;
    const auto& data = DataAccessor::instance();
    if (const auto item = data.itmGetData()->datGetItem(number)) {
        g.name = Localization::Get(item->itemNameKey);
        g.des = HelperItems::hlpGetItemDesc(number);
        g.icon = item->itemIcon;
        return g;
    }
    if (HelperItems::hlpIsTempEquip(HelperConversions::hlpObjectToInt(number)))
        if (const auto equip = data.eqpGetData()->eqpGetEquip(number)) {
            g.name = Localization::Get(equip->name);
            g.des = Localization::Get(equip->desp);
            g.icon = equip->ckicon;
        }
    return g;
}

// A valid time below 1 means the goods do not expire, so the stack is shown instead: 0 and 5 give
// "5".
std::string ShopItem::validityText(std::int32_t validTime, std::int32_t stack) {
    if (validTime < 1) return std::to_string(stack);
    return HelperTimeTexts::hlpGetValidTimeString(validTime);
}

void ShopItem::subscribe(bool add) {
    // objInit calls objEnable itself, so enabling can come twice in a row; without this test the
    // row would be registered twice and answer each event twice.
    if (add == subscribed_) return;
    subscribed_ = add;
    bought_ = decltype(bought_)::bind(this, &ShopItem::successBuyInformation);
    offerBought_ = decltype(offerBought_)::bind(this, &ShopItem::DestoryThis);
    listenGameEvent(add, GameEvents::EVT_ITM_SHOP_BUY, bought_);
    listenGameEvent(add, GameEvents::EVT_ACTIVE_UPDATE_BUY, offerBought_);
}

void ShopItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void ShopItem::objEnable() {
    ObjectCache::objEnable();
    subscribe(true);
    transform()->setLocalScale(glm::vec3(1.0f));
}

// Besides ending the subscription, this drops the offer id and cancels all three icon slots, so
// neither an offer event nor a late sprite reaches the row while it waits in the pool.
void ShopItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    subscribe(false);
    curId.reset();
    setText(oldprice, "");
    setText(buybutton, "");
    for (IconSlot* slot : {&iconSlot_, &priceSlot_, &oldSlot_}) slot->cancel();
}

void ShopItem::itemRefresh(const std::any& value) {
    const auto* record = std::any_cast<ShopItemData>(&value);
    if (!record) return;
    if (DisCountPart && DisCountTx) {
        // DisCount is the percentage still paid: 80 shows a badge of "20%", and 100 hides the
        // badge.
        DisCountPart->SetActive(record->DisCount != 100);
        DisCountTx->setText(fmt::format("{0}%", 100 - record->DisCount));
    }
    setActive(HotPart, record->Hot);
    // Must be set before the branch below, since refreshGoods and refreshOffer dereference it
    // unchecked.
    itemdataT = *record;
    curId = record->limitId;
    _name.clear();
    _des.clear();
    _icon.clear();
    if (curId) {
        if (const auto offer = offerOf(curId)) {
            refreshOffer(*offer);
        } else {
            logOnce("shop row without its limited offer: " + *curId);
            // Without the offer there is no price or limit to go by. buyButton does nothing
            // either, because curId stays set.
            setBuyable(false);
        }
    } else {
        refreshGoods();
    }
}

// Old and new price are in the same currency but load through separate slots, because a second
// request on one slot would cancel the first.
void ShopItem::showPriceIcons(const std::string& currency) {
    priceSlot_.load(itemPriceIcon, "icon_item", currencyIcon(currency));
    oldSlot_.load(oldicon, "icon_item", currencyIcon(currency));
}

void ShopItem::setBuyable(bool on) {
    setActive(BuyBtn, on);
}

void ShopItem::refreshGoods() {
    setActive(limitPart, false);
    setActive(ShowContentObj, false);
    // Set here only. A row reused for an offer keeps the entry of its earlier goods, which is why
    // the handlers below look at curId as well.
    itemdata = itemdataT->siiData;
    if (!itemdata || itemdata->shopPrices.empty()) {
        logOnce("shop row without entry or price: " + (itemdata ? itemdata->shopno : std::string("?")));
        setText(curCount, "");
        setBuyable(false);
        return;
    }
    const Goods goods = goodsOf(itemdata->itemNo);
    _name = goods.name;
    _des = goods.des;
    _icon = goods.icon;
    if (_icon.empty()) logOnce("shop goods without an icon: " + itemdata->itemNo);
    setText(itemName, _name);
    setText(CurDes, _des);
    iconSlot_.load(icon, "icon_item", _icon);
    const ShopPrice& first = itemdata->shopPrices.front();
    setText(curCount, validityText(first.validTime, itemdata->stack));
    newprice = discounted(itemdataT->DisCount, first.price);
    setText(buybutton, std::to_string(newprice));
    setText(oldprice, std::to_string(first.price));
    // Type 1 is paid in coins and type 2 in crystals; for another type the price icons and the buy
    // button are turned off.
    const bool known = first.priceType == 1 || first.priceType == 2;
    if (known) {
        showPriceIcons(first.priceType == 2 ? "crystal" : "dollar");
    } else {
        for (auto* image : {itemPriceIcon.get(), oldicon.get()})
            if (image) image->setEnabled(false);
    }
    setBuyable(known);
}

void ShopItem::refreshOffer(const LimitItemInfo& offer) {
    setActive(limitPart, true);
    // Times bought against times allowed: 2 of 5 reads "2/5".
    setText(limitTx, countOf(itemdataT->hasCount, offer.num));
    itemNo = offer.itemno;
    const Goods goods = goodsOf(itemNo);
    _name = goods.name;
    _des = goods.des;
    _icon = goods.icon;
    setText(itemName, _name);
    setText(CurDes, _des);
    iconSlot_.load(icon, "icon_item", _icon);
    // An offer has its count in limitTx, so this label is emptied of what ordinary goods may have
    // left there.
    setText(curCount, "");
    // Kept in a field because ShowContent passes it to the content window as the price.
    newprice = discounted(offer.sale, offer.cost);
    if (knownCurrency(offer.costtype)) {
        showPriceIcons(offer.costtype);
        setText(oldprice, std::to_string(offer.cost));
        setText(buybutton, std::to_string(newprice));
    } else {
        setText(oldprice, "");
        setText(buybutton, "");
    }
    setBuyable(knownCurrency(offer.costtype));
    const auto item = DataAccessor::instance().itmGetData()->datGetItem(itemNo);
    // The content button appears only when the goods are in the item table and their reward key
    // yields at least one reward.
    setActive(ShowContentObj,
              item && !DataAccessor::instance().rwdGetData()->drbGetReward(item->rewardKey).empty());
}

void ShopItem::buyButton() {
    if (!itemdataT) return;
    if (const auto offer = offerOf(curId)) {
        buyOffer(*offer);
        return;
    }
    // An id whose offer is gone must not fall through to buyGoods, which would buy the earlier
    // goods still held in itemdata.
    if (!curId) buyGoods();
}

void ShopItem::buyOffer(const LimitItemInfo& offer) {
    // At 5 bought of 5 allowed the player gets a notice, and no request is sent.
    if (itemdataT->hasCount >= offer.num) {
        WindowParams params{{"informtext", Localization::Get("function_108_2")},
                            {"btntext", Localization::Get("ui_makesure")},
                            {"isUseAnimat", true},
                            {"IsCloseBtn", false}};
        UIManager::UIMShowInformWindow(params);
        return;
    }
    if (!knownCurrency(offer.costtype)) return;
    // The balance is checked against what the server charges: the sale price.
    const std::int64_t price = discounted(offer.sale, offer.cost);
    // The balance helper may call send after this method has returned. The Ref lets it notice that
    // the row is gone, and the id is copied because the offer is only borrowed for the call.
    engine::Ref<ShopItem> self(this);
    auto send = [self, id = offer.id] {
        auto* services = ModuleServices::current();
        if (!self || !services) return;
        services->itmHandle.sevBuyLimitRequest(id);
    };
    if (offer.costtype == "dollar")
        HelperItems::hlpBuyCoinLimit(price, send, false, nullptr, nullptr);
    else if (offer.costtype == "crystal")
        HelperItems::hlpBuyDDLimit(price, send, false, nullptr);
    else
        buyWithEarned(offer.costtype, price, send);
}

// Medals and chest keys are earned in battle, not bought: a short balance only says so.
void ShopItem::buyWithEarned(const std::string& currency, std::int64_t price,
                             const std::function<void()>& send) {
    auto* services = ModuleServices::current();
    if (!services) return;
    // A balance equal to the price is enough: 50 against 50 sends the request, 49 opens the
    // notice.
    if (services->eccHandle.eccGetValue(currency) < price) {
        HelperGeneral::playUISound("ui_button_click", std::nullopt);
        WindowParams params{
            {"informtext", Localization::Get(currency == "medal" ? "ui_medal_less" : "ui_chestkey_less")},
            {"btntext", Localization::Get("ui_makesure")},
            {"isUseAnimat", true},
            {"IsCloseBtn", false}};
        UIManager::UIMShowInformWindow(params);
        return;
    }
    HelperGeneral::playUISound("ui_levelup_btn", std::nullopt);
    send();
}

void ShopItem::buyGoods() {
    if (!itemdata || itemdata->shopPrices.empty()) return;
    const auto prices = DataAccessor::instance().shopGetData()->datGetPrice(itemdata->shopno, true);
    if (prices.empty()) return;
    // Copied, since send keeps it after the list of prices is gone.
    const ShopPrice option = prices.front().second;
    if (option.priceType != 1 && option.priceType != 2) return;
    const bool isDD = option.priceType == 2;
    engine::Ref<ShopItem> self(this);
    // Holds the shop entry itself instead of reading itemdata later, so the request is for the
    // goods that were clicked even if the row has been refreshed since.
    auto send = [self, shop = itemdata, option, isDD] {
        auto* services = ModuleServices::current();
        if (!self || !services) return;
        const auto& data = DataAccessor::instance();
        const bool isItem = data.itmGetData()->datGetItem(shop->itemNo) != nullptr;
        // Items and trial equipment go to different services, and only the equipment request
        // carries the valid time. A number that is neither sends nothing.
        const bool isTrial =
            !isItem && HelperItems::hlpIsTempEquip(HelperConversions::hlpObjectToInt(shop->itemNo));
        if (!isItem && !isTrial) return;
        if (isItem)
            services->itmHandle.sevBuyItemRequest(shop->shopno, 1, option.price, isDD);
        else
            services->eqcHandle.eqphBuyEquipRequest(shop->shopno, option.validTime, option.price, isDD);
    };
    if (isDD)
        HelperItems::hlpBuyDDLimit(option.price, send, false, nullptr);
    else
        HelperItems::hlpBuyCoinLimit(option.price, send, false, nullptr, nullptr);
}

void ShopItem::ShowContent() {
    HelperGeneral::hlpPlyButtonSound();
    const auto offer = offerOf(curId);
    if (!offer || !itemdataT) return;
    const auto item = DataAccessor::instance().itmGetData()->datGetItem(offer->itemno);
    if (!item) return;
    const auto rewards = DataAccessor::instance().rwdGetData()->drbGetReward(item->rewardKey);
    const std::string title = Localization::Get(item->itemNameKey);
    // While tries are left, the window gets the price, the currency sprite and a callback to buy.
    // Once the offer is bought up it gets an empty price and no callback, so it only lists the
    // rewards.
    if (itemdataT->hasCount < offer->num) {
        std::optional<std::string> sprite;
        if (auto* img = itemPriceIcon.get()) sprite = img->sprite();
        engine::Ref<ShopItem> self(this);
        UIManager::UIMShowShowContentWindow(
            title, rewards, Localization::Get("ui_makesure"), std::to_string(newprice), sprite,
            [self] {
                // Goes through buyButton again, so the limit and the balance are checked as they
                // stand when the player confirms.
                if (self) self->buyButton();
            },
            true, false);
    } else {
        UIManager::UIMShowShowContentWindow(title, rewards, Localization::Get("ui_makesure"), "",
                                            std::nullopt, nullptr, false, false);
    }
}

void ShopItem::successBuyInformation(std::string itemno, std::int32_t) {
    // Each listening row hears each purchase, so only the one showing this item reacts; offers are
    // left to DestoryThis.
    if (!itemdata || curId || itemno != itemdata->itemNo) return;
    if (auto* ani = shopNotice.get()) {
        ani->Play("shopNotice");
        ani->Play("shopNotice 0");
    }
}

// Removes nothing: it renews the bought count of the row whose offer was just bought, and the row
// stays in the list.
void ShopItem::DestoryThis(std::string limitId) {
    if (!curId || *curId != limitId || !itemdataT) return;
    const auto offer = offerOf(curId);
    if (!offer) return;
    const auto map = ActiveLuaWrapper::actGetLimitItemDic();
    if (const auto it = map.find(limitId); it != map.end()) {
        itemdataT->hasCount = it->second;
        if (it->second <= offer->num) setText(limitTx, countOf(it->second, offer->num));
    } else {
        // An offer absent from the dictionary counts as bought up: with 5 allowed the label reads
        // "5/5", and buyOffer then refuses further purchases.
        itemdataT->hasCount = offer->num;
        setText(limitTx, countOf(offer->num, offer->num));
    }
}

// Only buyButton and ShowContent are registered as methods; the event handlers are bound in
// subscribe instead.
void ShopItem::describe(engine::TypeBuilder<ShopItem>& t) {
    t.field("itemName", &ShopItem::itemName)
        .field("itemPriceIcon", &ShopItem::itemPriceIcon)
        .field("curCount", &ShopItem::curCount)
        .field("CurDes", &ShopItem::CurDes)
        .field("icon", &ShopItem::icon)
        .field("buybutton", &ShopItem::buybutton)
        .field("shopNotice", &ShopItem::shopNotice)
        .field("limitTx", &ShopItem::limitTx)
        .field("limitPart", &ShopItem::limitPart)
        .field("ShowContentObj", &ShopItem::ShowContentObj)
        .field("HotPart", &ShopItem::HotPart)
        .field("DisCountPart", &ShopItem::DisCountPart)
        .field("DisCountTx", &ShopItem::DisCountTx)
        .field("oldicon", &ShopItem::oldicon)
        .field("oldprice", &ShopItem::oldprice)
        .field("BuyBtn", &ShopItem::BuyBtn)
        .method("buyButton", &ShopItem::buyButton)
        .method("ShowContent", &ShopItem::ShowContent);
}

}  // namespace game

/*
 * Holds the rows of the coin exchange and of recharge rewards, together with a counter for one
 * owned item. The rows are pooled and take their data through itemRefresh, where a value of the
 * wrong type changes nothing. An exchange row remembers its crystal price and uses it at the tap
 * to find the exchange step, pass the crystal check and send the purchase. The counter is a plain
 * component that draws itself once and then follows item events until it is destroyed.
 */
#include "screens/shop/RechargeRows.h"

#include <fmt/format.h>

#include <utility>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataCoinexchange.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "data/DataRewardBase.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "data/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

// Returns 0 when there is no config at all, too, so a caller can't tell a real 0 from an absent
// value and must check before dividing by it.
std::int32_t configInt(const char* key) {
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return 0;
    try {
        return HelperConversions::hlpObjectToInt(config->GetConfigInfo(key).configValue());
    } catch (const std::exception&) {
        return 0;  // a missing key reads as 0, as a value that is no integer does
    }
}

void resetScale(engine::Component& c) {
    c.transform()->setLocalScale(glm::vec3(1.0f));
}

}  // namespace

void RechargeItem2::itemRefresh(const std::any& value) {
    const auto* offer = std::any_cast<std::pair<std::int32_t, Recharge2Info>>(&value);
    if (!offer) return;
    // The id kept is the crystal amount, not the key of the pair. BuyMethod relies on this, as it
    // uses the number both to look up the step and as the price.
    rechargeId = offer->second.dd;
    if (auto* t = DollorCount.get()) t->setText(std::to_string(offer->second.dolloar));
    if (auto* t = Price.get()) t->setText(std::to_string(offer->second.dd));
}

void RechargeItem2::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void RechargeItem2::BuyMethod() {
    HelperGeneral::hlpPlyButtonSound();
    // The exchange step shown is the one of these crystals; the server charges and pays it out as it
    // sells a shop entry, so the step travels as the purchase's product.
    const auto table = DataAccessor::instance().coinexchangeGetData();
    if (!table) return;
    std::string step;
    // The step is found by its crystal amount, and the first match wins if two steps cost the
    // same.
    for (const auto& row : table->getAllDatas())
        if (row->Coinexchangedd == rechargeId) {
            step = row->CoinexchangeId;
            break;
        }
    if (step.empty()) {
        logOnce("coin exchange of " + std::to_string(rechargeId) + " crystals: no such step");
        return;
    }
    // The purchase goes out from a callback that may run later, so the row is held by reference
    // and tested there before anything is sent. Step and price are copied at the tap: if the row
    // is refilled with another offer meanwhile, the one that was tapped is still bought.
    engine::Ref<RechargeItem2> self(this);
    HelperItems::hlpBuyDDLimit(
        rechargeId,
        [self, step, price = rechargeId] {
            auto* services = ModuleServices::current();
            if (!self || !services) return;
            services->itmHandle.sevBuyItemRequest(step, 1, price, true);
        },
        false, nullptr);
}

void RechargeItem2::describe(engine::TypeBuilder<RechargeItem2>& t) {
    t.field("DollorCount", &RechargeItem2::DollorCount)
        .field("Price", &RechargeItem2::Price)
        .method("BuyMethod", &RechargeItem2::BuyMethod);
}

void RechargeLogItem::itemRefresh(const std::any& value) {
    const auto* coins = std::any_cast<std::int64_t>(&value);
    if (!coins || !DesText) return;
    const std::int32_t cost = configInt("dollar.exchange.cost");
    const std::int32_t get = configInt("dollar.exchange.get");
    const std::int32_t add = configInt("dollar.exchange.randomadd");
    // More coins than the base amount are shown as a multiple: with a base of 20000, an exchange
    // that brought 50000 reads 2.5. An amount equal to the base or below it takes the plain text,
    // and so does a base of 0, which keeps the division from running on a zero divisor.
    if (*coins > get && get != 0) {
        const float times = static_cast<float>(*coins) / static_cast<float>(get);
        // The float's general form: at most seven significant digits, 5E+07 from eight digits on.
        DesText->setText(formatComposite(Localization::Get("ui_exchange_add_des"),
                                         {std::to_string(cost), std::to_string(*coins),
                                          fmt::format("{:.7G}", static_cast<double>(times))}));
    } else {
        DesText->setText(
            formatComposite(Localization::Get("ui_exchange_get_des"),
                            {std::to_string(cost), std::to_string(*coins), std::to_string(add)}));
    }
}

void RechargeLogItem::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void RechargeLogItem::describe(engine::TypeBuilder<RechargeLogItem>& t) {
    t.field("DesText", &RechargeLogItem::DesText);
}

void RechargeRewardItem::itemRefresh(const std::any& value) {
    const auto* reward = std::any_cast<RewardBaseData>(&value);
    if (!reward) return;
    // The type is either one of these two currency names or an item number. The choice decides the
    // label, the source of the icon and the tint.
    const bool currency = reward->type == "crystal" || reward->type == "dollar";
    if (auto* t = NameText.get()) t->setText(std::to_string(reward->count));
    if (auto* t = NameDes.get()) {
        // The label object is switched both ways, because a reused row may have shown the other
        // kind before. Items show only their count and no name.
        t->gameObject()->SetActive(currency);
        if (currency) t->setText(Localization::Get(reward->type == "crystal" ? "ui_jewe" : "ui_coin"));
    }
    if (currency) {
        iconSlot_.load(Icon, "icon_item", currencyIcon(reward->type));
        if (auto* bg = NameBgColor.get()) bg->setColor({1, 0, 1, 1});
        return;
    }
    const auto item = DataAccessor::instance().itmGetData()->datGetItem(reward->type);
    // An item number without a data entry still goes through the load, with an empty icon name, so
    // the slot does not stay on the previous reward's request.
    iconSlot_.load(Icon, "icon_item", item ? item->itemIcon : "");
    if (auto* bg = NameBgColor.get()) bg->setColor(HelperItems::hlpGetItemColor(reward->type));
}

void RechargeRewardItem::objEnable() {
    ObjectCache::objEnable();
    resetScale(*this);
}

void RechargeRewardItem::objDisable(engine::Transform* poolroot) {
    // Cancelled before pooling, so that an icon still loading is not meant for a row that has
    // moved on to other data.
    iconSlot_.cancel();
    ObjectCache::objDisable(poolroot);
}

void RechargeRewardItem::describe(engine::TypeBuilder<RechargeRewardItem>& t) {
    t.field("NameBgColor", &RechargeRewardItem::NameBgColor)
        .field("NameDes", &RechargeRewardItem::NameDes)
        .field("NameText", &RechargeRewardItem::NameText)
        .field("Icon", &RechargeRewardItem::Icon);
}

// The image starts hidden, and a sprite is requested only when the item number is set and known.
// An unknown number leaves isitemreal false, which turns each later refreshCount into a no-op.
void CoinItem::Start() {
    isitemreal = false;
    if (auto* img = icon.get()) img->setEnabled(false);
    const auto item = itemno.empty() ? nullptr : DataAccessor::instance().itmGetData()->datGetItem(itemno);
    if (item) {
        isitemreal = true;
        iconSlot_.load(icon, "icon_item", item->itemIcon);
    }
    // The first count is drawn directly, since the event reports only later changes. The flag has
    // to be set before this call, or the count would stay undrawn until the next item change.
    refreshCount();
    itemsChanged_ = decltype(itemsChanged_)::bind(this, &CoinItem::refreshCount);
    listenGameEvent(true, GameEvents::EVT_ITM_UPDATE, itemsChanged_);
}

void CoinItem::OnDestroy() {
    // The callback is bound to this object, so it must be unsubscribed before the object goes;
    // otherwise a later item event would call into a destroyed component.
    listenGameEvent(false, GameEvents::EVT_ITM_UPDATE, itemsChanged_);
}

void CoinItem::refreshCount() {
    if (!isitemreal) return;
    // The total is asked for again on each event instead of being adjusted, so missed or repeated
    // events can't make it drift.
    if (auto* t = count.get()) t->setText(std::to_string(HelperItems::GetItemCount(itemno)));
}

void CoinItem::describe(engine::TypeBuilder<CoinItem>& t) {
    t.field("itemno", &CoinItem::itemno).field("icon", &CoinItem::icon).field("count", &CoinItem::count);
}

}  // namespace game

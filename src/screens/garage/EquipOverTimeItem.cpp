/*
 * Fills one pooled cell for a worn piece that is running out or has run out, and sends the renew
 * or take-off request for it. itemRefresh takes a shop number and an expiry time, looks up the
 * piece and its prices, and starts the countdown coroutine. When the countdown ends it calls
 * MoneyUpdate, which swaps the take-off button for the renew button; coin and DD balance events
 * run the same method. BuyBtnMethod relies on the _shopInfo and isdd that those steps left behind.
 */
#include "screens/garage/EquipOverTimeItem.h"
#include "screens/garage/GarageUi.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/EquipBuyGuard.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveLuaWrapper.h"

namespace game {
namespace {

using namespace garage_ui;

}  // namespace

EquipOverTimeItem::EquipOverTimeItem() : money_([this](std::int64_t v) { MoneyUpdate(v); }) {}

// itemRefresh passes false for `forever` and EquipRenewInfoItem passes true, so a length of 0
// reads as "ui_forever" only on a renewal option.
std::string EquipOverTimeItem::durationText(int seconds, bool forever) {
    if (forever && seconds == 0) return Localization::Get("ui_forever");
    return HelperTimeTexts::hlpGetValidTimeString(seconds);
}

// There is no early exit, so the last activity that lists the shop number decides: listings of 70
// and then 85 give 15. A listing of 100 gives 0, the same as no listing, and itemRefresh then
// hides the badge.
int EquipOverTimeItem::discountOff(const std::string& shopno) {
    int percent = 100;
    for (const auto& [activity, shops] : ActiveLuaWrapper::actGetDisCountDic())
        if (const auto it = shops.find(shopno); it != shops.end()) percent = it->second;
    return percent == 100 ? 0 : 100 - percent;
}

// The two listeners live exactly as long as the cell is out of the pool; objDisable removes the
// same money_ callback, so a pooled cell no longer reacts to balance changes.
void EquipOverTimeItem::objEnable() {
    Messenger::AddListener(eventKey(GameEvents::EVT_PLY_COIN_UPDATE), money_);
    Messenger::AddListener(eventKey(GameEvents::EVT_PLY_DD_UPDATE), money_);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void EquipOverTimeItem::objDisable(engine::Transform* poolroot) {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_PLY_COIN_UPDATE), money_);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_PLY_DD_UPDATE), money_);
    ObjectCache::objDisable(poolroot);
}

// A value of another type leaves the cell untouched, because the pointer form of any_cast returns
// null instead of throwing.
void EquipOverTimeItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<std::pair<std::string, std::int64_t>>(&value);
    if (!row) return;
    const auto& data = DataAccessor::instance();
    OverTimePoint = row->second;
    ShopNo = row->first;
    EquipNo = data.shopGetData()->datGetItemno(ShopNo);
    _shopInfo = data.shopGetData()->datGetShopInfo(ShopNo);
    // Cleared first because a reused cell may still show the length of its previous piece, and the
    // text is set again only when both the piece and a price are found.
    setText(count, "");
    const auto equip = data.eqpGetData()->eqpGetEquip(EquipNo);
    if (equip) {
        setText(name, Localization::Get(equip->name));
        setText(des, Localization::Get(equip->namesuffix));
        if (_shopInfo && !_shopInfo->shopPrices.empty())
            setText(count, durationText(_shopInfo->shopPrices.front().validTime, false));
    }
    const int off = discountOff(ShopNo);
    setActive(discountobj, off != 0);
    setText(discount, off ? std::to_string(off) + "% OFF" : "");
    loadIcon(Icon, "icon_item", equip ? equip->icon : "");
    // The old countdown must stop before a new one starts, or two loops would write the same text.
    // The handle stays empty when the cell is inactive in the hierarchy, where no countdown is
    // started.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(LeftTimeRefresh());
}

// Redraws the remaining time twice a second until the server clock reaches OverTimePoint. A piece
// that has already expired leaves the loop on the first pass and shows the due text at once.
engine::Routine EquipOverTimeItem::LeftTimeRefresh() {
    for (;;) {
        const Player* player = Player::current();
        const std::int64_t now = player ? player->plyGetCurSeverTime() : 0;
        if (OverTimePoint <= now) break;
        // Milliseconds are cut down to whole seconds: 90,500 ms left gives 90. Exactly 86400 still
        // uses the HMS form, and 86401 is the first value shown as DHM.
        const int left = static_cast<int>((OverTimePoint - now) / 1000);
        isreducetime = true;
        setText(timedes, left > 86400 ? HelperUtils::hlpGetCountDownTimeStringDHM(left)
                                      : HelperUtils::hlpGetCountDownTimeStringHMS(left, false));
        co_await engine::WaitForSeconds{0.5};
    }
    // Reached only by expiry. The handle is cleared so that a later itemRefresh does not stop a
    // finished coroutine, and MoneyUpdate then brings up the renew button.
    setText(timedes, Localization::Get("ui_item_right_due"));
    isreducetime = false;
    countdown_ = {};
    MoneyUpdate(0);
}

// The balance passed in is ignored; the call is just a signal to read the shop row again and
// redraw the button.
void EquipOverTimeItem::MoneyUpdate(std::int64_t) {
    _shopInfo = DataAccessor::instance().shopGetData()->datGetShopInfo(ShopNo);
    if (!_shopInfo || _shopInfo->shopPrices.empty()) return;
    std::string key;
    std::any limit;
    // The festival time window and the purchase limit both have to allow the sale. The result only
    // changes the look of the label, dark with a shadow or plain white; it does not disable the
    // button.
    const bool pressable = ActiveLuaWrapper::actCanBuyFestivalbuyTime(ShopNo) &&
                           !HelperUtils::isshopbuylimit(ShopNo, key, limit);
    if (auto* text = buyButtonText.get()) {
        text->setColor(pressable ? glm::vec4{0.17254902f, 0.17254902f, 0.17254902f, 1}
                                 : glm::vec4{1, 1, 1, 1});
        if (auto* shadow = text->gameObject()->GetComponent<engine::ui::Shadow>())
            shadow->setEnabled(pressable);
    }
    const ShopPrice& first = _shopInfo->shopPrices.front();
    // Price type 3 returns here, so the buttons and the price stay as they were.
    if (first.priceType == 3) {
        isdd = false;
        return;
    }
    isdd = first.priceType == 2;
    setActive(EquipDownBtn, false);
    setActive(GetBtn, true);
    // The amount comes from the price list entry whose validity equals that of the first shop
    // price. With a first price of 604800 seconds, only the entry keyed 604800 is shown.
    for (const auto& [validity, price] : DataAccessor::instance().shopGetData()->datGetPrice(ShopNo, true))
        if (validity == first.validTime) setText(GetMoneyCount, std::to_string(price.price));
    loadIcon(GetMoneyIcon, "icon_item", isdd ? "ui_jewe" : "ui_coin");
}

// Does nothing while EquipBuyGuard still holds a purchase of this shop number, so repeated presses
// do not send a second request.
void EquipOverTimeItem::BuyBtnMethod() {
    if (!_shopInfo || _shopInfo->shopPrices.empty() || EquipBuyGuard::pending(ShopNo)) return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_REBUY_SEND), false);
    HelperUtils::hlpPlyButtonSound();
    const int validity = _shopInfo->shopPrices.front().validTime;
    int price = 0;
    for (const auto& [v, p] : DataAccessor::instance().shopGetData()->datGetPrice(ShopNo, true))
        if (v == validity) price = p.price;
    // The lambda holds copies instead of `this`, since the cell can be refilled with another piece
    // or go back to the pool before the purchase is confirmed.
    const std::string shopno = ShopNo;
    const bool dd = isdd;
    auto renew = [shopno, validity, price, dd] {
        if (auto* services = ModuleServices::current()) {
            // The guard starts only when the request is really sent, so a purchase the limit
            // helper does not carry out leaves the button usable.
            EquipBuyGuard::begin(shopno);
            services->eqcHandle.eqphBuyEquipRequest(shopno, validity, price, dd);
        }
    };
    if (dd)
        HelperUtils::hlpBuyDDLimit(price, renew, false, nullptr);
    else
        HelperUtils::hlpBuyCoinLimit(price, renew, false, nullptr, {});
}

// A super weapon is taken off by a wear request for its own id; a shop number that is neither a
// super weapon nor a coating sends nothing.
void EquipOverTimeItem::EquipDownMethod() {
    HelperUtils::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (!services) return;
    const auto& data = DataAccessor::instance();
    if (data.shopGetData()->datIsShopTypes(ShopNo, "SUPERWEAPON")) {
        if (const auto equip = services->eqcHandle.eqcGetEquip(EquipNo))
            services->eqcHandle.eqphWareEquipRequest(equip->id().value_or(""), false);
        return;
    }
    if (!data.shopGetData()->datIsShopTypes(ShopNo, "COATING")) return;
    // A coating comes off by wearing its tank's default paint.
    const auto row = data.eqpGetData()->eqpGetEquip(EquipNo);
    // A missing row, an empty tank_no and a tank without a default paint all end as null, so one
    // check below covers the three cases.
    const auto paint =
        row && !row->tank_no.empty() ? services->eqcHandle.eqcGetDefaultPaintByTankId(row->tank_no) : nullptr;
    if (!paint) {
        engine::Debug::LogError("paint id = " + EquipNo + ": its tank has no paint to wear instead");
        return;
    }
    services->eqcHandle.eqphWareEquipRequest(paint->id().value_or(""), false);
}

// Only the interface references and button handlers are registered; ShopNo, OverTimePoint and the
// other row state are filled at run time by itemRefresh.
void EquipOverTimeItem::describe(engine::TypeBuilder<EquipOverTimeItem>& t) {
    t.field("name", &EquipOverTimeItem::name)
        .field("count", &EquipOverTimeItem::count)
        .field("des", &EquipOverTimeItem::des)
        .field("timedes", &EquipOverTimeItem::timedes)
        .field("GetMoneyCount", &EquipOverTimeItem::GetMoneyCount)
        .field("discount", &EquipOverTimeItem::discount)
        .field("Icon", &EquipOverTimeItem::Icon)
        .field("GetMoneyIcon", &EquipOverTimeItem::GetMoneyIcon)
        .field("EquipDownBtn", &EquipOverTimeItem::EquipDownBtn)
        .field("GetBtn", &EquipOverTimeItem::GetBtn)
        .field("discountobj", &EquipOverTimeItem::discountobj)
        .field("buyButtonText", &EquipOverTimeItem::buyButtonText)
        .method("BuyBtnMethod", &EquipOverTimeItem::BuyBtnMethod)
        .method("EquipDownMethod", &EquipOverTimeItem::EquipDownMethod);
}

}  // namespace game

/*
 * Shows one shop offer with its name, price and owned amount, and buys it. itemRefresh stores the
 * offer, and curCountRefresh updates the owned amount then and on each item update. buyButton
 * looks up the price, checks the total and passes the purchase to the helper for its currency,
 * which gets the request as a callback. The shop event then shows the success notice. The row is
 * pooled, so it subscribes when enabled and unsubscribes when disabled.
 */
#include "screens/team_match/PrepareItem.h"

#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataItem.h"
#include "data/DataShop.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperItems.h"
#include "protocol/account_items/item.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"

namespace game {

using namespace team_match;

PrepareItem::PrepareItem()
    : itemsUpdate_([this] { curCountRefresh(); }),
      bought_(Callback<std::string, std::int32_t>(
          [this](std::string id, std::int32_t count) { successBuyInformation(id, count); })) {}

void PrepareItem::listen(bool on) {
    // objInit enables the row itself and the row can be enabled again later; the flag keeps that
    // from subscribing twice.
    if (listening_ == on) return;
    listening_ = on;
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ITM_UPDATE), itemsUpdate_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_ITM_SHOP_BUY), bought_);
}

void PrepareItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void PrepareItem::objEnable() {
    ObjectCache::objEnable();
    listen(true);
    transform()->setLocalScale({1, 1, 1});
}

void PrepareItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    listen(false);
}

void PrepareItem::itemRefresh(const std::any& value) {
    // The panel value must hold exactly a shared_ptr to ShopItemInfo; another type or an empty
    // pointer leaves the row as it was.
    const auto* row = std::any_cast<std::shared_ptr<ShopItemInfo>>(&value);
    if (!row || !*row) return;
    itemdata = *row;
    const auto items = DataAccessor::instance().itmGetData();
    setText(itemName, fmt::format("{0}X{1}", text(items->datGetItemName(itemdata->itemNo).value_or("")),
                                  itemdata->stack));
    // Switched off before loading, so a reused row does not show the previous offer's icon in the
    // meantime.
    if (auto* image = icon.get()) image->setEnabled(false);
    loadSprite(icon, "icon_item", items->datGetItemIcon(itemdata->itemNo).value_or(""));
    if (!itemdata->shopPrices.empty()) {
        const ShopPrice& first = itemdata->shopPrices.front();
        setText(buybutton, std::to_string(first.price));
        // Price type 2 gets the jewel icon and type 1 the coin; other types leave the icon alone.
        if (first.priceType == 1 || first.priceType == 2) {
            if (auto* image = itemPriceIcon.get()) image->setEnabled(false);
            loadSprite(itemPriceIcon, "icon_item", first.priceType == 2 ? "ui_jewe" : "ui_coin");
        }
    }
    curCountRefresh();
}

// Shows 0 when there is no offer yet, no service or no such item in the player's possession.
void PrepareItem::curCountRefresh() {
    auto* services = ModuleServices::current();
    const auto item = itemdata && services ? services->itmHandle.itmGetItem(itemdata->itemNo) : nullptr;
    setText(curCount, std::to_string(item ? item->total() : 0));
}

// Gives the price of the whole pack, or nothing if it cannot be charged. A stack of 10 at
// 300000000 makes 3000000000, above the 32-bit limit of 2147483647, and is refused; so are an
// empty stack and a negative unit price. A unit price of 0 passes.
std::optional<std::int64_t> PrepareItem::purchaseTotal(std::int32_t stack, std::int32_t unitPrice) {
    // In 64 bits: a large pack of an expensive item must not wrap round to a small or negative price.
    const std::int64_t total = std::int64_t{stack} * std::int64_t{unitPrice};
    if (stack <= 0 || unitPrice < 0 || total > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return total;
}

void PrepareItem::buyButton() {
    if (!itemdata || itemdata->shopPrices.empty()) return;
    // Only a price with validTime 0 counts. If the shop data has none, -1 remains and
    // purchaseTotal refuses it.
    std::int32_t unit = -1;
    for (const auto& [validTime, price] :
         DataAccessor::instance().shopGetData()->datGetPrice(itemdata->shopno, true))
        if (validTime == 0) unit = price.price;
    const auto total = purchaseTotal(itemdata->stack, unit);
    if (!total) {
        Logger::Log("[PrepareItem] offer " + itemdata->shopno + " has no price that can be paid", "yellow");
        return;
    }
    // Copied by value because the purchase may be confirmed later, when the pooled row could
    // already hold another offer or be gone.
    const std::string shopno = itemdata->shopno;
    const std::int32_t stack = itemdata->stack;
    const auto buy = [shopno, stack, unit](bool isDD) {
        if (auto* services = ModuleServices::current())
            services->itmHandle.sevBuyItemRequest(shopno, stack, unit, isDD);
    };
    // The first price's type picks the currency helper, and the flag given to buy tells the server
    // request which one it was. Other types buy nothing.
    switch (itemdata->shopPrices.front().priceType) {
        case 1:
            HelperItems::hlpBuyCoinLimit(
                *total, [buy] { buy(false); }, false, nullptr, nullptr);
            break;
        case 2:
            HelperItems::hlpBuyDDLimit(
                *total, [buy] { buy(true); }, false, nullptr);
            break;
        default:
            break;
    }
}

// The event reaches every enabled row. Each one updates its notice text, but only the row whose
// item was bought plays the animation. The count may come negative, so its absolute value is
// shown: -5 reads as +5.
void PrepareItem::successBuyInformation(const std::string& itemId, std::int32_t count) {
    if (auto* animator = shopNotice.get()) {
        if (auto* label = animator->gameObject()->GetComponent<engine::ui::Text>())
            label->setText(fmt::format("{0}+{1}", text("ui_shop_successbuy"), std::abs(count)));
        if (itemdata && itemId == itemdata->itemNo) {
            animator->Play("shopNotice");
            animator->Play("shopNotice 0");
        }
    }
}

void PrepareItem::describe(engine::TypeBuilder<PrepareItem>& t) {
    t.field("itemName", &PrepareItem::itemName)
        .field("curCount", &PrepareItem::curCount)
        .field("buybutton", &PrepareItem::buybutton)
        .field("icon", &PrepareItem::icon)
        .field("itemPriceIcon", &PrepareItem::itemPriceIcon)
        .field("shopNotice", &PrepareItem::shopNotice)
        .method("buyButton", &PrepareItem::buyButton);
}

}  // namespace game

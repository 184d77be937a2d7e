/*
 * Sends the item requests and turns their replies into changed holdings, windows, events and
 * analytics. A purchase stores its number, count and price in buyItemInfo under the request's
 * sequence number before it is posted, and the reply finds the entry again through that number.
 * The reply handlers are static: they fetch the logged-in player's services first, do nothing
 * without them, and leave the bytes to inventory::handleReply, which is given a callback for the
 * decoded reply. The order in which a callback applies the parts of a change matters, since gains
 * are worked out against what is still held.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataLimitItem.h"
#include "data/DataReward.h"
#include "data/DataSkin.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/prize.h"
#include "protocol/codec/change_sets.h"
#include "services/ModuleServices.h"
#include "services/inventory/InventoryNet.h"
#include "services/inventory/ItemCaster.h"
#include "ui/GetItemsWindow.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using C = protocol::Commands;
using P = ChangePart;

void purchaseToast() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                         fmt::format("{0}", Localization::Get("ui_shop_successbuy_add1")), false);
}

// The purchase analytics of a pending entry, when there is one; `remove` drops the entry.
void confirmPurchase(int seq, bool remove) {
    // An unknown sequence number is no error: the reply is still handled, just without analytics.
    const auto it = ItemCaster::buyItemInfo.find(seq);
    if (it == ItemCaster::buyItemInfo.end()) return;
    const ItemCaster::BuyItemInfo& info = it->second;
    StatisticsManager::OnPurchase(info.shopno, info.buyCount, std::to_string(info.price), info.isDD);
    // The entry goes last, because info refers into it.
    if (remove) ItemCaster::buyItemInfo.erase(it);
}

// The reward window of a bought limited offer: the reward rows of its item, an equipment or a skin
// with its lifetime, anything else with its count. Nothing opens for an item without reward rows.
void showOfferRewards(const std::string& limitid) {
    // The path runs from the offer to its item number, to the item row, to the reward rows under
    // rewardKey; a missing number, item or row list ends it without a window.
    const DataAccessor& data = DataAccessor::instance();
    const auto itemno = data.limititemGetData()->datGetItemNo(limitid);
    const auto item = itemno ? data.itmGetData()->datGetItem(*itemno) : nullptr;
    if (!item) return;
    const auto rows = data.rwdGetData()->drbGetReward(item->rewardKey);
    if (rows.empty()) return;
    GetItemsWindow::ItemDic dic;
    for (const auto& row : rows) {
        // A second row of the same kind has no place of its own: the first one stays.
        if (std::any_of(dic.begin(), dic.end(), [&](const auto& e) { return e.first == row.type; })) continue;
        // A type known as equipment or skin shows its lifetime, so its count is set to 0; other
        // types show the count with a lifetime of 0. Two rows of one such other type with counts 5
        // and 3 give a single entry with 5.
        const bool timed = data.eqpGetData()->eqpGetEquip(row.type) || data.skinGetData()->skinGet(row.type);
        dic.emplace_back(row.type, timed ? GetItemsWindow::CountLeftTime{0, row.lift}
                                         : GetItemsWindow::CountLeftTime{row.count, 0});
    }
    WindowParams params{{"itemDic", dic}, {"title", Localization::Get(std::string_view("ui_getitem_title"))}};
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_TIP;
    request.tweenType = TweenType::ZOOM;
    request.updateIfExist = 0;
    UIManager::UIMShowWindow(GetItemsWindow::kWindowName, &params, request);
}

}  // namespace

void ItemCaster::sevBuyItemRequest(const std::string& shopno, int number, int unitPrice, bool isDD) {
    // The hold is asked for before anything is built or remembered, so a refused call leaves no
    // entry in buyItemInfo.
    if (!GameNet::TakeRequestHold(C::MSG_ITEM_BUY, shopno)) return;
    auto out = inventory::prepare<protocol::BuyItemRequest>(C::MSG_ITEM_BUY, "sevBuyItemRequest");
    if (!out) return;
    out->params().set_productid(shopno);
    out->params().set_num(number);
    // A new entry replaces one left under a wrapped sequence number.
    buyItemInfo.insert_or_assign(out->seq, BuyItemInfo{shopno, number, unitPrice, isDD});
    // The entry is already stored at this point, so the reply can find it however soon it comes.
    inventory::post(C::MSG_ITEM_BUY, *out);
}

// Takes no hold and remembers nothing: a repeated call is not stopped here, and the reply brings
// the prizes in its own data.
void ItemCaster::sevPrizeRequest(int type, int count) {
    auto out = inventory::prepare<protocol::PrizeRequest>(C::MSG_PRIZE_GET, "sevPrizeRequest");
    if (!out) return;
    out->params().set_type(type);
    out->params().set_num(count);
    inventory::post(C::MSG_PRIZE_GET, *out);
}

void ItemCaster::sevBuyLimitRequest(const std::string& limitid) {
    // The offer row is needed for the price and currency of the pending entry. It is looked up
    // before the hold, so an unknown offer does not take one.
    const auto offer = DataAccessor::instance().limititemGetData()->datGetLimitInfo(limitid);
    if (!offer) {
        engine::Debug::LogError("no limited offer " + limitid + ": nothing sent");
        return;
    }
    if (!GameNet::TakeRequestHold(C::MSG_ACTIVE_BUYLIMIT, limitid)) return;
    auto out = inventory::prepare<protocol::BuyLimitRequest>(C::MSG_ACTIVE_BUYLIMIT, "sevBuyLimitRequest");
    if (!out) return;
    out->params().set_limitid(limitid);
    // One offer counts as one unit, and isDD is true just when costtype is "crystal": an offer
    // costing 60 crystal is stored as {limitid, 1, 60, true}.
    buyItemInfo.insert_or_assign(out->seq,
                                 BuyItemInfo{limitid, 1, offer->cost, offer->costtype == "crystal"});
    inventory::post(C::MSG_ACTIVE_BUYLIMIT, *out);
}

void ItemCaster::sevBuyLimitRefreshRequest() {
    if (!GameNet::TakeRequestHold(C::MSG_ACTIVE_BUYLIMIT_REFRESH)) return;
    if (auto out = inventory::prepare<protocol::BuyLimitRefreshRequest>(C::MSG_ACTIVE_BUYLIMIT_REFRESH,
                                                                        "sevBuyLimitRefreshRequest"))
        inventory::post(C::MSG_ACTIVE_BUYLIMIT_REFRESH, *out);
}

void ItemCaster::sevTacticsLvupRequest(const std::string& itemid, const std::string& buffno, int _type) {
    auto out = inventory::prepare<protocol::TacticsLvupRequest>(C::MSG_TACTICS_LVUP, "TacticsLvupRequest");
    if (!out) return;
    out->params().set_ownerguid(itemid);
    out->params().set_buffno(buffno);
    out->params().set_type(_type);
    inventory::post(C::MSG_TACTICS_LVUP, *out);
}

void ItemCaster::sevBuyItemResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<protocol::BuyItemResponse>(
        datas, "sevBuyItemResponse", [&](const auto&, const protocol::ResponseBase& base) {
            // The sequence number in the reply is the key stored by sevBuyItemRequest; the entry
            // is dropped once it has been counted.
            confirmPurchase(base.seq(), true);
            if (const auto& change = base.change()) {
                // The active part goes in first and by itself; the remaining parts wait until the
                // gains have been worked out.
                services->apply(*change, {P::active});
                // The gains are measured against what is held, so before the change is applied.
                const auto* top = UIManager::UIMGetCurrentTopUI(false);
                // With FormTeamWindow on top the gains are not announced, but the change is
                // applied all the same.
                if (!top || top->name() != "FormTeamWindow")
                    NetResponseBase::nrbGetItems(*change, inventory::closeSignIn("SignInDayWindow"), false,
                                                 std::nullopt, false);
                services->apply(*change, {P::item, P::user, P::equip, P::skin, P::accessory, P::driver,
                                          P::quest, P::chest});
            }
            purchaseToast();
        });
}

void ItemCaster::sevPrizeResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<protocol::PrizeResponse>(
        datas, "sevPrizeResponse",
        [&](const protocol::PrizeResponse& response, const protocol::ResponseBase& base) {
            // Without a change set nothing changes and nothing is announced; without data the list
            // is left empty and nothing is announced.
            const auto& change = base.change();
            if (!change) return;
            // The holdings are updated before the prize event, so its listeners run after the
            // change is in place.
            services->apply(
                *change, {P::user, P::driver, P::equip, P::skin, P::item, P::quest, P::accessory, P::active});
            std::vector<std::string>& prizes = services->itmHandle.Prizerewards;
            // The list is replaced, not extended: a draw leaves only its own results, which
            // itmGetPrize hands out by reference.
            prizes.clear();
            if (!response.data()) return;
            prizes = response.data()->result();
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_SHOP_DRIVER_REWAEDS), false);
        });
}

void ItemCaster::sevBuyLimitResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<protocol::BuyLimitResponse>(
        datas, "sevBuyLimitResponse",
        [&](const protocol::BuyLimitResponse& response, const protocol::ResponseBase& base) {
            if (UIManager::UIMIsOpened("luaui_ShopBagContent"))
                UIManager::UIMCloseWindow("luaui_ShopBagContent", true, false);
            confirmPurchase(base.seq(), false);
            const std::string limitid =
                response.data() ? inventory::str(response.data()->limitid()) : std::string();
            if (const auto& change = base.change()) {
                // The item part is applied last, after ActiveUpdate has been given the active part
                // together with the bought offer's id.
                services->apply(*change, {P::user, P::quest, P::equip, P::skin, P::accessory});
                services->activeHandle.ActiveUpdate(change->active(), limitid);
                services->apply(*change, {P::item});
            }
            // The rewards come from the local tables through limitid, not from the change set, so
            // they do not depend on the reply having one.
            showOfferRewards(limitid);
            purchaseToast();
        });
}

void ItemCaster::sevBuyLimitRefreshResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<protocol::BuyLimitRefreshResponse>(
        datas, "sevBuyLimitRefreshResponse", [&](const auto&, const protocol::ResponseBase& base) {
            if (const auto& change = base.change()) services->apply(*change, {P::user, P::active});
        });
}

void ItemCaster::sevTacticsLvupResponse(const std::optional<Bytes>& datas) {
    // The services serve only as the login check here; the change itself goes to
    // nrbResponseBaseChange as a raw pointer, null when the reply has none.
    if (!ModuleServices::loggedIn()) return;
    inventory::handleReply<protocol::TacticsLvupResponse>(
        datas, "sevTacticsLvupResponse", [](const auto&, const protocol::ResponseBase& base) {
            NetResponseBase::nrbResponseBaseChange(base.change().get());
        });
}

}  // namespace game

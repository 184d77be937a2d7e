/*
 * Turns game tables and player records into the row lists that the shop screens show, and holds
 * two small helpers for tab headers and window parameters. The functions keep no state: each call
 * reads the data tables afresh through DataAccessor and hands back a new list by value, so a
 * caller must call again to see a change. Where the exchange or product table is absent the result
 * is an empty list.
 */
#include "screens/shop/ShopLists.h"

#include <algorithm>

#include "base/Services.h"
#include "data/ActivityService.h"
#include "data/DataAccessor.h"
#include "data/DataCoinexchange.h"
#include "data/DataIap.h"
#include "data/DataLimitItem.h"
#include "data/HelperService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::shoplists {

std::vector<ShopItemData> limitedOffers(const std::map<std::string, std::int32_t>& offers,
                                        bool keepBoughtUp) {
    const auto& table = *DataAccessor::instance().limititemGetData();
    std::vector<std::pair<std::int32_t, ShopItemData>> rows;
    for (const auto& [id, bought] : offers) {
        // An id that the offer table doesn't know is dropped, as is one whose `random` is 0. With
        // `num` 3, an offer bought 3 times stays only under `keepBoughtUp`, while one bought twice
        // stays either way.
        const auto offer = table.datGetLimitInfo(id);
        if (!offer || offer->random == 0) continue;
        if (!keepBoughtUp && bought >= offer->num) continue;
        rows.push_back({offer->itemOrder, ShopItemData(nullptr, id, bought, offer->sale, offer->hot == 1)});
    }
    // The map yields ids in ascending order and the stable sort keeps that order among offers with
    // an equal `itemOrder`, so ties don't change places between rebuilds.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShopItemData> out;
    for (auto& row : rows) out.push_back(std::move(row.second));
    return out;
}

std::vector<ShopItemData> consumeGoods(bool visibleOnly) {
    auto& helpers = Services::current().get<HelperService>();
    auto& activity = Services::current().get<ActivityService>();
    std::vector<ShopItemData> out;
    for (const auto& row : DataAccessor::instance().shopGetData()->datGetShopItemsByShopType("CONSUME")) {
        if (visibleOnly && row->activelimit == 1 && !activity.canBuyFestivalTime(row->shopno)) continue;
        out.emplace_back(row, std::nullopt, -1, helpers.discountPercent(row->shopno), row->isHot == 1);
    }
    return out;
}

std::vector<std::pair<std::int32_t, Recharge2Info>> coinExchanges() {
    std::vector<std::pair<std::int32_t, Recharge2Info>> out;
    const auto table = DataAccessor::instance().coinexchangeGetData();
    if (!table) return out;
    // The index is the size before the append, so the steps are numbered 0, 1, 2 in table order;
    // nothing is sorted here.
    for (const auto& step : table->getAllDatas())
        out.emplace_back(static_cast<std::int32_t>(out.size()),
                         Recharge2Info(step->Coinexchangedd, step->Coinexchangecoin));
    return out;
}

std::vector<RewardBaseData> crystalPacks() {
    std::vector<RewardBaseData> out;
    const auto table = DataAccessor::instance().iapGetData();
    if (!table) return out;
    // Packs added before an exception is thrown stay in the list, since the handler falls through
    // to the same return.
    try {
        for (const auto& product : table->getAllDatas())
            if (product->IapClientType == "dd" && product->isactive > 0 && product->IapDDCount > 0)
                out.emplace_back("crystal", product->IapDDCount, 0, -1, "");
    } catch (const std::exception&) {
        // No product map for the player's currency: no packs to show.
    }
    return out;
}

void paintHeaders(const std::vector<Header>& headers, std::size_t selected, const std::string& fg,
                  const std::string& bg) {
    // An empty sprite name leaves the icon as it is, but the label is still coloured: black when
    // selected, white otherwise.
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const bool on = i == selected;
        if (auto* icon = headers[i].icon.get(); icon && !(on ? fg : bg).empty())
            icon->setSprite(on ? fg : bg);
        if (auto* label = headers[i].label.get()) label->setColor(on ? glm::vec4(0, 0, 0, 1) : glm::vec4(1));
    }
}

std::optional<std::string> paramText(const WindowParams* params, const std::string& key) {
    if (!params) return std::nullopt;
    const auto it = params->find(key);
    if (it == params->end()) return std::nullopt;
    const std::any& v = it->second;
    // any_cast matches the exact stored type, so each accepted type needs its own test; a bool or
    // an unsigned number ends up as none.
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* c = std::any_cast<const char*>(&v)) return std::string(*c);
    if (const auto* i = std::any_cast<int>(&v)) return std::to_string(*i);
    if (const auto* l = std::any_cast<std::int64_t>(&v)) return std::to_string(*l);
    return std::nullopt;
}

}  // namespace game::shoplists

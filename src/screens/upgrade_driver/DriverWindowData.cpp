/*
 * Answers the driver screens' shared questions about configuration, shop rows, seats, payment,
 * user and server time. Each call reads the current data or services afresh and keeps nothing.
 * Data that is not loaded gives an empty, zero or null result, so callers can ask at any time but
 * must handle those results.
 */
#include "screens/upgrade_driver/DriverWindowData.h"

#include <boost/json.hpp>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "helpers/HelperItems.h"
#include "helpers/ShopFragments.h"
#include "net/Player.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/user.h"
#include "services/ModuleServices.h"

namespace game::driver_data {
namespace {

// Points into the config entry instead of copying it, so the text should be used at once and not
// kept. Null covers both config data that is not there and a lookup that throws.
const std::string* configText(const std::string& key) {
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return nullptr;
    try {
        return &config->GetConfigInfo(key).configValue();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

// Without the config entry there are 0 seats, and seatOf then finds nobody seated.
std::int32_t seatCount() {
    const std::string* text = configText("driver.up.limit");
    return text ? HelperConversions::hlpObjectToInt(std::string_view(*text)) : 0;
}

// Yields one number per array element, so positions stay aligned with the config: [10, 2.7, true]
// gives 10, 2, 0. Text that is not valid JSON, or not an array, gives an empty list.
std::vector<std::int32_t> configInts(const std::string& key) {
    std::vector<std::int32_t> out;
    const std::string* text = configText(key);
    if (!text) return out;
    boost::system::error_code ec;
    const boost::json::value v = boost::json::parse(*text, ec);
    if (ec || !v.is_array()) return out;
    for (const auto& e : v.as_array())
        out.push_back(e.is_string()   ? HelperConversions::hlpObjectToInt(std::string_view(e.as_string()))
                      : e.is_number() ? static_cast<std::int32_t>(e.to_number<double>())
                                      : 0);
    return out;
}

std::vector<std::shared_ptr<ShopItemInfo>> shopDrivers() {
    const auto shop = DataAccessor::instance().shopGetData();
    return shop ? shop->datGetShopItemsByShopType("DRIVER") : std::vector<std::shared_ptr<ShopItemInfo>>{};
}

std::shared_ptr<ShopItemInfo> shopRowOf(const std::string& driverno) {
    for (const auto& row : shopDrivers())
        if (row && row->itemNo == driverno) return row;
    return nullptr;
}

std::vector<std::pair<std::string, std::int32_t>> fragmentsOf(const ShopItemInfo& row) {
    return shopFragmentsOf(row, "driver " + row.itemNo);
}

// Seats count from 1, which leaves 0 free to mean not seated.
std::int32_t seatOf(const std::string& driverno) {
    auto* s = services();
    if (!s) return 0;
    for (std::int32_t place = 1; place <= seatCount(); ++place)
        if (const auto d = s->drcHandle.drcGetDriverByPlace(place); d && d->driverno() == driverno)
            return place;
    return 0;
}

// Prefers the first owned driver not in a seat, in shop order, and falls back to the first unowned
// one. With A seated, B unowned and C owned but unseated, the result is C; without C it is B.
std::optional<std::string> seatCandidate() {
    auto* s = services();
    if (!s) return std::nullopt;
    std::optional<std::string> unowned;
    for (const auto& row : shopDrivers()) {
        const auto d = s->drcHandle.drcGetDriver(row->itemNo);
        if (d && d->used() == 0) return row->itemNo;
        if (!d && !unowned) unowned = row->itemNo;
    }
    return unowned;
}

// For coin and dd the helper receives the continuation. For score the balance is compared here,
// and an exact match is enough: 500 held for a price of 500 runs it. Nothing is deducted here. Any
// other kind runs the continuation at once.
void payThen(const std::string& kind, std::int64_t amount, const std::function<void()>& then) {
    if (kind == "coin") {
        HelperItems::hlpBuyCoinLimit(amount, then, false, nullptr, nullptr);
    } else if (kind == "dd") {
        HelperItems::hlpBuyDDLimit(amount, then, false, nullptr);
    } else if (kind == "score") {
        const protocol::User* u = user();
        if (u && u->score() >= amount)
            then();
        else
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                                 Localization::Get("ui_score_less"), false);
    } else {
        then();
    }
}

// Borrowed from the player's smart pointer, so it must not be stored; null without a player or
// user.
const protocol::User* user() {
    const Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

// Returns 0 without a player, which makes secondsLeftCeil report the whole end time as remaining.
std::int64_t nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

ModuleServices* services() {
    return ModuleServices::current();
}

}  // namespace game::driver_data

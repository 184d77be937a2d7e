/*
 * Answers the four driver requests of the logic port: starting a level-up, finishing it, seating
 * drivers and buying one. Each handler gives serve a function that checks the request against the
 * ledger, pays where there is a price, then alters the driver and returns the reply code. Checks
 * and payment come before any change to a driver, so a refusal leaves the drivers as they were.
 * levelUp and levelSpeed are tied by lvtime, which is above 0 from the start of a level-up until
 * levelSpeed clears it.
 */
#include "DriverServer.h"

#include <algorithm>

#include "GameDataFile.h"
#include "InventoryAnswer.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/codec/commands.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;
using namespace codes;

// A place opens at its level, or above its VIP level (when it has one) while the player's VIP holds.
bool placeOpen(const InventoryData& data, const User& user, std::size_t index) {
    const std::vector<json::value> levels = listOf(data.config("driver.userlv.limit"));
    const std::vector<json::value> vips = listOf(data.config("driver.viplv.limit"));
    // A place past the end of a list gets 0: no level is asked, or there is no VIP way in.
    const std::int64_t level = index < levels.size() ? number(&levels[index]) : 0;
    const std::int64_t vipLevel = index < vips.size() ? number(&vips[index]) : 0;
    const bool vipOn = user.vip() >= 1 || std::int64_t{user.viptime()} > nowSeconds();
    const std::int64_t vip = vipOn ? user.vip() : 0;
    // The VIP limit must be exceeded, the level only reached. With a VIP limit of 3 and a level of
    // 10, VIP 4 opens the place at once, while VIP 3 still needs level 10.
    return (vipLevel != 0 && vip > vipLevel) || user.lv() >= level;
}

// Null when the place is empty. Ask only for places from 1 up, since `used` 0 marks a driver who
// sits nowhere.
std::shared_ptr<Driver> seated(PlayerLedger& ledger, std::int32_t place) {
    for (const auto& d : ledger.data().driver())
        if (d->used() == place) return d;
    return nullptr;
}

}  // namespace

DriverServer::DriverServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins)
    : data_(data), states_(states), logins_(logins) {}

void DriverServer::install(DevServer& server) {
    // The handlers keep a plain pointer to this object, so it must live as long as the server may
    // call them.
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_DRIVER_LVUP, bind(&DriverServer::levelUp));
    server.setHandler(Role::Logic, Commands::MSG_DRIVER_LVSPEED, bind(&DriverServer::levelSpeed));
    server.setHandler(Role::Logic, Commands::MSG_DRIVER_CHANGE, bind(&DriverServer::change));
    server.setHandler(Role::Logic, Commands::MSG_DRIVER_BUY, bind(&DriverServer::buy));
}

void DriverServer::levelUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<DriverLvUpRequest, DriverLvUpResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const DriverLvUpRequest& request, PlayerLedger& ledger, DriverLvUpResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto driver = ownRecord(ledger.data().driver(), request.params()->driverid().value_or(""),
                                          states_, PlayerStates::Record::Driver, code);
            if (!driver) return code;
            const std::int64_t now = nowSeconds();
            // A running or uncollected level-up ends first; seated drivers train one at a time.
            if (driver->lvtime() > 0) return kUnmet;
            // Concerns seated drivers alone: one without a place may train beside any other.
            if (driver->used() > 0)
                for (const auto& d : ledger.data().driver())
                    if (d != driver && d->used() > 0 && d->lvtime() > 0) return kUnmet;
            const json::object* row = data_.row("driver", driver->driverno().value_or(""));
            const std::vector<json::value> costs = listOf(field(row, "lvcost"));
            const std::vector<json::value> times = listOf(field(row, "lvtime"));
            // Entry 0 holds the step from level 1 to 2, and a level below 1 counts as 1. With
            // three entries, level 3 uses the last one and level 4 is refused.
            const auto index = static_cast<std::size_t>(std::max(driver->lv(), 1) - 1);
            if (index >= costs.size() || index >= times.size()) return kForbidden;  // at the cap
            Cost cost;
            // An entry that is not an object adds nothing, so that step costs only its time.
            if (costs[index].is_object())
                for (const auto& [key, amount] : costs[index].as_object())
                    cost.add(std::string(key), number(&amount));
            if (!ledger.pay(cost)) return kCannotPay;
            // The level rises as soon as the training starts, not when it ends; levelSpeed counts
            // on this.
            driver->set_lv(driver->lv() + 1);
            // Stores the end as a time, not a duration: started at 1000 with 60 seconds, it holds
            // 1060.
            driver->set_lvtime(static_cast<std::int32_t>(now + number(&times[index])));
            ledger.changed(driver);
            return kOk;
        });
}

// Also the way to collect a level-up whose time has run out: the cost then stays empty and only
// lvtime is reset.
void DriverServer::levelSpeed(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<DriverLvSpeedRequest, DriverLvSpeedResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const DriverLvSpeedRequest& request, PlayerLedger& ledger, DriverLvSpeedResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto driver = ownRecord(ledger.data().driver(), request.params()->id().value_or(""),
                                          states_, PlayerStates::Record::Driver, code);
            if (!driver) return code;
            if (driver->lvtime() < 1) return kForbidden;  // no level-up to finish
            const std::int64_t now = nowSeconds();
            const json::value* free = data_.config("driver.free.speedup");
            const std::int64_t freeLevel =
                free && free->is_object()
                    ? number(free->as_object().if_contains(driver->driverno().value_or("")))
                    : 0;
            Cost cost;
            // The level is already the new one here, so a free level of 3 covers the step from 2
            // to 3 but not from 3 to 4. Otherwise the price follows the time left: an end at 1300
            // seen at 1000 pays for 300 seconds.
            if (driver->lvtime() > now && driver->lv() > freeLevel)
                cost.add("crystal", data_.speedUpCost(driver->lvtime() - now));
            if (!ledger.pay(cost)) return kCannotPay;
            // Back to 0 so that levelUp accepts the driver again; the level itself needs no
            // change.
            driver->set_lvtime(0);
            ledger.changed(driver);
            return kOk;
        });
}

void DriverServer::change(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ChangeDriverRequest, ChangeDriverResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ChangeDriverRequest& request, PlayerLedger& ledger, ChangeDriverResponse&) {
            const auto& params = request.params();
            if (!params) return kBadInput;
            const std::int32_t place = params->place();
            const std::string upid = params->upid().value_or("");
            const std::string downid = params->downid().value_or("");
            // Places count from 1 to the configured limit; without that setting the limit is 0 and
            // every place is refused.
            if (place < 1 || place > data_.configInt("driver.up.limit", 0) ||
                (upid.empty() && downid.empty()))
                return kBadInput;
            std::int32_t code = kOk;
            std::shared_ptr<Driver> up, down;
            if (!upid.empty() &&
                !(up = ownRecord(ledger.data().driver(), upid, states_, PlayerStates::Record::Driver, code)))
                return code;
            if (!downid.empty() && !(down = ownRecord(ledger.data().driver(), downid, states_,
                                                      PlayerStates::Record::Driver, code)))
                return code;
            if (down && down->used() != place) return kForbidden;  // not seated there
            const auto index = static_cast<std::size_t>(place - 1);
            // Only seating needs an open place; a driver can be taken off one whose conditions no
            // longer hold.
            if (up && !placeOpen(data_, ledger.user(), index)) return kUnmet;
            // One driver per place: whoever sits there leaves for the one coming in.
            if (const auto occupant = seated(ledger, place); occupant && occupant != up) down = occupant;
            // Leaving is done before seating, so if both ids name the same driver, it ends up
            // seated. Example: A sits at 2 and B comes from 1 with no downid; A goes to 0, B to 2,
            // and place 1 is left empty.
            if (down) {
                down->set_used(0);
                ledger.changed(down);
            }
            if (up) {
                up->set_used(place);
                ledger.changed(up);
            }
            return kOk;
        });
}

void DriverServer::buy(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<BuyDriverRequest, BuyDriverResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const BuyDriverRequest& request, PlayerLedger& ledger, BuyDriverResponse&) {
            const auto& params = request.params();
            if (!params) return kBadInput;
            const std::string driverno = params->productid().value_or("");
            const std::string shopno = shopRowOf(data_, driverno);
            // The driver needs both a shop row and a row in the driver table before any price is
            // worked out.
            if (shopno.empty() || !data_.row("driver", driverno)) return kBadInput;
            ShopOffer offer = shopOffer(data_, ledger.user(), shopno, params->buytype());
            if (offer.code != kOk) return offer.code;
            // One driver of each number per player, checked before payment so that a repeated
            // request costs nothing.
            for (const auto& d : ledger.data().driver())
                if (d->driverno() == driverno) return kUnmet;  // held already
            // The row's fragments are spent with the price.
            const ShopOffer fragments = shopOffer(data_, ledger.user(), shopno, -1);
            // If no such offer exists, the purchase goes on with the price alone.
            if (fragments.code == kOk)
                for (const auto& [itemno, count] : fragments.cost.amounts) offer.cost.add(itemno, count);
            // Price and fragments go into one payment, and the driver is granted only once it has
            // succeeded.
            if (!ledger.pay(offer.cost)) return kCannotPay;
            ledger.grant(driverno, 1, 0, nowSeconds());
            return kOk;
        });
}

}  // namespace devserver

/*
 * Answers the two power requests: collecting the points that time has brought, and buying a full
 * refill. `install` registers both handlers for the logic role. Each handler runs its rule inside
 * `serve`, works on the ledger's user and returns a result code; the refusals come before the
 * first change to the user, and `userChanged` follows the last one.
 */
#include "PowerServer.h"

#include <algorithm>
#include <cmath>

#include "GameDataFile.h"
#include "InventoryAnswer.h"
#include "protocol/codec/commands.h"
#include "protocol/social_activity/activity_quest_power.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;
using namespace codes;

// The entry of a per-VIP-level list for the player's VIP level; `fallback` without VIP or entry.
std::int64_t vipEntry(const InventoryData& data, const User& user, const char* key, std::int64_t fallback) {
    // Level 1 reads the first entry, and a level beyond the list reads the last: with [10, 20]
    // level 3 gives 20.
    const std::vector<json::value> list = listOf(data.config(key));
    if (user.vip() < 1 || list.empty()) return fallback;
    return number(&list[std::min<std::size_t>(user.vip() - 1, list.size() - 1)], fallback);
}

}  // namespace

PowerServer::PowerServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins)
    : data_(data), states_(states), logins_(logins) {}

void PowerServer::install(DevServer& server) {
    // The handlers are made from `this`, so this object has to live as long as the server may call
    // them.
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_GET_AUTO_POWER, bind(&PowerServer::autoPower));
    server.setHandler(Role::Logic, Commands::MSG_BUY_POWER, bind(&PowerServer::buyPower));
}

void PowerServer::autoPower(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetAutoPowerRequest, GetAutoPowerResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetAutoPowerRequest&, PlayerLedger& ledger, GetAutoPowerResponse&) {
            User& user = ledger.user();
            std::int64_t interval = data_.configInt("power.get.auto", 0);
            // The VIP entry is a percentage off the interval: 300 seconds with an entry of 20
            // leaves 240. A missing interval, or 100 percent off, ends at 0 and is refused, which
            // also keeps the division below from dividing by zero.
            interval -= interval * vipEntry(data_, user, "vip.power.reget", 0) / 100;
            if (interval <= 0) return kUnmet;
            if (user.power() >= user.powerlimit()) return kForbidden;  // at the cap
            const std::int64_t now = nowSeconds();
            // Whole intervals count. With `powertime` 1000, now 1700 and an interval of 300, 2
            // points are due and the clock moves to 1600, so the 100 seconds already waited are
            // kept.
            const std::int64_t points = (now - user.powertime()) / interval;
            if (points < 1) return kUnmet;  // the next point is not due yet
            const std::int64_t power = std::min<std::int64_t>(user.power() + points, user.powerlimit());
            user.set_power(static_cast<std::int32_t>(power));
            // Full power starts the clock afresh; otherwise the time of the points not yet due carries on.
            user.set_powertime(static_cast<std::int32_t>(
                power >= user.powerlimit() ? now : user.powertime() + points * interval));
            ledger.userChanged();
            return kOk;
        });
}

void PowerServer::buyPower(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<BuyPowerRequest, BuyPowerResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const BuyPowerRequest&, PlayerLedger& ledger, BuyPowerResponse&) {
            User& user = ledger.user();
            // These checks come before the free refill is looked at, so even a free one needs
            // `buypower` of at least 1, though it does not use it up.
            if (user.buypower() < 0 || user.power() >= user.powerlimit()) return kForbidden;
            if (user.buypower() == 0) return kUnmet;  // no purchase left in the allowance
            Cost cost;
            if (user.powerfree() != 1) {
                const std::int64_t allowance =
                    vipEntry(data_, user, "vip.power.buylimit", data_.configInt("user.power.buybase", 0));
                // The number of this purchase: with an allowance of 5 and 3 left, it is 5 - 3 + 1
                // = 3, the third.
                const double times = static_cast<double>(allowance - user.buypower() + 1);
                const json::value* formula = data_.config("power.upadd.cost");
                const auto price =
                    formula ? evaluateFormula(textOf(*formula), {{"TIMES", times}}) : std::nullopt;
                if (!price) return kUnmet;
                const double discount =
                    static_cast<double>(data_.configInt("power.buy.discount", 100)) / 100.0;
                // The formula's result is cut to a whole number, discounted and rounded up: 45.9
                // at 70 percent becomes 45, then 31.5, then 32. Taking off 1e-9 keeps
                // floating-point dust just above a whole number from costing one crystal more.
                cost.add("crystal",
                         static_cast<std::int64_t>(std::ceil(std::trunc(*price) * discount - 1e-9)));
            }
            if (!ledger.pay(cost)) return kCannotPay;
            if (user.powerfree() == 1)
                user.set_powerfree(0);
            else
                user.set_buypower(user.buypower() - 1);
            user.set_power(user.powerlimit());
            user.set_powertime(static_cast<std::int32_t>(nowSeconds()));
            ledger.userChanged();
            return kOk;
        });
}

}  // namespace devserver

/*
 * Holds the stamina count, its refill time and the open purchases, and passes changes on to the
 * player's user record, the statistics and the listeners. Server values come in through the
 * three-value porUpdate, which compares, records, stores and then raises EVT_PLY_POWER_UPDATE. The
 * refill claim's reply handler relies on its result: when the values did not move, the handler
 * raises the event itself. porLogin only stores, so logging in is neither counted nor announced.
 */
#include "services/inventory/PowerCaster.h"

#include <algorithm>
#include <cstdlib>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "helpers/HelperStanding.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "services/ModuleServices.h"
#include "services/inventory/InventoryNet.h"

namespace game {
namespace {

using C = protocol::Commands;
using Stat = StatisticsManager::StatisticsEvents;

void powerUpdated() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_POWER_UPDATE), false);
}

}  // namespace

void PowerCaster::porLogin(std::int32_t PowerCount, std::int32_t PowerUpdateTime,
                           std::int32_t BuyPowerCount) {
    _PowerCount = PowerCount;
    _PowerUpdateTime = PowerUpdateTime;
    _BuyPowerCount = BuyPowerCount;
}

void PowerCaster::porLogout() {
    porLogin(0, 0, 0);
}

// The sign picks the event and the size is sent without it: going from 40 to 35 gives -5 and
// records EVENT_POWER_COST with "5".
void PowerCaster::recordChange(std::int32_t diff) {
    StatisticsManager::OnEvent(diff >= 1 ? Stat::EVENT_POWER_REWARD : Stat::EVENT_POWER_COST,
                               {{"value", std::to_string(std::abs(diff))}});
}

bool PowerCaster::porUpdate(std::int32_t PowerCount, std::int32_t PowerUpdateTime,
                            std::int32_t BuyPowerCount) {
    if (PowerCount == _PowerCount && PowerUpdateTime == _PowerUpdateTime && BuyPowerCount == _BuyPowerCount)
        return false;
    // Must run while _PowerCount still holds the old count; after the assignments below the
    // difference would be 0.
    recordChange(PowerCount - _PowerCount);
    _PowerCount = PowerCount;
    _BuyPowerCount = BuyPowerCount;
    _PowerUpdateTime = PowerUpdateTime;
    // The user record gets the count and the purchases before the event goes out, so a listener
    // finds the same numbers there as in this class.
    if (Player* player = Player::current(); player && player->user) {
        player->user->set_power(PowerCount);
        player->user->set_buypower(BuyPowerCount);
    }
    powerUpdated();
    return true;
}

// Changes the count alone and without comparing: each call records and raises the event.
void PowerCaster::porUpdate(std::int32_t powercount) {
    recordChange(powercount - _PowerCount);
    _PowerCount = powercount;
    powerUpdated();
}

std::int32_t PowerCaster::PorGetPowerBetweenTime() const {
    return HelperStanding::GetPowerBetweenTime();
}

// Gives 0 without a player, or at the limit and above. Otherwise it is the rest of the running
// interval plus a full interval for each further point. With an interval of 300, refill time 1000,
// now 1100, count 7 and limit 10, next is 200, plus 300 * 2, so 800 seconds.
std::int32_t PowerCaster::PorGetMaxLeftTime() const {
    const Player* player = Player::current();
    if (!player || !player->user) return 0;
    const std::int64_t between = PorGetPowerBetweenTime();
    const std::int64_t now = player->plyGetCurSeverTime() / 1000;
    // A refill already due but not yet claimed gives 0 rather than a negative wait.
    const std::int64_t next = std::max<std::int64_t>(0, _PowerUpdateTime + between - now);
    const std::int32_t limit = player->user->powerlimit();
    if (_PowerCount >= limit) return 0;
    return static_cast<std::int32_t>(next + between * (limit - _PowerCount - 1));
}

void PowerCaster::PorGetAutoPowerRequest() {
    if (auto out = inventory::prepare<protocol::GetAutoPowerRequest>(C::MSG_GET_AUTO_POWER,
                                                                     "PorGetAutoPowerRequest"))
        inventory::post(C::MSG_GET_AUTO_POWER, *out);
}

void PowerCaster::PorBuyPowerRequest() {
    if (!GameNet::TakeRequestHold(C::MSG_BUY_POWER)) return;
    if (auto out = inventory::prepare<protocol::BuyPowerRequest>(C::MSG_BUY_POWER, "PorBuyPowerRequest"))
        inventory::post(C::MSG_BUY_POWER, *out);
}

void PowerCaster::PorGetAutoPowerResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    // Becomes true only through a porUpdate that raised the event; a reply without a user part or
    // with unchanged values leaves it false.
    bool raised = false;
    inventory::handleReply<protocol::GetAutoPowerResponse>(
        datas, "PorGetAutoPowerResponse", [&](const auto&, const protocol::ResponseBase& base) {
            const auto& change = base.change();
            if (!change) return;
            if (const auto& user = change->user())
                raised = services->powerHandle.porUpdate(user->power(), user->powertime(), user->buypower());
            services->apply(*change, {ChangePart::quest, ChangePart::active});
        });
    // Every answer ends in exactly one power event: the countdown's claim routine waits for it.
    if (!raised) powerUpdated();
}

void PowerCaster::PorBuyPowerResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    const bool ok = inventory::handleReply<protocol::BuyPowerResponse>(
        datas, "PorBuyPowerResponse", [&](const auto&, const protocol::ResponseBase& base) {
            if (const auto& change = base.change()) {
                if (const auto& user = change->user()) {
                    // The bought amount has to be taken before porUpdate, which overwrites the
                    // power in this same user record: held 20 and reported 60 counts 40.
                    if (const auto& held = Player::current()->user)
                        StatisticsManager::OnEvent(
                            Stat::EVENT_POWER_BUY,
                            {{"event", "buy"}, {"count", std::to_string(user->power() - held->power())}});
                    services->powerHandle.porUpdate(user->power(), user->powertime(), user->buypower());
                    EconomicCaster& ecc = services->eccHandle;
                    ecc.eccUpdate("crystal", user->crystal(), true, 0);
                    ecc.eccUpdate("dollar", user->dollar(), true, 0);
                    ecc.eccUpdate("medal", user->medal(), true, 0);
                    ecc.eccUpdate("chestkey", user->chestkey(), true, 0);
                }
                services->apply(*change, {ChangePart::quest, ChangePart::active});
            }
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                                 Localization::Get("ui_shop_successbuy_add1"), false);
        });
    // A handled reply leaves the event to porUpdate, which raises it when a value moved; otherwise
    // it is raised here.
    if (!ok) powerUpdated();
}

}  // namespace game

/*
 * Keeps the balances in a map whose keys are fixed by the constructor: the other methods look a
 * name up with find, so an unknown one is logged and never creates an entry. eccUpdate takes a new
 * total and reports the difference from the old one, whereas eccAdd takes an increment and reports
 * nothing. Both write the same map, so an amount added silently is part of the old total at the
 * next update.
 */
#include "services/inventory/EconomicCaster.h"

#include <fmt/format.h>

#include <cstdlib>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "platform/StatisticsManager.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

using Stat = StatisticsManager::StatisticsEvents;

// The sign picks the event and the amount is sent without it: -30 goes to the cost event as 30,
// +30 to the reward event as 30.
void recordMoney(Stat cost, Stat reward, std::int64_t diff) {
    StatisticsManager::OnEvent(diff <= 0 ? cost : reward,
                               {{"value", fmt::format("{}", static_cast<float>(std::llabs(diff)))}});
}

}  // namespace

EconomicCaster::EconomicCaster() : coinMaps_{{"crystal", 0}, {"dollar", 0}, {"medal", 0}, {"chestkey", 0}} {}

std::int64_t EconomicCaster::eccGetValue(const std::string& key) const {
    const auto it = coinMaps_.find(key);
    if (it != coinMaps_.end()) return it->second;
    engine::Debug::LogWarning("no currency " + key + ": read as 0");
    return 0;
}

void EconomicCaster::eccUpdate(const std::string& key, std::int64_t value, bool broadEvent, float isDelay) {
    const auto it = coinMaps_.find(key);
    if (it == coinMaps_.end()) {
        engine::Debug::LogWarning("no currency " + key + ": not stored");
        return;
    }
    const std::int64_t old = it->second;
    // An unchanged total ends here, with no log line and no event.
    if (value == old) return;
    Logger::Log(fmt::format("[MONEY] key = {0}, value = {1}", key, value), "white");
    // Stored before the broadcasts, so a listener that calls eccGetValue already reads the new
    // total.
    it->second = value;
    if (!broadEvent) return;
    const std::int64_t diff = value - old;
    // A non-zero delay sends one event carrying the key and the delay, then stops; the
    // per-currency events and analytics below belong to updates without a delay.
    if (isDelay != 0) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_ECC_UPDATE), diff, key, isDelay, true);
        return;
    }
    if (key == "crystal") {
        Logger::Log(std::to_string(diff), "white");
        // The cached crystal-spending rankings are out of date now.
        if (ModuleServices* services = ModuleServices::current())
            services->socHandle.ClearCostRankUpdateState();
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_DD_UPDATE), diff, false);
        recordMoney(Stat::EVENT_MONEY_DD_COST, Stat::EVENT_MONEY_DD_REWARD, diff);
    } else if (key == "dollar") {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_COIN_UPDATE), diff, true);
        recordMoney(Stat::EVENT_MONEY_COIN_COST, Stat::EVENT_MONEY_COIN_REWARD, diff);
    } else if (key == "medal") {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_EDAL_UPDATE), diff, true);
    } else if (key == "chestkey") {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_CHESTKEY_UPDATE), diff, true);
    }
}

void EconomicCaster::eccAdd(const std::string& key, std::int64_t value, bool /*broadEvent*/) {
    const auto it = coinMaps_.find(key);
    if (it == coinMaps_.end()) {
        engine::Debug::LogWarning("no currency " + key + ": nothing added");
        return;
    }
    // With 100 held, adding 50 gives 150; a following eccUpdate to 150 then finds no difference
    // and stays silent.
    it->second += value;
}

void EconomicCaster::eccExchangeDollarRequest() {
    Logger::Log("<---ExchangeDollorRequest", "white");
}

}  // namespace game

/*
 * Turns game events into a name and a map of texts, and passes them through one helper to the
 * phone's analytics service. The OnEvent overload with data adds the common members, for which it
 * asks the session and network services on each call. The name-only overload and the purchase,
 * use, level and screen reports go straight to the helper without those members.
 */
#include "platform/StatisticsManager.h"

#include "base/Services.h"
#include "core/FPS.h"
#include "engine/Debug.h"
#include "engine/Phone.h"
#include "platform/NetworkService.h"
#include "platform/SessionService.h"

#include <array>

namespace game {
namespace {

// Indexed by the numeric value of StatisticsEvents, so the order is binding: index 13 must be
// EVENT_PLAYER_LVUP. The four empty entries hold places 44 to 47; without them LEGION_FAILED_ADD
// would not sit at 48.
constexpr std::array<std::string_view, 50> kNames = {
    "EVENT_STARTUP",
    "EVENT_LOAD_STATE_TRACE",
    "EVENT_DOWNLOAD_SERVERLIST",
    "EVENT_DOWNLOAD_UPDATE",
    "EVENT_LOADER_DOWNLOAD_FAILED",
    "EVENT_GET_SERVER_LIST_FAILED",
    "EVENT_SELECT_SERVER",
    "EVENT_CONNECT_TO_SERVER",
    "EVENT_CONNECT_TO_SERVER_FAILED",
    "EVENT_CREATE_ACCOUNT",
    "EVENT_LOGIN_SERVER",
    "EVENT_LOGIN_SERVER_FAILED",
    "EVENT_ENTER_GAME",
    "EVENT_PLAYER_LVUP",
    "EVENT_TUTORIAL_FINISHED",
    "EVENT_BUY_ITEM",
    "EVENT_USE_ITEM",
    "EVENT_EQUIP_PART_LVUP",
    "EVENT_EQUIP_PART_LVUP_QUICK",
    "EVENT_DRIVER_BUY",
    "EVENT_DRIVER_LVUP",
    "EVENT_DRIVER_LVUP_QUICK",
    "EVENT_MAIL_EXTR",
    "EVENT_POWER_REWARD",
    "EVENT_POWER_COST",
    "EVENT_POWER_BUY",
    "EVENT_MONEY_COIN_REWARD",
    "EVENT_MONEY_COIN_COST",
    "EVENT_MONEY_DD_REWARD",
    "EVENT_MONEY_DD_COST",
    "EVENT_FB_SHARE",
    "EVENT_LOADER_FLAG_FAILED",
    "EVENT_GAME_NET_DISCONNECT",
    "EVENT_BATTLE_ROOMIN_DISTRIBUTE",
    "EVENT_BATTLE_ROOMIN_REQUEST",
    "EVENT_BATTLE_ROOMINFO_REQUEST",
    "EVENT_BATTLE_ENTER_SUCCESS",
    "EVENT_BATTLE_ROOMINFO_SUCCESS",
    "EVENT_BATTLE_OUT",
    "EVENT_REVERT_BATTLE",
    "EVENT_BATTLE_RESULT",
    "EVENT_BATTLE_MATCH_RESULT",
    "EVENT_BATTLE_MATCH_TIME",
    "EVENT_PLAYER_KILLED",
    "",
    "",
    "",
    "",
    "LEGION_FAILED_ADD",
    "VISIT_SCREEN",
};

void send(std::string_view name, StatisticsManager::EventData data) {
    engine::Phone::main().analytics().customEvent(std::string(name), std::move(data));
}

}  // namespace

std::string_view StatisticsManager::eventName(StatisticsEvents event) {
    // The unsigned cast turns a negative value into a huge one, so the single comparison below
    // catches both ends of the range.
    const auto index = static_cast<std::size_t>(event);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

void StatisticsManager::OnEvent(std::string_view name) {
    send(name, {});
}

void StatisticsManager::OnEvent(std::string_view name, EventData data) {
    auto& services = Services::current();
    if (const auto user = services.get<SessionService>().loggedInUser()) {
        // try_emplace keeps a value the caller has set: with "lv" given as "3", a player of level
        // 9 is still reported as "3". The two range members below are assigned and replace the
        // caller's value.
        data.try_emplace("userId", std::to_string(user->id));
        data.try_emplace("lv", std::to_string(user->level));
    }
    if (const FPS* fps = FPS::instance()) data["fps_range"] = fps->getFPSRange();
    data["ping_range"] = services.get<NetworkService>().pingRange();
    send(name, std::move(data));
}

// The operation is only logged; the event sent is the level-up one, with the parameter as its
// level.
void StatisticsManager::OnAccountUpdate(AccountOperate operation, const std::string& parameter) {
    engine::Debug::Log("!------- AccountUpdate ...... " + std::to_string(static_cast<int>(operation)));
    send(eventName(StatisticsEvents::EVENT_PLAYER_LVUP), {{"level", parameter}});
}

void StatisticsManager::OnPurchase(const std::string& shopno, int count, const std::string& coin,
                                   bool isGold) {
    send(eventName(StatisticsEvents::EVENT_BUY_ITEM), {{"shopno", shopno},
                                                       {"count", std::to_string(count)},
                                                       {"coin", coin},
                                                       {"isGold", isGold ? "true" : "false"}});
}

void StatisticsManager::OnUse(const std::string& itemno, int count) {
    send(eventName(StatisticsEvents::EVENT_USE_ITEM), {{"itemno", itemno}, {"count", std::to_string(count)}});
}

void StatisticsManager::VisitScreen(const std::string& screenName) {
    send(eventName(StatisticsEvents::VISIT_SCREEN), {{"visit", screenName}});
}

void StatisticsManager::setAccount(const std::string& accountId) {
    engine::Phone::main().analytics().setUserId(accountId);
}

void StatisticsManager::OnApplicationPause(bool paused) {
    engine::Debug::Log(std::string("==StatisticsManager:") + (paused ? "True" : "False"));
}

}  // namespace game

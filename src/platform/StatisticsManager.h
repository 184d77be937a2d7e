/*
 * Declares the static entry points for reporting game events, and the numbered events whose names
 * are looked up by value. An event can be given by number or by name: the numeric overloads
 * translate it through eventName and then follow the same path as the name overloads. The class
 * has no data members, so no object has to be created before a call.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

// Named custom events with a small text map, sent to the engine's analytics service.
class StatisticsManager {
public:
    // Each value is an index into the name table of the implementation, so a new event needs its
    // name at the same position there.
    enum class StatisticsEvents {
        EVENT_STARTUP = 0,
        EVENT_LOAD_STATE_TRACE = 1,
        EVENT_DOWNLOAD_SERVERLIST = 2,
        EVENT_DOWNLOAD_UPDATE = 3,
        EVENT_LOADER_DOWNLOAD_FAILED = 4,
        EVENT_GET_SERVER_LIST_FAILED = 5,
        EVENT_SELECT_SERVER = 6,
        EVENT_CONNECT_TO_SERVER = 7,
        EVENT_CONNECT_TO_SERVER_FAILED = 8,
        EVENT_CREATE_ACCOUNT = 9,
        EVENT_LOGIN_SERVER = 10,
        EVENT_LOGIN_SERVER_FAILED = 11,
        EVENT_ENTER_GAME = 12,
        EVENT_PLAYER_LVUP = 13,
        EVENT_TUTORIAL_FINISHED = 14,
        EVENT_BUY_ITEM = 15,
        EVENT_USE_ITEM = 16,
        EVENT_EQUIP_PART_LVUP = 17,
        EVENT_EQUIP_PART_LVUP_QUICK = 18,
        EVENT_DRIVER_BUY = 19,
        EVENT_DRIVER_LVUP = 20,
        EVENT_DRIVER_LVUP_QUICK = 21,
        EVENT_MAIL_EXTR = 22,
        EVENT_POWER_REWARD = 23,
        EVENT_POWER_COST = 24,
        EVENT_POWER_BUY = 25,
        EVENT_MONEY_COIN_REWARD = 26,
        EVENT_MONEY_COIN_COST = 27,
        EVENT_MONEY_DD_REWARD = 28,
        EVENT_MONEY_DD_COST = 29,
        EVENT_FB_SHARE = 30,
        EVENT_LOADER_FLAG_FAILED = 31,
        EVENT_GAME_NET_DISCONNECT = 32,
        EVENT_BATTLE_ROOMIN_DISTRIBUTE = 33,
        EVENT_BATTLE_ROOMIN_REQUEST = 34,
        EVENT_BATTLE_ROOMINFO_REQUEST = 35,
        EVENT_BATTLE_ENTER_SUCCESS = 36,
        EVENT_BATTLE_ROOMINFO_SUCCESS = 37,
        EVENT_BATTLE_OUT = 38,
        EVENT_REVERT_BATTLE = 39,
        EVENT_BATTLE_RESULT = 40,
        EVENT_BATTLE_MATCH_RESULT = 41,
        EVENT_BATTLE_MATCH_TIME = 42,
        EVENT_PLAYER_KILLED = 43,
        // 44 to 47 are reserved.
        LEGION_FAILED_ADD = 48,
        // 49 is the last index of the fifty names; a larger value gets an empty name until the
        // table grows.
        VISIT_SCREEN = 49,
    };
    enum class AccountOperate { USER_LEVELUP = 0 };
    using EventData = std::map<std::string, std::string>;

    // The event's name; empty for a reserved value.
    static std::string_view eventName(StatisticsEvents event);

    // Sends an empty map. The common members are added only by the overload with data, so passing
    // an empty map there gives a different event from calling this one.
    static void OnEvent(std::string_view name);
    // Completes the map with the common members (user, level, frame-rate and ping buckets) and sends it.
    static void OnEvent(std::string_view name, EventData data);
    static void OnEvent(StatisticsEvents event) { OnEvent(eventName(event)); }
    // The map is taken by value and moved on, so the common members are added to this call's own
    // copy.
    static void OnEvent(StatisticsEvents event, EventData data) {
        OnEvent(eventName(event), std::move(data));
    }

    static void OnAccountUpdate(AccountOperate operation, const std::string& parameter);
    static void OnPurchase(const std::string& shopno, int count, const std::string& coin, bool isGold);
    static void OnUse(const std::string& itemno, int count);
    static void VisitScreen(const std::string& screenName);
    static void setAccount(const std::string& accountId);
    static void OnStart() {}
    static void OnEnd() {}
    static void OnReward() {}
    static std::string GetChannelID() { return {}; }
    static void OnApplicationPause(bool paused);
};

}  // namespace game

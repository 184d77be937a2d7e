#pragma once
#include <cstdint>
#include <string>

#include "data/JsonDataObjBase.h"

namespace game {

class JsonRow;

// One battle room of the "room" table: mode and rules.
struct RoomInfo {
    explicit RoomInfo(const JsonRow& row);

    std::string RoomId, RoomName, RoomDesp, RoomType, battleRoomType;
    std::int32_t randomType;  // 0 first scene only, 1 scene by scene, 2 one random-scene entry
    std::int32_t RoomIdx;
    std::int32_t RoomIsLimitTime;
    std::string RoomShowTime;  // not trimmed
    std::int64_t RoomShowDiration, RoomOpenDiration;
    std::string RoomCostType;
    std::int32_t RoomCost;
    std::int32_t RoomTime;   // seconds
    std::string RoomScenes;  // JSON array text of scene ids
    bool isLocalRoom;
    JsonValuePtr overCondition;
    std::string modIcon, limittype;
    std::int32_t reborntime;  // milliseconds
    std::int32_t invite, isnew, LimitLv;
    std::string rulecontent, ruletitle;
};

}  // namespace game

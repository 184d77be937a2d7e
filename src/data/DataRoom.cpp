/*
 * Loads the battle rooms and, in the same pass, an index from room type to room ids. Lookups try
 * the room's own row first. For the cost, its type and the level limit, the id "random" without a
 * row gets a substitute answer: a fixed currency, a configured price or a value worked out from
 * the rooms of the type.
 */
#include "data/DataRoom.h"

#include <algorithm>

#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"

namespace game {

namespace {

constexpr std::string_view kRandom = "random";

// Merges an empty text with an absent one, so callers of the rule lookups have a single "nothing
// to show" case.
std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    return text && !text->empty() ? text : std::nullopt;
}

}  // namespace

void DataRoom::jsdInit(std::string_view, const boost::json::object& jsd) {
    RowBlock<RoomInfo> block(jsd.size());
    forEachRow("room", jsd, [&](std::string_view key, const JsonRow& row) {
        auto room = block.add(row);
        dataRoom_.put(std::string(key), room);
        auto ids = typeToRoomIds.find(room->RoomType);
        if (!ids) {
            ids = std::make_shared<std::vector<std::string>>();
            typeToRoomIds.put(room->RoomType, ids);
        }
        // The index holds the same shared list, so ids added after put still reach it, in row
        // order.
        ids->emplace_back(key);
    });
}

// The id "scene_random" answers with itself in place of its stored name, but only when it has a
// row.
std::optional<std::string> DataRoom::dtrGetRoomName(std::string_view roomId) const {
    auto room = dataRoom_.find(roomId);
    if (!room) return std::nullopt;
    return roomId == "scene_random" ? std::string("scene_random") : room->RoomName;
}

std::optional<std::string> DataRoom::dtrGetRoomCostType(std::string_view roomId) const {
    if (auto room = dataRoom_.find(roomId)) return room->RoomCostType;
    if (roomId == kRandom) return std::string("power");
    return std::nullopt;
}

// roomType matters only for "random" without a row; a real room's cost ignores it, and any other
// unknown id costs 0.
std::int32_t DataRoom::dtrGetRoomCost(std::string_view roomId, std::string_view roomType) const {
    if (auto room = dataRoom_.find(roomId)) return room->RoomCost;
    if (roomId == kRandom)
        return DataAccessor::instance().configGetData()->dtcGetRoomRandomPowerCount(roomType);
    return 0;
}

std::int32_t DataRoom::dtrGetRoomLimitLv(Id roomId, std::string_view roomType) const {
    if (!roomId) return 0;
    if (auto room = dataRoom_.find(*roomId)) return room->LimitLv;
    if (*roomId != kRandom) return 0;
    // A level of 0 resets the running value, so the next room of the type sets it again.
    std::int32_t level = 0;
    for (const auto& [id, room] : dataRoom_) {
        if (room->RoomType != roomType) continue;
        // Limits of 5, 3 and 8 give 3. Limits of 5, 0 and 8 give 8, since the 0 becomes the
        // minimum and the next room then replaces it. With no room of the type the result is 0.
        level = level == 0 ? room->LimitLv : std::min(level, room->LimitLv);
    }
    return level;
}

std::optional<std::vector<std::string>> DataRoom::dtrGetRoomIdsByType(std::string_view roomType) const {
    auto ids = typeToRoomIds.find(roomType);
    if (!ids) return std::nullopt;
    return *ids;
}

void DataRoom::dtrGetRoomScene(std::string_view roomId, std::vector<std::string>& scenes) const {
    // Cleared before the lookup, so an unknown room or one without scenes leaves an empty list,
    // not the caller's earlier entries.
    scenes.clear();
    auto room = dataRoom_.find(roomId);
    if (!room || room->RoomScenes.empty()) return;
    const auto list = jsonparse::arrayValue(jsonparse::parse(room->RoomScenes, "room scenes"), "room scenes");
    for (const auto& scene : list) scenes.push_back(HelperConversions::hlpTextForm(scene));
}

std::optional<std::string> DataRoom::dtrGetRoomRuleContent(std::string_view roomId) const {
    return nonEmpty(dataRoom_.findField(roomId, &RoomInfo::rulecontent));
}

std::optional<std::string> DataRoom::dtrGetRoomRuleTitle(std::string_view roomId) const {
    return nonEmpty(dataRoom_.findField(roomId, &RoomInfo::ruletitle));
}

}  // namespace game

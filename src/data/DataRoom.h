#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RoomInfo.h"
#include "data/RowMap.h"

namespace game {

// The battle rooms by room id, with the room ids of each room type. The id "random" stands for a random
// room of a type and answers some lookups without a row.
class DataRoom : public JsonDataObjBase {
public:
    using Id = std::optional<std::string_view>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<RoomInfo> GetRoomInfo(std::string_view roomId) const { return dataRoom_.find(roomId); }
    std::vector<std::shared_ptr<RoomInfo>> dtrGetRoomInfos() const { return dataRoom_.values(); }
    std::optional<std::string> dtrGetRoomName(std::string_view roomId) const;
    std::optional<std::string> dtrGetRoomBattleType(std::string_view roomId) const {
        return dataRoom_.findField(roomId, &RoomInfo::battleRoomType);
    }
    std::optional<std::string> dtrGetRoomDesp(std::string_view roomId) const {
        return dataRoom_.findField(roomId, &RoomInfo::RoomDesp);
    }
    std::optional<std::string> dtrGetRoomCostType(std::string_view roomId) const;
    std::int32_t dtrGetRoomCost(std::string_view roomId, std::string_view roomType) const;
    std::int32_t dtrGetRoomLimitLv(Id roomId, std::string_view roomType) const;
    std::optional<std::string> dtrGetRoomLimitType(std::string_view roomId) const {
        return dataRoom_.findField(roomId, &RoomInfo::limittype);
    }
    // No room limits the battle count by type here: always none, so callers check the activity instead.
    std::optional<std::string> dtrGetCurRoomLimitType(std::string_view) const { return std::nullopt; }
    std::int32_t dtrGetRoomTime(std::string_view roomId) const {
        return dataRoom_.findField(roomId, &RoomInfo::RoomTime).value_or(0);
    }
    // A new list of the room ids of the type in row order; none when no room has the type.
    std::optional<std::vector<std::string>> dtrGetRoomIdsByType(std::string_view roomType) const;
    void dtrGetRoomScene(std::string_view roomId, std::vector<std::string>& scenes) const;
    std::int64_t dtrGetRoomShowDiration(std::string_view roomId) const {
        return dataRoom_.findField(roomId, &RoomInfo::RoomShowDiration).value_or(0);
    }
    std::optional<std::string> dtrGetRoomRuleContent(std::string_view roomId) const;
    std::optional<std::string> dtrGetRoomRuleTitle(std::string_view roomId) const;

private:
    RowMap<RoomInfo> dataRoom_{"room table"};
    RowMap<std::vector<std::string>> typeToRoomIds{"room type index"};
};

}  // namespace game

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/room_team/SceneMapInfo.h"

namespace game::protocol {
class RoomType;
}

namespace game {

// How the mode lists turn room ids (and, for the activity tab, the server's open room types) into card
// entries: one random card per configured room type, a room's scenes in map order, timed rooms with
// their windows and one duel card for all duel rooms.
class FightModEntries {
public:
    using RoomTypes = std::vector<std::shared_ptr<protocol::RoomType>>;

    // `rtList` is aligned with `roomIds` (its entry at an id's position gives that room's window), or
    // null. `datas` and `pkdatas` are rebuilt.
    static void RoomIdType(const std::optional<std::vector<std::string>>& roomIds,
                           std::vector<SceneMapInfo>& datas, std::vector<SceneMapInfo>& pkdatas,
                           const RoomTypes* rtList);

    // The server's room types sorted by start and split into the ones the player may enter (level and
    // remaining entries) and the rest, open ones first, each part in start order.
    static RoomTypes openFirst(const RoomTypes& rtList, std::int32_t userLv, const std::string& modType,
                               const std::map<std::string, std::int32_t>& entryLimits);
};

}  // namespace game

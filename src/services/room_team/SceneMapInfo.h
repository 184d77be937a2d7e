#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace game {

// One entry of a mode list: a room and scene (or an entry tag: "bigrandom", "random", "random2", "pk"),
// its time window in server milliseconds (0 for rooms without one), its display order and its room's big
// type. Kept by the room service for the open duel rooms, shown by the battle cards.
struct SceneMapInfo {
    std::string roomId;
    std::string sceneId;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int32_t idx = 0;
    std::string type;

    SceneMapInfo() = default;
    SceneMapInfo(std::string roomId, std::string sceneId, std::int64_t startTime, std::int64_t endTime,
                 std::int32_t idx, std::string type)
        : roomId(std::move(roomId)),
          sceneId(std::move(sceneId)),
          startTime(startTime),
          endTime(endTime),
          idx(idx),
          type(std::move(type)) {}
    bool operator==(const SceneMapInfo&) const = default;
};

}  // namespace game

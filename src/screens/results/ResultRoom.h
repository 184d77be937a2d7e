#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/room_team/RoomCaster.h"

namespace game::protocol {
class RoomUser;
class RoomTeamCaptureBattle;
}  // namespace game::protocol

namespace game {

class TeamCaster;

// What the result screens read of the room that just ended, in one place: the services of the player
// logged in, the battle type and the outcome rules that the notice, the result page and the panes share.
namespace results {

enum class Outcome { NONE, WIN, LOSS, DRAW };

RoomCaster* room();
TeamCaster* team();
// The logged-in user's id, 0 without one.
std::int64_t myId();
std::string battleType();
std::string roomNo();
std::string sceneId();
// The player count of the room's map; 0 while the room has no map, or one the table lacks.
std::int32_t scenePeople();

Outcome byScores(std::int64_t own, std::int64_t other);

// Own and opposing capture sums: team 1 owns the red sum, team 2 the blue one; any other team compares
// the blue sum with itself. No capture record gives 0 to 0.
struct CaptureSums {
    std::int64_t own = 0, other = 0;
};
CaptureSums captureSums(const protocol::RoomTeamCaptureBattle* capture, std::int64_t team);
// The score limit of the scene's first capture point, none when the map or its mode row is missing.
std::optional<std::int32_t> captureLimit(const std::string& sceneId);
// min(1, sum / limit) as a whole percentage ("60%"); a missing limit counts as 0 %.
std::string capturePercent(std::int64_t sum, std::optional<std::int32_t> limit);

// The outcome of the room for the local player. "PK_FREE_BATLE": a room with a single member left is
// a win for whoever is left, else the scores decide; "TEAM_CAPTURE_BATLE": the capture sums; the legion
// room by its win flag (1 win, 0 draw, else loss); everything else by the scores.
Outcome roomOutcome(const RoomCaster& room, const std::string& battleType, const std::string& roomNo);

// The notice's outcome: as the room's, except that a duel with a single member left is a win only when
// that member is the player.
Outcome noticeOutcome(const RoomCaster& room, const std::string& battleType, const std::string& roomNo,
                      std::int64_t playerId);

// The room's record of an outcome (VS_NONE for none).
RoomCaster::VictoryState victoryState(Outcome outcome);

// "{0}-{1}": the localised room and map names.
std::string roomTitle(const std::string& roomNo, const std::string& sceneId);

// A number given as an integer value or as integer text; none for anything else.
std::optional<std::int64_t> wholeNumber(const std::any& value);

}  // namespace results
}  // namespace game

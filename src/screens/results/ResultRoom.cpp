/*
 * Reads the state of the room just played and turns it into an outcome, a title and percentages
 * for the result screens. The small getters find the room through the logged-in player and fall
 * back to empty strings or 0, so callers can chain them without null checks. The outcome functions
 * take the room, battle type and room number as arguments; noticeOutcome handles one duel case
 * itself and leaves the rest to roomOutcome, which ends in byScores for most modes. Nothing here
 * changes the room.
 */
#include "screens/results/ResultRoom.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataCapture.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/Localization.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomTeam.h"

namespace game::results {

// The services of the current player come first, the shared instance only without them. Both can
// be missing, so the result must be checked for null.
RoomCaster* room() {
    if (RoomTeam* services = RoomTeam::of(Player::current())) return &services->room;
    return RoomCaster::instance;
}

// Has no shared instance to fall back on, unlike room().
TeamCaster* team() {
    RoomTeam* services = RoomTeam::of(Player::current());
    return services ? &services->team : nullptr;
}

std::int64_t myId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

std::string roomNo() {
    const RoomCaster* r = room();
    return r && r->roomno() ? *r->roomno() : std::string();
}

std::string sceneId() {
    const RoomCaster* r = room();
    return r && r->sceneId ? *r->sceneId : std::string();
}

std::int32_t scenePeople() {
    const auto scenes = DataAccessor::instance().sceGetData();
    const std::string scene = sceneId();
    // The map row is checked before its player count is asked for.
    return scenes && !scene.empty() && scenes->dtsGetInfo(scene) ? scenes->dtsGetPeople(scene) : 0;
}

// Without a room number or table the result is empty, which matches no special mode in
// roomOutcome, so the scores decide.
std::string battleType() {
    const auto rooms = DataAccessor::instance().roomGetData();
    const std::string no = roomNo();
    if (!rooms || no.empty()) return {};
    return rooms->dtrGetRoomBattleType(no).value_or("");
}

Outcome byScores(std::int64_t own, std::int64_t other) {
    if (own > other) return Outcome::WIN;
    if (own < other) return Outcome::LOSS;
    return Outcome::DRAW;
}

// Adds up both sides over all points, then orders them by team. Points of 30:10 and 20:25
// (red:blue) give 50 and 35 for team 1, 35 and 50 for team 2.
CaptureSums captureSums(const protocol::RoomTeamCaptureBattle* capture, std::int64_t team) {
    std::int64_t red = 0, blue = 0;
    if (capture)
        for (const auto& point : capture->capture()) {
            if (!point) continue;
            red += point->redscore();
            blue += point->bluescore();
        }
    if (team == 1) return {red, blue};
    if (team == 2) return {blue, red};
    // Equal sums make byScores answer DRAW for a player in neither team.
    return {blue, blue};
}

std::optional<std::int32_t> captureLimit(const std::string& sceneId) {
    const auto& data = DataAccessor::instance();
    const auto scenes = data.sceGetData();
    const auto scene = scenes && !sceneId.empty() ? scenes->dtsGetInfo(sceneId) : nullptr;
    const auto captures = data.getData<DataCapture>("capture");
    // The emptiness tests must stay ahead of the [0][0] access below.
    if (!scene || !captures || scene->capturepoints.empty() || scene->capturepoints[0].empty()) {
        Logger::LogWarning("capture result: no capture points for the map " + sceneId, "yellow");
        return std::nullopt;
    }
    // The first part of the scene's first capture entry is the key of the mode row.
    const auto mode = captures->rows().find(scene->capturepoints[0][0].first);
    if (!mode) {
        Logger::LogWarning("capture result: no capture mode " + scene->capturepoints[0][0].first, "yellow");
        return std::nullopt;
    }
    return mode->scorelimit;
}

std::string capturePercent(std::int64_t sum, std::optional<std::int32_t> limit) {
    // The limit is tested before the division, so 0 never divides. With a limit of 200, a sum of
    // 150 gives 75% and 250 is capped at 100%.
    const double fraction = limit && *limit > 0 ? std::min(1.0, double(sum) / double(*limit)) : 0.0;
    return fmt::format("{0}%", static_cast<std::int64_t>(std::lround(fraction * 100.0)));
}

// The tests run from special modes to the general one, and each special branch returns by itself.
Outcome roomOutcome(const RoomCaster& room, const std::string& battleType, const std::string& roomNo) {
    if (battleType == "PK_FREE_BATLE") {
        if (room.RumGetPopUser(0, true).size() == 1) return Outcome::WIN;
        return byScores(room.usScore, room.themScore);
    }
    if (battleType == "TEAM_CAPTURE_BATLE") {
        // Only a warning: the sums are then 0 to 0 and the outcome is a draw.
        if (!room.roomTeamCaptureBattle)
            Logger::LogWarning("capture result: the room has no capture record", "yellow");
        const CaptureSums sums = captureSums(room.roomTeamCaptureBattle.get(), room.RumGetPlayerTeamId());
        return byScores(sums.own, sums.other);
    }
    // Other rooms of this battle type go by the scores at the end.
    if (battleType == "TEAM_BATLE" && roomNo == "legionteamfreebattle") {
        if (room.winTeam == 1) return Outcome::WIN;
        return room.winTeam == 0 ? Outcome::DRAW : Outcome::LOSS;
    }
    return byScores(room.usScore, room.themScore);
}

Outcome noticeOutcome(const RoomCaster& room, const std::string& battleType, const std::string& roomNo,
                      std::int64_t playerId) {
    if (battleType == "PK_FREE_BATLE") {
        const auto left = room.RumGetPopUser(0, true);
        // With member 7 left, player 7 gets WIN and player 9 gets LOSS; a null entry counts as
        // LOSS. Any other number left falls through to roomOutcome, where the scores then decide.
        if (left.size() == 1) return left[0] && left[0]->id() == playerId ? Outcome::WIN : Outcome::LOSS;
    }
    return roomOutcome(room, battleType, roomNo);
}

RoomCaster::VictoryState victoryState(Outcome outcome) {
    using V = RoomCaster::VictoryState;
    switch (outcome) {
        case Outcome::WIN:
            return V::VS_VICTORY;
        case Outcome::LOSS:
            return V::VS_FAILED;
        case Outcome::DRAW:
            return V::VS_DRAW;
        // NONE ends here.
        default:
            return V::VS_NONE;
    }
}

// An unknown map leaves the part after the dash empty, as in "Room-".
std::string roomTitle(const std::string& roomNo, const std::string& sceneId) {
    const auto& data = DataAccessor::instance();
    const auto rooms = data.roomGetData();
    const auto scenes = data.sceGetData();
    const auto roomName = rooms && !roomNo.empty() ? rooms->dtrGetRoomName(roomNo) : std::nullopt;
    const auto scene = scenes && !sceneId.empty() ? scenes->dtsGetInfo(sceneId) : nullptr;
    return fmt::format("{0}-{1}", Localization::Get(roomName),
                       scene ? Localization::Get(scene->name) : std::string());
}

// any_cast matches the exact type, so both integer widths are tried before text.
std::optional<std::int64_t> wholeNumber(const std::any& value) {
    if (const auto* n = std::any_cast<std::int64_t>(&value)) return *n;
    if (const auto* n = std::any_cast<std::int32_t>(&value)) return *n;
    const std::string* text = std::any_cast<std::string>(&value);
    if (!text || text->empty()) return std::nullopt;
    std::int64_t n = 0;
    const char* end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, n);
    // The whole text must be used up: "-5" gives -5, while "12a", " 12" and a number too large for
    // 64 bits give none.
    if (error != std::errc() || at != end) return std::nullopt;
    return n;
}

}  // namespace game::results

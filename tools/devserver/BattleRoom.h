#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BattleRules.h"
#include "protocol/room/room_movement.h"

namespace game::protocol {
class Room;
class RoomUser;
class RoomTank;
class RoomMoveRequest;
class RoomFireRequest;
class RoomHitRequest;
class RoomHitBroadcast;
class RoomKilledBroadcast;
class RoomOverBroadcast;
}  // namespace game::protocol

namespace devserver {

class RoomCaptures;

// A player's seat in a room: the account and its side (1 red, 2 blue).
struct RoomSeat {
    std::int64_t account = 0;
    std::int64_t side = 0;
};

// One battle: its members and tanks, and the rules the server decides by (moves, shots, damage, kills,
// respawn, the end and its rewards). Times are room time in ms. Holds no connection.
class BattleRoom {
public:
    struct Member {
        std::int64_t id = 0;
        std::int64_t side = 0;
        std::shared_ptr<game::protocol::RoomUser> user;
        std::shared_ptr<game::protocol::RoomTank> tank;  // curHealthpoint is the live health
        float x = 0, y = 0, z = 0, heading = 0, turret = 0, gun = 0;
        std::int64_t movedAt = 0;  // room time of the last accepted position
        std::int64_t diedAt = -1;  // while destroyed
        std::int32_t kills = 0, deaths = 0, harm = 0;
        bool entered = false;
        bool left = false;
    };
    // The outcome of a hit report.
    struct HitOutcome {
        std::shared_ptr<game::protocol::RoomHitBroadcast> hit;        // null: nobody was charged
        std::shared_ptr<game::protocol::RoomKilledBroadcast> killed;  // null: nobody died
    };

    BattleRoom(std::string id, const RoomRow& row, const SceneRow& scene, const BattleRules& rules);

    const std::string& id() const { return id_; }
    const RoomRow& row() const { return row_; }
    const std::string& scene() const { return scene_.id; }
    Member* member(std::int64_t id);
    const std::map<std::int64_t, Member>& members() const { return members_; }
    void seat(std::int64_t id, std::int64_t side, std::shared_ptr<game::protocol::RoomUser> user,
              const TankBuild& build, const TankStats& stats);

    // The room as it stands, for a room-in answer.
    std::shared_ptr<game::protocol::Room> snapshot() const;
    std::int64_t starttime = 0;  // the first room-in; 0 before
    std::int64_t endtime = 0;    // 0 until the battle really starts
    bool over = false;
    std::shared_ptr<RoomCaptures> captures;  // the capture points of a capture battle, else null

    // A move report of `sender`: nullopt when accepted (the member's new position is then kept), or the
    // correction back to the last accepted position when it moves farther than the tank's speed allows.
    std::optional<game::protocol::RoomMoveResponse> move(Member& sender,
                                                         const game::protocol::RoomMoveRequest& report,
                                                         std::int64_t now);
    // Keeps the shots of a fire of the sender's live tank; false when the fire is not the sender's to make.
    bool fire(const Member& sender, const game::protocol::RoomFireRequest& fire);
    // Charges the targets of a kept shot; nullopt for a shot that is not the sender's.
    std::optional<HitOutcome> hit(Member& sender, const game::protocol::RoomHitRequest& hit,
                                  std::int64_t now);
    // A destroyed tank back at a spawn point with full health, once the respawn time has passed.
    std::shared_ptr<game::protocol::RoomTank> reborn(Member& sender, std::int64_t now);

    std::int32_t score(std::int64_t side) const { return side == 1 ? scoreRed_ : side == 2 ? scoreBlue_ : 0; }
    // Whether a side has reached the kills that end the battle.
    bool killLimitReached() const;
    // The end: every member's final record with its reward, applied to the rewards of the accounts by the
    // caller. Winners ("r_win") are the side with more points; a draw rewards everyone with "r_exp".
    std::shared_ptr<game::protocol::RoomOverBroadcast> finish(const BattleRules& rules);
    std::int64_t winteam() const;

private:
    // Puts a member at the next spawn point of its side.
    void spawn(Member& m, std::int64_t now);

    std::string id_;
    RoomRow row_;
    SceneRow scene_;
    const BattleRules& rules_;
    std::map<std::int64_t, Member> members_;
    struct Shot {
        std::int64_t shooter = 0;
        std::set<std::int64_t> charged;
    };
    std::map<std::string, Shot> shots_;
    std::int32_t scoreRed_ = 0, scoreBlue_ = 0;
    std::size_t spawnTurn_ = 0;
};

}  // namespace devserver

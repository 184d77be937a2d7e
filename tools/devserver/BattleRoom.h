#pragma once
#include <cstdint>
#include <deque>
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
class RoomFirePrepareRequest;
class RoomVector3f;
class RoomTrigger;
class RoomTriggerRequest;
class RoomAddBuffBroadcast;
class RoomDelBuffBroadcast;
class RoomBuilding;
class RoomBuildingUpdateBroadcast;
class RoomBullet;
class RoomUseItemRequest;
}  // namespace game::protocol

namespace devserver {

class RoomCaptures;
class RoomBuildings;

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
        // The accepted positions of the move check's window, oldest first: the newest one at or before
        // its start, then every later one.
        struct Fix {
            std::int64_t at = 0;
            float x = 0, y = 0, z = 0;
        };
        std::deque<Fix> trail;
        std::int64_t firedAt = -1;  // room time of the last kept volley; -1 before the first
        std::int64_t diedAt = -1;   // while destroyed
        std::int32_t kills = 0, deaths = 0, harm = 0;
        std::int32_t streak = 0;  // kills since the last death
        bool entered = false;
        // Came back into the running battle after its client started again: that client counts the room
        // as started at once, without the start hold.
        bool back = false;
        bool left = false;
        bool robot = false;  // a computer tank, driven by the member its user names in `controlby`
        // The turret worn while a temporary weapon is carried.
        std::string wornTurret;
        std::int32_t wornTurretLv = 0, wornBullet = 0;
        std::map<std::string, std::int64_t> buffs;        // buff id -> its end
        std::map<std::string, std::int64_t> itemReadyAt;  // item number -> the end of its cool-down
    };
    // What a fire request comes to: kept (and relayed), dropped without an answer, or refused with `why`.
    // A temporary weapon whose last counted shot went out gives the tank with its worn turret back in
    // `equip`.
    struct FireOutcome {
        enum Kind { Kept, Dropped, Refused } kind = Kept;
        std::string why;
        std::shared_ptr<game::protocol::RoomTank> equip;
    };
    // A hit report, of a tank's shot (2006) or a building's (2026).
    struct HitReport {
        std::string bulletid;
        std::vector<std::int64_t> targets;
        std::int64_t hitid = 0;
        std::string equipno;
        std::shared_ptr<game::protocol::RoomVector3f> shotpoint;
        bool building = false;
    };
    // The outcome of a hit report: refused with `why`, or what it charged (the closing report and
    // repeats charge nothing).
    struct HitOutcome {
        std::string why;      // not empty: refused
        std::string skipped;  // the targets left uncharged as repeats or destroyed, and why
        std::shared_ptr<game::protocol::RoomHitBroadcast> hit;        // null: nobody was charged
        std::shared_ptr<game::protocol::RoomKilledBroadcast> killed;  // null: nobody died
        // The buildings struck, with their health after it; null when none was.
        std::shared_ptr<game::protocol::RoomBuildingUpdateBroadcast> buildings;
        // The struck tanks' records with their health after it (the plates over them follow a tank's
        // record), and in a boss room the shooter's damage dealt so far (`killblood`); null when the shot
        // charged nothing of either.
        std::shared_ptr<game::protocol::RoomMoveBroadcast> damage;
        // Adds a target's entry to the hit broadcast of the report's shot.
        void add(const HitReport& report, std::int64_t target, std::int32_t harm, std::int32_t health);
        // Adds a struck tank's health to the records that follow the hit.
        void health(std::int64_t tank, std::int32_t health);
    };
    // Who deals a charge: a tank or a building, and the side it stands on.
    struct Attacker {
        Member* tank = nullptr;
        std::shared_ptr<game::protocol::RoomBuilding> building;
        std::int64_t side = 0;
    };
    // The outcome of a pick-up request: refused with `why`, or taken with the buffs it gave and the tank
    // with its temporary weapon.
    struct TakeOutcome {
        std::string why;
        std::string id, itemno;
        std::int64_t tank = 0;
        std::vector<std::shared_ptr<game::protocol::RoomAddBuffBroadcast>> buffs;
        std::shared_ptr<game::protocol::RoomTank> equip;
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
    std::int64_t holdEnd = 0;    // the end of the clients' hold after the real start
    bool over = false;
    std::shared_ptr<RoomCaptures> captures;    // the capture points of a capture battle, else null
    std::shared_ptr<RoomBuildings> buildings;  // the buildings of a scene that has them, else null

    // The tank `id` when `sender` drives it: its own, or a computer tank whose member names the sender in
    // `controlby`; else null.
    Member* drivenBy(const Member& sender, std::int64_t id);

    // The real start at `now`, the battle ending at `end`; every tank stands where it stood.
    void begin(std::int64_t now, std::int64_t end);
    // Whether the countdown is over.
    bool started() const { return endtime != 0; }
    // Whether the room takes no move, volley or hit of `sender` yet: before the real start and for the
    // five seconds after it in which the clients hold their tanks while their start count runs (a member
    // that came back holds nothing).
    bool held(const Member& sender, std::int64_t now) const {
        return !started() || (now < holdEnd && !sender.back);
    }
    static constexpr std::int64_t kStartHoldMs = 5000;
    // The member stands where it is as of `now`: the move check measures from here (entry, spawn, start).
    void settle(Member& m, std::int64_t now);
    // What a move report comes to: taken (the member's new position is then kept), refused with `why`
    // and the correction back to the last accepted position, or, in the countdown, dropped when it puts
    // the tank no farther than 2 units from where it stands (a tank settling on the ground is not
    // pulled back every frame).
    struct MoveOutcome {
        enum Kind { Taken, Refused, Dropped } kind = Taken;
        std::string why;
        std::shared_ptr<game::protocol::RoomMoveResponse> back;
    };
    // A move report of `tank`. Refused before the real start, not taken in the hold after it, and
    // refused when it lies farther from where the tank stood at the start of its last two seconds of
    // reports (the newest accepted position at least two seconds old, else the oldest since) than its
    // speed times that time (two seconds at most) times 1.5, plus 2 units.
    MoveOutcome move(const Member& sender, Member& tank, const game::protocol::RoomMoveRequest& report,
                     std::int64_t now);
    // Keeps the shots of a fire of a live tank the sender drives, each "{fireid}_{n}_{equipno}" of the
    // tank's turret and no more than its "oncebullet", no sooner after its last volley than the turret's
    // "fireinterval" (less a little for the network).
    FireOutcome fire(const Member& sender, const game::protocol::RoomFireRequest& fire, std::int64_t now);
    // The charging tank of a fire-prepare request, when it is a live tank the sender drives; else null.
    Member* firePrepare(const Member& sender, const game::protocol::RoomFirePrepareRequest& prepare);
    // Charges the targets of a kept shot reported by the client that drives its shooter.
    HitOutcome hit(const Member& sender, const HitReport& report, std::int64_t now);
    // Takes `attack` off the live target `targetId`, a tank or a building of another side than the
    // attacker's, once per shot (`charged`), into the outcome.
    void charge(std::int64_t targetId, const Attacker& by, std::int32_t attack, const HitReport& report,
                std::set<std::int64_t>& charged, HitOutcome& outcome, std::int64_t now);
    // Why a volley of `shooterId` cannot be kept for the weapon `equipno`: ids "{shooter}_{n}_{equipno}"
    // and no more than its "oncebullet"; empty when it can.
    std::string volleyFault(const std::vector<std::shared_ptr<game::protocol::RoomBullet>>& bullets,
                            std::int64_t shooterId, const std::string& equipno, int lv) const;
    // Every destroyed tank whose respawn time has passed by `now` (players' and computer tanks' alike),
    // back at a spawn point with full health; empty when none is due.
    std::vector<std::shared_ptr<game::protocol::RoomTank>> rebornDue(std::int64_t now);
    // The sender's own destroyed tank born again now, `paid` before its respawn time; null while it
    // lives, or before its time unpaid.
    std::shared_ptr<game::protocol::RoomTank> reborn(Member& sender, std::int64_t now, bool paid);
    // Whether the sender's own tank is dead and still waiting for its respawn time.
    bool waitsForReborn(const Member& sender, std::int64_t now) const;

    // Pick-ups: the first at the real start, then one every drop interval while fewer than two lie. The
    // ones dropped by now, for the 2008 broadcasts.
    std::vector<std::shared_ptr<game::protocol::RoomTrigger>> dropPickups(std::int64_t now);
    // A pick-up request of `sender`.
    TakeOutcome take(const Member& sender, const game::protocol::RoomTriggerRequest& request,
                     std::int64_t now);
    // The outcome of a battle item's use: refused with `why`, or the tank it acted on, the end of the
    // item's cool-down and the buffs it gave.
    struct UseOutcome {
        std::string why;
        std::int64_t target = 0;
        std::int64_t endtime = 0;
        std::vector<std::shared_ptr<game::protocol::RoomAddBuffBroadcast>> buffs;
    };
    // `sender` uses its item `itemno` (ownership is the caller's check): a consumable, out of its
    // cool-down, by a live tank, at a live tank of the room (its own unless it names one) and at a
    // point inside the level.
    UseOutcome useItem(Member& sender, const std::string& itemno,
                       const game::protocol::RoomUseItemRequest& request, std::int64_t now);
    // The outcome of a super weapon's use: refused with `why`, or the tank's record with the weapon.
    struct WeaponOutcome {
        std::string why;
        std::shared_ptr<game::protocol::RoomTank> equip;
    };
    // `sender` uses its weapon `equipno` (ownership is the caller's check): an equipment row, out of its
    // cool-down, by a live tank; the tank then carries it.
    WeaponOutcome useWeapon(Member& sender, const std::string& equipno, std::int64_t cooldownMs,
                            std::int64_t now);
    // The buffs that have ended by now, taken off their tanks; null when none has.
    std::shared_ptr<game::protocol::RoomDelBuffBroadcast> endBuffs(std::int64_t now);

    std::int32_t score(std::int64_t side) const { return side == 1 ? scoreRed_ : side == 2 ? scoreBlue_ : 0; }
    // Whether a side has reached the kills that end the battle.
    bool killLimitReached() const;
    // The end: every member's final record with its reward, applied to the rewards of the accounts by the
    // caller. Winners ("r_win") are the side with more points (in a capture battle, the points its
    // captures scored); a draw rewards everyone with "r_exp".
    std::shared_ptr<game::protocol::RoomOverBroadcast> finish(const BattleRules& rules);
    std::int64_t winteam() const;
    // The side's points that decide the battle.
    std::int32_t resultScore(std::int64_t side) const;

private:
    // Puts a member at the next spawn point of its side.
    void spawn(Member& m, std::int64_t now);
    // A destroyed member at a spawn point with full health: its record for the born broadcast.
    std::shared_ptr<game::protocol::RoomTank> rise(Member& m, std::int64_t now);
    // The tank record as a broadcast carries it: without the move points of its seat.
    std::shared_ptr<game::protocol::RoomTank> record(const Member& m) const;
    void carryTemporaryWeapon(Member& m, const std::string& equipno);
    // Why `sender` cannot use its item or weapon `no` now (a destroyed tank, a running cool-down); empty
    // when it can.
    std::string notReady(const Member& sender, const std::string& no, std::int64_t now) const;
    // The buffs of an item on a tank, each running from now; the broadcasts that announce them.
    std::vector<std::shared_ptr<game::protocol::RoomAddBuffBroadcast>> giveBuffs(Member& tank,
                                                                                 const std::string& itemno,
                                                                                 std::int64_t now);
    // Whether a point lies on the level: within reach of the box around the scene's points.
    bool insideLevel(float x, float y, float z) const;
    void dropWornTurretBack(Member& m);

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
    std::map<std::string, std::shared_ptr<game::protocol::RoomTrigger>> pickups_;  // lying, by id
    std::int64_t nextDropAt_ = -1;                                                 // -1 before the first
    std::size_t itemTurn_ = 0, pointTurn_ = 0, dropped_ = 0;
    std::int32_t scoreRed_ = 0, scoreBlue_ = 0;
    std::size_t spawnTurn_ = 0;
};

}  // namespace devserver

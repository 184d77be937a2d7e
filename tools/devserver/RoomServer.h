#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleRoom.h"
#include "BattleRules.h"
#include "DevServer.h"
#include "LoginServers.h"
#include "PlayerStates.h"

namespace game::protocol {
class Item;
class RoomOverBroadcast;
}  // namespace game::protocol

namespace devserver {

class AccountStore;
class NpcRules;
class OverRewards;

// The room server: a battle room per distribution, its entry (on the logic port) and clock, the relay
// of moves, fires and hits checked against the room's rules, respawn, and the end with its rewards.
// A room connection acts for the player whose logic connection comes from the same address and port.
class RoomServer {
public:
    using Clock = std::function<std::int64_t()>;  // room time in ms
    // The code of a refused fire or hit.
    static constexpr std::int32_t kRefused = 3;
    // The code of a room-in refused because the player's worn equipment names a number without a row.
    static constexpr std::int32_t kUnknownEquip = 4;
    // The code of a refused battle-item use.
    static constexpr std::int32_t kItemRefused = 5;

    // `roomSeconds` above 0 replaces the battle time of the room rows.
    RoomServer(PlayerStates& states, const LoginServers& logins, const BattleRules& rules,
               const NpcRules& npc, Clock now, std::int64_t roomSeconds);
    ~RoomServer();
    void install(DevServer& server);
    // Each room formed from now on gets `count` computer tanks (robots), with ids above every account's;
    // a `health` above 0 replaces their tanks' own.
    void setRobots(int count, std::int32_t health, const AccountStore& accounts);
    // Starts and ends the battles whose time has come.
    void tick(DevServer& server);
    // Whether a battle runs, one that tick() has to keep going.
    bool ticking() const;
    // Ends a room that has not ended now, as its clock does at its end time; false for an unknown or
    // ended room.
    bool endNow(DevServer& server, const std::string& roomId);

    // A new room for these seats; its id, or empty for an unknown room type or scene.
    std::string open(const std::string& type, const std::string& scene, const std::vector<RoomSeat>& seats);
    // A room by id, ended ones too; null for an unknown id.
    BattleRoom* room(const std::string& id);
    // The room a player is seated in while it has not ended, or empty.
    std::string roomOf(std::int64_t account) const;
    // The player comes back into its running room (the running-room check after its client started
    // again, on `asking`): from now on its sends are not held by the start hold, and a room connection
    // of its old client is no longer its own.
    void comeBack(const DevServer& server, const Session& asking, std::int64_t account);
    // The result of an ended room the player was in, or null.
    std::shared_ptr<game::protocol::RoomOverBroadcast> resultOf(const std::string& roomId,
                                                                std::int64_t account) const;
    // The room connection of a player, or 0.
    std::int64_t roomSessionOf(std::int64_t account) const;
    // Sends to every member of a room (ended ones too), on its room connection or else its logic one.
    void broadcast(DevServer& server, const std::string& roomId, Commands cmd, const std::string& body);
    // Told of each player's end of a battle (won, kills) before the player's record is pushed; true when
    // it changed the player's quests, which then go with the push.
    using BattleEnded = std::function<bool(std::int64_t account, bool won, std::int32_t kills)>;
    void onBattleEnded(BattleEnded counted) { battleEnded_ = std::move(counted); }

private:
    struct Bound {
        std::int64_t account = 0;
        BattleRoom* room = nullptr;
        BattleRoom::Member* member = nullptr;
    };

    void connected(DevServer& server, const Session& session);
    // Binds a room connection to the player in a room whose logic session comes from its address; false
    // (nothing bound) for none.
    bool link(const Session& session);
    // Asks a member for a clock sync (2001) once it has entered and has its room connection: a sync
    // answer counts only in a running room. A connection of no player in a room is asked at once.
    void demandResync(DevServer& server, std::int64_t account);
    void gone(DevServer& server, const Session& session);
    // The player and room of a room connection; logs and gives nothing for one bound to no member.
    std::optional<Bound> bound(const Session& session, const DecodedFrame& frame);
    const Session* logicSession(const DevServer& server, std::int64_t account) const;
    // Takes a revive before the respawn time off the member's free revives or crystals; false (logged)
    // when it cannot be paid.
    bool payRevive(DevServer& server, const Bound& who);
    // The account's user record (with `withQuest` its quest record too) pushed to its logic session as a
    // room data change; false without one.
    bool pushUser(DevServer& server, std::int64_t account, bool withQuest = false);
    void sendToMember(DevServer& server, std::int64_t account, Commands cmd, const std::string& body,
                      bool logicToo);
    void sendToRoom(DevServer& server, const BattleRoom& room, Commands cmd, const std::string& body,
                    std::int64_t except = 0);

    // A repeated room-in gets the room as it stands; only the first is announced. One naming a room the
    // player does not sit in (another's, or its own once ended) gets the answer without a room; one
    // from a connection without a player is logged and gets nothing.
    void roomIn(DevServer& server, const Session& session, const DecodedFrame& frame);
    // After the real start the member gets the start again; before it, nothing.
    void inFinished(DevServer& server, const Session& session, const DecodedFrame& frame);
    void overResult(DevServer& server, const Session& session, const DecodedFrame& frame);
    void syncTime(DevServer& server, const Session& session, const DecodedFrame& frame);
    void info(DevServer& server, const Session& session, const DecodedFrame& frame);
    void userInfo(DevServer& server, const Session& session, const DecodedFrame& frame);
    void out(DevServer& server, const Session& session, const DecodedFrame& frame);
    void move(DevServer& server, const Session& session, const DecodedFrame& frame);
    void fire(DevServer& server, const Session& session, const DecodedFrame& frame);
    // Relayed to the others as the charging tank's record with `fireprepare` set.
    void firePrepare(DevServer& server, const Session& session, const DecodedFrame& frame);
    void hit(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buildingHit(DevServer& server, const Session& session, const DecodedFrame& frame);
    void charge(DevServer& server, const Session& session, const Bound& who,
                const BattleRoom::HitReport& report);
    // The broadcasts of what a hit charged: the hit, the buildings' health, the kills.
    void sendHit(DevServer& server, const BattleRoom& room, const BattleRoom::HitOutcome& outcome);
    // Buildings (RoomBuildings.cpp): a building's fire or a destroyed prop, a building's move, and
    // the events of the buildings' rooms.
    void buildingFire(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buildingMove(DevServer& server, const Session& session, const DecodedFrame& frame);
    void tickBuildings(DevServer& server, BattleRoom& room, std::int64_t now);
    // Robots (RoomRobots.cpp): seated on the sides with fewer members, driven by the first member to
    // enter, and handed to the remaining member of lowest id when their driver leaves.
    void seatRobots(BattleRoom& room);
    void driveRobots(BattleRoom& room, std::int64_t account);
    // The member the robots of `leaver` pass to, or 0 when they stay where they are.
    std::int64_t handRobots(BattleRoom& room, std::int64_t leaver);
    // A pick-up request: its answer to the sender, the pick-up's end, buffs and weapon to everyone.
    void trigger(DevServer& server, const Session& session, const DecodedFrame& frame);
    // A tank's turret changed: its record to everyone.
    void equipped(DevServer& server, const BattleRoom& room,
                  const std::shared_ptr<game::protocol::RoomTank>& tank);
    // The pick-ups that drop and the buffs that end by now.
    void tickPickups(DevServer& server, BattleRoom& room, std::int64_t now);
    // A battle item's use (RoomItems.cpp): the sender's own item with a count, used up by one; its
    // answer to the sender and its buffs on the target to everyone, or the code.
    void useItem(DevServer& server, const Session& session, const DecodedFrame& frame);
    // A super weapon's use: the sender's own weapon item with a count, out of its cool-down, by a live
    // tank, used up by one; the answer to the sender and the tank's new turret to everyone, or the code.
    void useWeapon(DevServer& server, const Session& session, const DecodedFrame& frame);
    // The account's item of that id (or, `byNumber`, of that item number); null when it has none.
    std::shared_ptr<game::protocol::Item> ownedItem(std::int64_t account, const std::string& id,
                                                    bool byNumber);
    // A refused item or weapon use: the code with the sender's tank.
    void refuseItem(DevServer& server, const Session& session, const Bound& who, const std::string& why);
    void reborn(DevServer& server, const Session& session, const DecodedFrame& frame);
    // The born broadcast of tanks back in the battle, to everyone; nothing for none.
    void sendBorn(DevServer& server, const BattleRoom& room,
                  const std::vector<std::shared_ptr<game::protocol::RoomTank>>& tanks);
    // A fire or hit the sender may not make: 2021 with its own tank.
    void refuse(DevServer& server, const Session& session, const Bound& who, const std::string& what);
    void refused(DevServer& server, const Session& session, const DecodedFrame& frame);
    void end(DevServer& server, BattleRoom& room);

    PlayerStates& states_;
    const LoginServers& logins_;
    const BattleRules& rules_;
    const NpcRules& npc_;
    Clock now_;
    std::int64_t roomSeconds_;
    std::int64_t nextRoom_ = 1;
    std::map<std::string, std::unique_ptr<BattleRoom>> rooms_;
    std::map<std::int64_t, std::string> seatOf_;  // account -> its latest room
    struct Unseated {
        std::string room, equipno;
    };
    std::map<std::int64_t, Unseated> unseated_;           // account -> the room it could not be seated in
    std::map<std::int64_t, std::int64_t> links_;          // room connection -> account
    std::map<std::int64_t, std::int64_t> roomSessionOf_;  // account -> room connection
    std::map<std::string, std::shared_ptr<game::protocol::RoomOverBroadcast>> results_;
    std::unique_ptr<OverRewards> rewards_;
    BattleEnded battleEnded_;
    int robots_ = 0;
    std::int32_t robotHealth_ = 0;
    const AccountStore* accounts_ = nullptr;
    std::int64_t lastRobot_ = 0;
};

}  // namespace devserver

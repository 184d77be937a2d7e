#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BattleRoom.h"
#include "BattleRules.h"

namespace game::protocol {
class RoomBuilding;
class RoomAddBuildingBroadcast;
class RoomBuildingFireRequest;
class RoomBuildingMoveRequest;
class RoomFireBroadcast;
}  // namespace game::protocol

namespace devserver {

// A building that a scene's layout puts into each of its rooms, or that an event adds.
struct BuildingPlace {
    std::int64_t id = 0;  // below 0: the room's own, apart from the ids the level's dummies take
    std::string buildingno;
    float x = 0, y = 0, z = 0, angle = 0;
    std::int32_t healthpoint = 0;  // above 0: in place of the NPC row's
    std::int32_t fireKeepTime = 0, maxbullet = 0;
};

// Something that happens in a room a while after its clients' start hold: a bomber flies in at a tank of
// `targetSide`, driven by a player of the other side, `distance` from it and `height` above it; or the
// boss `caster` casts the spell `skillid` at every live tank.
struct BuildingEvent {
    enum Kind { Bomber, Spell } kind = Bomber;
    std::int64_t at = 0;  // ms after the hold
    BuildingPlace bomber;
    std::int64_t targetSide = 0;
    float distance = 0, height = 0;
    std::int64_t caster = 0;
    std::string skillid;
};

struct SceneBuildings {
    std::vector<BuildingPlace> buildings;
    std::vector<std::int64_t> props;    // the ids of the level's destructible dummies
    std::vector<BuildingEvent> events;  // in time order
};

// A row of the NPC table ("building"): its kind (1 boss, 2 building), equipment and health.
struct NpcRow {
    std::int32_t type = 0;
    std::vector<std::string> equips;
    std::int32_t healthpoint = 0;
};

struct SkillRow {
    std::int64_t casttime = 0, duration = 0;  // ms
};

// What the rooms read for their buildings and computer tanks: the NPC, skill and PvE tank rows of the
// game data, and the buildings layout of the scenes (our own file).
class NpcRules {
public:
    // No `layoutFile`: no scene has buildings. Raises std::runtime_error for a file that cannot be read
    // or is no JSON object; an entry it cannot use is logged and left out.
    NpcRules(const std::string& gameDataFile, const std::string& layoutFile);

    const SceneBuildings* scene(const std::string& id) const;
    const NpcRow* npc(const std::string& buildingno) const;
    const SkillRow* skill(const std::string& id) const;
    // The tank of a PvE row at level 1; nullopt without the row or its chassis and turret.
    std::optional<TankBuild> pveTank(const std::string& id) const;

private:
    std::map<std::string, SceneBuildings> scenes_;
    std::map<std::string, NpcRow> npcs_;
    std::map<std::string, SkillRow> skills_;
    std::map<std::string, TankBuild> pveTanks_;
};

// The buildings of one room: those of its scene's layout from the start, those its events add, and
// the claims of the level's destructible props. A building is driven by the member its record names
// in `controlby`, and stands on that member's side (none while nobody drives it); the room decides
// what it takes and deals.
class RoomBuildings {
public:
    // What a building fire request comes to: kept (relayed as `fired`), a destroyed prop (`killed`
    // for the others), logged only, or refused with a 2021.
    struct FireOutcome {
        enum Kind { Kept, Prop, Logged, Refused } kind = Logged;
        std::string why;
        std::shared_ptr<game::protocol::RoomFireBroadcast> fired;
        std::shared_ptr<game::protocol::RoomKilledBroadcast> killed;
    };
    // What the events due by now brought: bombers, spells and the spells' hits.
    struct Happened {
        std::vector<std::shared_ptr<game::protocol::RoomAddBuildingBroadcast>> added;
        std::vector<std::shared_ptr<game::protocol::RoomFireBroadcast>> spells;
        std::vector<BattleRoom::HitOutcome> hits;
    };

    RoomBuildings(const SceneBuildings& layout, const NpcRules& rules, const BattleRules& battle);

    // Every building as it stands, for a room-in answer.
    std::vector<std::shared_ptr<game::protocol::RoomBuilding>> records() const;
    // Whether a boss (an NPC row of kind 1) stands among them: the room ranks its members' damage.
    bool hasBoss() const;
    // The side a building stands on: its controller's, 0 for none; nullopt for an unknown id.
    std::optional<std::int64_t> sideOf(const BattleRoom& room, std::int64_t id) const;

    // The events run from `from`: the end of the clients' hold after the real start.
    void started(std::int64_t from) { startedAt_ = from; }
    Happened tick(BattleRoom& room, std::int64_t now);

    FireOutcome fire(BattleRoom& room, const BattleRoom::Member& sender,
                     const game::protocol::RoomBuildingFireRequest& request);
    // A move of a live building its controller reports: the record to relay, or null (logged).
    std::shared_ptr<game::protocol::RoomBuilding> move(
        const BattleRoom::Member& sender, const game::protocol::RoomBuildingMoveRequest& request);
    // A building's hit report (2026) from the client that drives it.
    BattleRoom::HitOutcome hit(BattleRoom& room, const BattleRoom::Member& sender,
                               const BattleRoom::HitReport& report, std::int64_t now);
    // Takes `attack` off the live building `id` of another side than the attacker's, into the outcome:
    // its hit entry, its new health, and its kill at 0. False when there is no such building to strike.
    bool strike(const BattleRoom& room, std::int64_t id, const BattleRoom::Attacker& by, std::int32_t attack,
                const BattleRoom::HitReport& report, BattleRoom::HitOutcome& outcome);

private:
    struct Building {
        std::shared_ptr<game::protocol::RoomBuilding> record;  // curHealthpoint is the live health
        std::string equipno;                                   // the NPC row's first equipment
        std::int32_t fires = 0;
    };
    struct SpellHit {
        std::int64_t due = 0;
        std::int64_t caster = 0, target = 0;
        std::string bulletid;
    };

    // A building of the NPC row `place.buildingno`, or nullopt (logged) without the row.
    std::optional<Building> build(const BuildingPlace& place) const;
    void bomber(BattleRoom& room, const BuildingEvent& event, Happened& happened);
    void spell(BattleRoom& room, const BuildingEvent& event, std::int64_t now, Happened& happened);
    std::int32_t attackOf(const Building& b) const;

    const NpcRules& rules_;
    const BattleRules& battle_;
    std::map<std::int64_t, Building> buildings_;
    std::set<std::int64_t> props_, claimed_;
    std::vector<BuildingEvent> events_;
    std::size_t nextEvent_ = 0;
    std::int64_t startedAt_ = -1;
    std::vector<SpellHit> spellHits_;
    std::map<std::string, std::int64_t> shots_;  // kept shots of buildings -> their shooter
    std::map<std::string, std::set<std::int64_t>> charged_;
    std::int32_t shotCounter_ = 0;
};

}  // namespace devserver

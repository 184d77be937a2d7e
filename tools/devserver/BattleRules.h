#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// A spawn point of a scene: a position and the chassis heading.
struct SpawnPoint {
    float x = 0, y = 0, z = 0;
    float heading = 0;
};

// The room-table row of a room type, as the servers use it.
struct RoomRow {
    std::string id;
    std::string battletype;
    std::vector<std::string> scenes;
    std::int64_t timeSeconds = 0;
    std::int32_t overKills = 0;  // 0: no kill limit
    std::int64_t rebornMs = 0;
    std::string type;  // the room's big type ("TEAM", "FREE", ...)
};

// A capture point of a scene: its place and the radius of its capture row.
struct CapturePoint {
    std::string id;
    float x = 0, y = 0, z = 0;
    float radius = 0;
};

struct SceneRow {
    std::string id;
    std::int32_t people = 0;
    std::vector<SpawnPoint> red, blue, free;
    std::vector<SpawnPoint> pickups;  // where the room drops its pick-ups ("triggerpoints"), headings 0
    std::vector<CapturePoint> captures;
};

// What a tank is built from: its chassis, turret and paint with their levels (no paint: an empty number).
struct TankBuild {
    std::string chassis, turret, paint;
    int chassisLv = 1, turretLv = 1, paintLv = 0;
};

// The battle values of a tank, from its chassis and turret rows at their levels: the chassis gives the
// hull (health, armor, speed, turning, view), the turret the gun. Times are as the room record carries
// them: the fire interval and the clip reload in seconds, the lock time in milliseconds (the rows hold
// the interval in milliseconds and the lock time in seconds).
struct TankStats {
    std::int32_t healthpoint = 0;
    float attack = 0, armor = 0, speed = 0, firerange = 0, fireinterval = 0;
    std::int32_t bullet = 0;
    float turretrotation = 0, chassisrotation = 0, hit = 0, view = 0, reloadclip = 0;
    std::int32_t lockoptime = 0, turretdrop = 0;
};

// One entry of a reward row: a kind ("exp", "dollar", "crystal", an item number) and a count.
struct RewardEntry {
    std::string kind;
    std::int32_t count = 0;
};

// What the team, match and room servers read of the game data: room and scene rows, equipment stats,
// reward rows and the few settings of a battle.
class BattleRules {
public:
    // Raises std::runtime_error when the file cannot be read or lacks a table used.
    explicit BattleRules(const std::string& gameDataFile);

    const RoomRow* room(const std::string& id) const;
    // The rooms of a big type with at least one scene, in id order.
    std::vector<const RoomRow*> roomsOfType(const std::string& type) const;
    const SceneRow* scene(const std::string& id) const;
    // Spawn points of a side (1 red, 2 blue; anything else the free points), never empty.
    std::vector<SpawnPoint> spawns(const SceneRow& scene, std::int64_t side) const;
    TankStats tank(const TankBuild& build) const;
    // A value of an equipment row at a level (the last level past the end); 0 without the row or field.
    double equipValue(const std::string& equipno, int lv, const char* field) const;
    // Whether the equipment table has a row of that number.
    bool hasEquip(const std::string& equipno) const { return equipStats_.count(equipno) > 0; }
    std::vector<RewardEntry> reward(const std::string& id) const;
    // The buffs an item row gives, in the row's order; empty without the row.
    std::vector<std::string> itemBuffs(const std::string& itemno) const;
    // Whether the item table has a row of that number, and its cool-down in ms ("cd", in seconds).
    bool hasItem(const std::string& itemno) const { return itemBuffs_.count(itemno) > 0; }
    std::int64_t itemCooldownMs(const std::string& itemno) const;
    // How long a buff lasts, in ms ("last"); nullopt for a buff without a row.
    std::optional<std::int64_t> buffDuration(const std::string& buffId) const;
    // A setting of the config table: a number, or a list of numbers.
    std::int64_t setting(const std::string& key, std::int64_t fallback) const;
    std::vector<std::int64_t> settingList(const std::string& key) const;

private:
    std::map<std::string, RoomRow> rooms_;
    std::map<std::string, SceneRow> scenes_;
    std::map<std::string, std::map<std::string, std::vector<double>>> equipStats_;
    std::map<std::string, std::vector<RewardEntry>> rewards_;
    std::map<std::string, std::vector<std::string>> itemBuffs_;
    std::map<std::string, std::int64_t> itemCooldowns_;
    std::map<std::string, std::int64_t> buffDurations_;
    std::map<std::string, std::vector<std::int64_t>> settings_;
};

}  // namespace devserver

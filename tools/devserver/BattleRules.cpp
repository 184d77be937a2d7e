/*
 * Reads the game data file once, in the constructor, and copies what a battle needs into maps
 * keyed by row id; the lookups below it read those maps and change nothing. The parsed JSON is
 * local to the constructor, so no stored row may point into it. A missing required table stops the
 * load, while a row or field of the wrong shape is skipped or keeps its default. For a tank,
 * control runs from tank() through equipValue() to the per-level lists of the equipment table.
 */
#include "BattleRules.h"

#include "GameDataFile.h"
#include "RoomCapture.h"

#include <cmath>
#include <stdexcept>

namespace devserver {
namespace {

namespace json = boost::json;

// The rows give a hull's speed in km/h; a tank drives in world units (ten metres) a second.
constexpr double kKmhPerUnitSpeed = 36.0;

// Returns a reference into root, so root must outlive its use. It serves the tables a battle can't
// do without; the constructor looks up "item" and "buff" directly because they may be absent.
const json::object& table(const json::object& root, const char* name) {
    const json::value* rows = root.if_contains(name);
    if (!rows || !rows->is_object())
        throw std::runtime_error(std::string("the game data has no table ") + name);
    return rows->as_object();
}

// Turns a list of coordinate rows into spawn points. Index 4 is the heading and index 3 is not
// read: [10, 0, 20, 7, 90] gives position (10, 0, 20) with heading 90, [10, 0, 20] gives heading
// 0, and [10, 0] is dropped for want of a third coordinate.
std::vector<SpawnPoint> points(const json::value& list) {
    std::vector<SpawnPoint> out;
    // Kept in a named local because the loop walks a reference into it, which must stay valid
    // until the last element.
    const json::value u = unwrapRow(list);
    if (!u.is_array()) return out;
    for (const json::value& p : u.as_array()) {
        const json::value q = unwrapRow(p);
        if (!q.is_array() || q.as_array().size() < 3) continue;
        const json::array& a = q.as_array();
        out.push_back({static_cast<float>(rowReal(a[0])), static_cast<float>(rowReal(a[1])),
                       static_cast<float>(rowReal(a[2])),
                       a.size() > 4 ? static_cast<float>(rowReal(a[4])) : 0.f});
    }
    return out;
}

}  // namespace

BattleRules::BattleRules(const std::string& gameDataFile) {
    const json::object root = readGameData(gameDataFile);

    for (const auto& [key, value] : table(root, "room")) {
        if (!value.is_object()) continue;
        const json::object& o = value.as_object();
        RoomRow row;
        // The key is a view into the parsed JSON, hence the copy into a string of its own.
        row.id = std::string(key);
        if (const auto* v = o.if_contains("battletype"); v && v->is_string()) row.battletype = v->as_string();
        if (const auto* v = o.if_contains("type"); v && v->is_string()) row.type = v->as_string();
        // Entries that aren't strings are dropped. A room left with no scenes is still stored and
        // found by room(), but roomsOfType() passes over it.
        if (const auto* v = o.if_contains("scenes")) {
            const json::value list = unwrapRow(*v);
            if (list.is_array())
                for (const json::value& s : list.as_array())
                    if (s.is_string()) row.scenes.emplace_back(s.as_string());
        }
        if (const auto* v = o.if_contains("time")) row.timeSeconds = static_cast<std::int64_t>(rowReal(*v));
        if (const auto* v = o.if_contains("reborntime"))
            row.rebornMs = static_cast<std::int64_t>(rowReal(*v));
        // Only a "kill" condition is read; with any other condition overKills stays 0, which means
        // no limit.
        if (const auto* v = o.if_contains("overCondition")) {
            const json::value c = unwrapRow(*v);
            if (c.is_object() && c.as_object().contains("kill"))
                row.overKills = static_cast<std::int32_t>(rowReal(c.at("kill")));
        }
        // std::move is only a cast here, so row.id is still intact when it picks the map slot; the
        // row is emptied by the assignment that follows.
        rooms_[row.id] = std::move(row);
    }
    for (const auto& [key, value] : table(root, "scene")) {
        if (!value.is_object()) continue;
        const json::object& o = value.as_object();
        SceneRow row;
        row.id = std::string(key);
        if (const auto* v = o.if_contains("people")) row.people = static_cast<std::int32_t>(rowReal(*v));
        if (const auto* v = o.if_contains("positions")) {
            const json::value positions = unwrapRow(*v);
            if (positions.is_object()) {
                const json::object& p = positions.as_object();
                if (const auto* f = p.if_contains("freepoints")) row.free = points(*f);
                if (const auto* f = p.if_contains("triggerpoints")) row.pickups = points(*f);
                if (const auto* t = p.if_contains("teambattle")) {
                    // Red and blue points may sit in one object of the list or in separate ones.
                    // Each find replaces the earlier value, so if two objects both carry
                    // "redpoints", the later one counts.
                    const json::value sides = unwrapRow(*t);
                    if (sides.is_array())
                        for (const json::value& side : sides.as_array()) {
                            if (!side.is_object()) continue;
                            if (const auto* r = side.as_object().if_contains("redpoints"))
                                row.red = points(*r);
                            if (const auto* b = side.as_object().if_contains("bluepoints"))
                                row.blue = points(*b);
                        }
                }
            }
        }
        scenes_[row.id] = std::move(row);
    }
    // Has to come after the scene loop, since it works on the scenes_ map that loop has filled.
    readCapturePoints(root, scenes_);
    for (const auto& [key, value] : table(root, "equip")) {
        if (!value.is_object()) continue;
        // The entry is made before any field is read, so hasEquip() is true even for a row without
        // a single level list.
        auto& stats = equipStats_[std::string(key)];
        for (const auto& [field, v] : value.as_object()) {
            const json::value list = unwrapRow(v);
            // A field that isn't a list per level is left out, and equipValue() then answers 0 for
            // it.
            if (!list.is_array()) continue;
            std::vector<double> levels;
            for (const json::value& level : list.as_array()) levels.push_back(rowReal(level));
            stats[std::string(field)] = std::move(levels);
        }
    }
    const json::object& bases = table(root, "rewardbase");
    // Resolves each reward through the names of its base rows and joins their entries in order:
    // two bases with two and one usable entries give a list of three. Equal kinds aren't merged.
    for (const auto& [key, value] : table(root, "reward")) {
        if (!value.is_object() || !value.as_object().contains("rewardbase")) continue;
        const json::value names = unwrapRow(value.at("rewardbase"));
        if (!names.is_array()) continue;
        auto& entries = rewards_[std::string(key)];
        for (const json::value& name : names.as_array()) {
            if (!name.is_string()) continue;
            const json::value* base = bases.if_contains(name.as_string());
            if (!base || !base->is_array()) continue;
            for (const json::value& e : base->as_array()) {
                if (!e.is_object() || !e.as_object().contains("type")) continue;
                const json::value& kind = e.at("type");
                const std::int32_t count =
                    e.as_object().contains("count") ? static_cast<std::int32_t>(rowReal(e.at("count"))) : 0;
                // The count is cut to a whole number first, so 0.5 becomes 0 and the entry is
                // dropped, as is one without a count.
                if (kind.is_string() && count > 0) entries.push_back({std::string(kind.as_string()), count});
            }
        }
    }
    // Items and buffs serve the room's pick-ups; game data without them has none.
    if (const auto* items = root.if_contains("item"); items && items->is_object())
        for (const auto& [key, value] : items->as_object()) {
            const json::value* buffs = value.is_object() ? value.as_object().if_contains("buffs") : nullptr;
            const json::value list = unwrapRow(buffs);
            // Made for every key of the table, with or without buffs, because hasItem() asks this
            // map whether an item exists.
            auto& ids = itemBuffs_[std::string(key)];
            if (value.is_object())
                itemCooldowns_[std::string(key)] = rowNumber(value.as_object().if_contains("cd"));
            // Numeric ids are stored as text, 12 as "12", since buffDuration() looks buffs up by
            // string.
            if (list.is_array())
                for (const json::value& id : list.as_array())
                    if (id.is_string() || id.is_int64())
                        ids.push_back(id.is_string() ? std::string(id.as_string())
                                                     : std::to_string(id.as_int64()));
        }
    if (const auto* buffs = root.if_contains("buff"); buffs && buffs->is_object())
        for (const auto& [key, value] : buffs->as_object())
            if (value.is_object())
                buffDurations_[std::string(key)] = rowNumber(value.as_object().if_contains("last"));
    for (const auto& [key, value] : table(root, "config")) {
        if (!value.is_object() || !value.as_object().contains("value")) continue;
        const json::value v = unwrapRow(value.at("value"));
        std::vector<std::int64_t> numbers;
        // A lone number is stored as a list of one, so setting() and settingList() can share one
        // map. In a list, entries that aren't numbers are skipped: [5, "x", 7] is kept as 5, 7.
        if (v.is_array()) {
            for (const json::value& n : v.as_array())
                if (n.is_number()) numbers.push_back(static_cast<std::int64_t>(rowReal(n)));
        } else if (v.is_number()) {
            numbers.push_back(static_cast<std::int64_t>(rowReal(v)));
        }
        // No empty list may enter the map: setting() calls front() without checking.
        if (!numbers.empty()) settings_[std::string(key)] = std::move(numbers);
    }
}

// The pointers lead into rooms_, so they hold only as long as this object does.
std::vector<const RoomRow*> BattleRules::roomsOfType(const std::string& type) const {
    std::vector<const RoomRow*> rows;
    for (const auto& [id, row] : rooms_)
        if (row.type == type && !row.scenes.empty()) rows.push_back(&row);
    return rows;
}

const RoomRow* BattleRules::room(const std::string& id) const {
    const auto it = rooms_.find(id);
    return it == rooms_.end() ? nullptr : &it->second;
}

const SceneRow* BattleRules::scene(const std::string& id) const {
    const auto it = scenes_.find(id);
    return it == scenes_.end() ? nullptr : &it->second;
}

// Falls back in steps: the side's own points, then the free points, then a single point at the
// origin with heading 0. Side 1 in a scene without red points therefore spawns on the free points.
std::vector<SpawnPoint> BattleRules::spawns(const SceneRow& scene, std::int64_t side) const {
    const std::vector<SpawnPoint>& own = side == 1 ? scene.red : side == 2 ? scene.blue : scene.free;
    if (!own.empty()) return own;
    if (!scene.free.empty()) return scene.free;
    return {SpawnPoint{}};
}

double BattleRules::equipValue(const std::string& equipno, int lv, const char* field) const {
    const auto row = equipStats_.find(equipno);
    if (row == equipStats_.end()) return 0.0;
    const auto levels = row->second.find(field);
    if (levels == row->second.end() || levels->second.empty()) return 0.0;
    // Levels count from 1, and both ends are clamped: with three levels, lv 0 reads index 0, lv 2
    // index 1 and lv 9 index 2. The emptiness check above must stay, as size() - 1 would wrap
    // around on an empty list.
    const std::size_t index = lv < 1 ? 0 : std::min<std::size_t>(lv - 1, levels->second.size() - 1);
    return levels->second[index];
}

// An unknown chassis or turret raises no error; its values simply come out as 0. The paint plays
// no part in the result.
TankStats BattleRules::tank(const TankBuild& build) const {
    TankStats stats;
    const auto hull = [&](const char* field) { return equipValue(build.chassis, build.chassisLv, field); };
    const auto gun = [&](const char* field) { return equipValue(build.turret, build.turretLv, field); };
    stats.healthpoint = static_cast<std::int32_t>(hull("healthpoint"));
    stats.armor = static_cast<float>(hull("armor"));
    // 72 km/h becomes 2 units a second.
    stats.speed = static_cast<float>(hull("speed") / kKmhPerUnitSpeed);
    stats.attack = static_cast<float>(gun("attack"));
    stats.firerange = static_cast<float>(gun("firerange"));
    stats.fireinterval = static_cast<float>(gun("fireinterval") / 1000.0);
    stats.bullet = static_cast<std::int32_t>(gun("initbullet"));
    stats.chassisrotation = static_cast<float>(hull("chassisrotation"));
    stats.view = static_cast<float>(hull("view"));
    stats.turretrotation = static_cast<float>(gun("turretrotation"));
    stats.hit = static_cast<float>(gun("hit"));
    stats.reloadclip = static_cast<float>(gun("reloadclip"));
    // Rounded rather than cut, so a product that lands just under a whole number doesn't lose a
    // millisecond; 1.5 s gives 1500.
    stats.lockoptime = static_cast<std::int32_t>(std::lround(gun("lockoptime") * 1000.0));
    stats.turretdrop = static_cast<std::int32_t>(gun("turretdrop"));
    return stats;
}

std::vector<RewardEntry> BattleRules::reward(const std::string& id) const {
    const auto it = rewards_.find(id);
    return it == rewards_.end() ? std::vector<RewardEntry>{} : it->second;
}

std::vector<std::string> BattleRules::itemBuffs(const std::string& itemno) const {
    const auto it = itemBuffs_.find(itemno);
    return it == itemBuffs_.end() ? std::vector<std::string>{} : it->second;
}

// The map holds seconds: 15 is answered as 15000. An unknown item gives 0, just like one without a
// cool-down; hasItem() tells them apart.
std::int64_t BattleRules::itemCooldownMs(const std::string& itemno) const {
    const auto it = itemCooldowns_.find(itemno);
    return it == itemCooldowns_.end() ? 0 : it->second * 1000;
}

std::optional<std::int64_t> BattleRules::buffDuration(const std::string& buffId) const {
    const auto it = buffDurations_.find(buffId);
    return it == buffDurations_.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

// For a list this is its first number. The fallback also applies when the config row exists but
// held no number.
std::int64_t BattleRules::setting(const std::string& key, std::int64_t fallback) const {
    const auto it = settings_.find(key);
    return it == settings_.end() ? fallback : it->second.front();
}

std::vector<std::int64_t> BattleRules::settingList(const std::string& key) const {
    const auto it = settings_.find(key);
    return it == settings_.end() ? std::vector<std::int64_t>{} : it->second;
}

}  // namespace devserver

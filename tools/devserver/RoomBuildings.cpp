// The rooms' buildings: the scenes' layout, the bombers and spells timed from the real start, who may
// move and fire a building, what its shots deal and what it takes, and the claims of destroyed props.
#include "RoomBuildings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "GameDataFile.h"
#include "Replies.h"
#include "RoomServer.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

namespace devserver {

using namespace game::protocol;

namespace {

namespace json = boost::json;

// Null when the key is absent; the readers below rely on this to turn a missing key into a
// default.
const json::value* field(const json::object& o, const char* name) {
    return o.if_contains(name);
}

// A missing key reads as 0, so a caller cannot tell an absent number from a written 0.
float real(const json::object& o, const char* name) {
    const json::value* v = field(o, name);
    return v ? static_cast<float>(rowReal(*v)) : 0.f;
}

std::int64_t whole(const json::object& o, const char* name) {
    return rowNumber(field(o, name));
}

// Anything but a JSON string, a number included, reads as empty, which placeFault and eventOf then
// take as a reason to leave the entry out.
std::string textOf(const json::object& o, const char* name) {
    const json::value* v = field(o, name);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// A list of texts, kept as a list or as JSON text of one; empty for anything else.
std::vector<std::string> texts(const json::value* v) {
    std::vector<std::string> out;
    const json::value list = unwrapRow(v);
    if (list.is_array())
        for (const json::value& item : list.as_array())
            if (item.is_string()) out.emplace_back(item.as_string());
    return out;
}

// Reads the fields without judging them. The result has to pass placeFault before it may become a
// building, as sceneOf and eventOf see to.
BuildingPlace placeOf(const json::object& o) {
    BuildingPlace place;
    place.id = whole(o, "id");
    place.buildingno = textOf(o, "buildingno");
    place.x = real(o, "x");
    place.y = real(o, "y");
    place.z = real(o, "z");
    place.angle = real(o, "angle");
    place.healthpoint = static_cast<std::int32_t>(whole(o, "healthpoint"));
    place.fireKeepTime = static_cast<std::int32_t>(whole(o, "fireKeepTime"));
    place.maxbullet = static_cast<std::int32_t>(whole(o, "maxbullet"));
    return place;
}

// Why a place cannot be a room's building, or empty.
std::string placeFault(const BuildingPlace& place) {
    // Buildings live below 0 and props from 0 up, as sceneOf enforces for the latter, so an id
    // tells which of the two it can mean; fire() takes both through the same request field.
    if (place.id >= 0) return "its id " + std::to_string(place.id) + " is not below 0";
    if (place.buildingno.empty()) return "it has no buildingno";
    // Zero is allowed and has a meaning: a healthpoint of 0 makes build() take the NPC row's
    // health, and a maxbullet of 0 makes fire() set no limit.
    if (place.healthpoint < 0 || place.fireKeepTime < 0 || place.maxbullet < 0) return "a negative value";
    return {};
}

// On failure the result is empty and `why` holds the reason. On success `why` means nothing, since
// the spell path leaves it as the caller set it.
std::optional<BuildingEvent> eventOf(const json::object& o, std::string& why) {
    BuildingEvent event;
    event.at = whole(o, "at");
    if (event.at < 0) {
        why = "a time before the start";
        return std::nullopt;
    }
    // The presence of a "bomber" object decides the kind, so an entry that names both a bomber and
    // a spell is a bomber and its spell is ignored.
    if (const json::value* bomber = field(o, "bomber"); bomber && bomber->is_object()) {
        event.kind = BuildingEvent::Bomber;
        event.bomber = placeOf(bomber->as_object());
        event.targetSide = whole(o, "targetSide");
        event.distance = real(o, "distance");
        event.height = real(o, "height");
        why = placeFault(event.bomber);
        if (why.empty() && event.targetSide != 1 && event.targetSide != 2) why = "a target side not 1 or 2";
        return why.empty() ? std::optional(event) : std::nullopt;
    }
    event.kind = BuildingEvent::Spell;
    event.skillid = textOf(o, "spell");
    event.caster = whole(o, "caster");
    // Whether the caster stands in the room is settled only when the spell comes due, because it
    // may be a bomber that an earlier event brings in.
    if (event.skillid.empty() || event.caster >= 0) {
        why = "neither a bomber nor a spell of a caster below 0";
        return std::nullopt;
    }
    return event;
}

// A bad entry costs only itself: it is logged with its reason and the rest of the scene still
// loads.
SceneBuildings sceneOf(const std::string& scene, const json::object& o) {
    SceneBuildings out;
    const auto skip = [&](const std::string& what, const std::string& why) {
        logLine("buildings of " + scene + ": " + what + " left out: " + why);
    };
    if (const json::value* list = field(o, "buildings"); list && list->is_array())
        for (const json::value& entry : list->as_array()) {
            // An entry that is no object gets a default place just to have a value; `why` is then
            // set already, so that place is not stored.
            const BuildingPlace place = entry.is_object() ? placeOf(entry.as_object()) : BuildingPlace{};
            std::string why = entry.is_object() ? placeFault(place) : "no object";
            // The first entry with an id wins. RoomBuildings keys its map by id, so a second one
            // would otherwise replace the first there. Ids of bombers in the events are not
            // compared here; bomber() does that when they come due.
            if (why.empty() && std::any_of(out.buildings.begin(), out.buildings.end(),
                                           [&](const BuildingPlace& p) { return p.id == place.id; }))
                why = "its id is taken";
            if (why.empty())
                out.buildings.push_back(place);
            else
                skip("a building", why);
        }
    if (const json::value* list = field(o, "props"); list && list->is_array())
        for (const json::value& entry : list->as_array()) {
            // The id must be written as a whole number: Boost.JSON reads 5.0 as a double, so it is
            // left out as well.
            if (entry.is_int64() && entry.as_int64() >= 0)
                out.props.push_back(entry.as_int64());
            else
                skip("a prop", "its id is no dummy's");
        }
    if (const json::value* list = field(o, "events"); list && list->is_array())
        for (const json::value& entry : list->as_array()) {
            // This is the reason for an entry that eventOf does not get to see; eventOf overwrites
            // it when it fails.
            std::string why = "no object";
            const auto event = entry.is_object() ? eventOf(entry.as_object(), why) : std::nullopt;
            if (event)
                out.events.push_back(*event);
            else
                skip("an event", why);
        }
    // tick() walks the events with a single index and stops at the first that is not due, so they
    // must be in time order. Times 5000, 0, 5000 become 0, 5000, 5000, and the stable sort keeps
    // the two equal ones in file order. A bomber and its own spell at the same time therefore work
    // only if the bomber is listed first.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const BuildingEvent& l, const BuildingEvent& r) { return l.at < r.at; });
    return out;
}

// Throws when the file cannot be opened, does not parse or has another root than an object. The
// NpcRules constructor does not catch this, so a broken file stops the rules from being built,
// whereas a broken entry is merely skipped.
json::object readObject(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the buildings layout " + file);
    std::stringstream content;
    content << in.rdbuf();
    boost::system::error_code ec;
    // The overload with an error code does not throw on bad syntax, so the error raised below can
    // name the file.
    json::value root = json::parse(content.str(), ec);
    if (ec || !root.is_object()) throw std::runtime_error(file + " is not a JSON object");
    return std::move(root.as_object());
}

// The pointer leads into `root` and is good only as long as that object lives. Null makes the
// constructor skip the table and leave its map empty.
const json::object* tableOf(const json::object& root, const char* name) {
    const json::value* rows = root.if_contains(name);
    return rows && rows->is_object() ? &rows->as_object() : nullptr;
}

std::shared_ptr<RoomVector3f> vector3(float x, float y, float z) {
    auto v = std::make_shared<RoomVector3f>();
    v->set_x(x);
    v->set_y(y);
    v->set_z(z);
    return v;
}

}  // namespace

// Copies what the rooms need from the game data into maps of its own; the parsed JSON is gone when
// the constructor ends. scene(), npc() and skill() hand out pointers into these maps, so the maps
// must not change while a room uses them.
NpcRules::NpcRules(const std::string& gameDataFile, const std::string& layoutFile) {
    const json::object root = readGameData(gameDataFile);
    if (const json::object* rows = tableOf(root, "building"))
        for (const auto& [key, value] : *rows) {
            if (!value.is_object()) continue;
            const json::object& o = value.as_object();
            // The values follow the order of NpcRow's fields: type, equips, healthpoint.
            npcs_[std::string(key)] = {static_cast<std::int32_t>(whole(o, "type")),
                                       texts(field(o, "equipno")),
                                       static_cast<std::int32_t>(whole(o, "healthpoint"))};
        }
    // Of each skill only the two times are kept that spell() adds to the moment of casting to find
    // when its hits fall due.
    if (const json::object* rows = tableOf(root, "skill"))
        for (const auto& [key, value] : *rows)
            if (value.is_object())
                skills_[std::string(key)] = {whole(value.as_object(), "casttime"),
                                             whole(value.as_object(), "duration")};
    if (const json::object* rows = tableOf(root, "pvenpc"))
        for (const auto& [key, value] : *rows) {
            const json::value* equips = value.is_object() ? field(value.as_object(), "equips") : nullptr;
            const json::value parts = unwrapRow(equips);
            if (!parts.is_object()) continue;
            // Each part lists [equipno, ...] entries; the tank wears the first of each at level 1.
            const auto first = [&](const char* part) {
                const json::value* list = parts.as_object().if_contains(part);
                const json::value entries = unwrapRow(list);
                // A missing part, an empty list or an entry that does not begin with a text gives
                // an empty name. From [["a", 1], ["b", 2]] it takes "a".
                if (!entries.is_array() || entries.as_array().empty()) return std::string();
                const json::value& entry = entries.as_array().front();
                return entry.is_array() && !entry.as_array().empty() && entry.as_array().front().is_string()
                           ? std::string(entry.as_array().front().as_string())
                           : std::string();
            };
            // The three numbers are the levels of chassis, turret and paint. The paint's starts at
            // 0 and becomes 1 only if there is a paint.
            TankBuild build{first("chassis"), first("turret"), first("paint"), 1, 1, 0};
            if (!build.paint.empty()) build.paintLv = 1;
            // Paint is optional, but a row without a chassis or a turret is not kept, and
            // pveTank() then answers empty for its id.
            if (!build.chassis.empty() && !build.turret.empty()) pveTanks_[std::string(key)] = build;
        }
    // Without a layout file the game data's tables are still loaded, but scene() answers null for
    // every id.
    if (layoutFile.empty()) return;
    for (const auto& [scene, value] : readObject(layoutFile))
        if (value.is_object()) scenes_[std::string(scene)] = sceneOf(std::string(scene), value.as_object());
}

// Null for a scene the layout does not have or whose value was no object.
const SceneBuildings* NpcRules::scene(const std::string& id) const {
    const auto it = scenes_.find(id);
    return it == scenes_.end() ? nullptr : &it->second;
}

const NpcRow* NpcRules::npc(const std::string& buildingno) const {
    const auto it = npcs_.find(buildingno);
    return it == npcs_.end() ? nullptr : &it->second;
}

const SkillRow* NpcRules::skill(const std::string& id) const {
    const auto it = skills_.find(id);
    return it == skills_.end() ? nullptr : &it->second;
}

// Returns a copy, unlike the lookups above, so the caller may change the build without touching
// the rules.
std::optional<TankBuild> NpcRules::pveTank(const std::string& id) const {
    const auto it = pveTanks_.find(id);
    return it == pveTanks_.end() ? std::nullopt : std::optional(it->second);
}

// The room gets its own copy of the props and of the events, which sceneOf has already put in time
// order. A building without an NPC row is logged by build() and the room starts without it.
RoomBuildings::RoomBuildings(const SceneBuildings& layout, const NpcRules& rules, const BattleRules& battle)
    : rules_(rules),
      battle_(battle),
      props_(layout.props.begin(), layout.props.end()),
      events_(layout.events) {
    for (const BuildingPlace& place : layout.buildings)
        if (auto b = build(place)) buildings_[place.id] = std::move(*b);
}

// Makes a fresh record at full health but does not put it into buildings_; the caller does. The
// constructor uses it as it comes, while bomber() replaces the pose and names a driver first.
std::optional<RoomBuildings::Building> RoomBuildings::build(const BuildingPlace& place) const {
    const NpcRow* row = rules_.npc(place.buildingno);
    if (!row) {
        logLine("building " + std::to_string(place.id) + " not built: no NPC row " + place.buildingno);
        return std::nullopt;
    }
    Building b;
    auto& r = b.record = std::make_shared<RoomBuilding>();
    r->set_id(place.id);
    r->set_buildingno(place.buildingno);
    r->set_x(place.x);
    r->set_y(place.y);
    r->set_z(place.z);
    r->set_angle(place.angle);
    // The layout's health wins when it is above 0: with 500 in the layout and 1200 in the row the
    // building gets 500, with 0 in the layout it gets 1200.
    const std::int32_t health = place.healthpoint > 0 ? place.healthpoint : row->healthpoint;
    r->set_healthpoint(static_cast<float>(health));
    r->set_curHealthpoint(health);
    r->set_buildingid(0);  // the room's own: no dummy of the level stands for it
    r->set_dx(0);
    r->set_dy(0);
    r->set_dz(0);
    // This stands for no driver. fire(), move() and hit() compare the field with the sender's id,
    // and sideOf() derives the side from it; bomber() puts a member's id here.
    r->set_controlby(0);
    r->set_maxbullet(place.maxbullet);
    r->set_fireKeepTime(place.fireKeepTime);
    // Only the first equipment counts as the weapon. Without one the name stays empty and spell()
    // refuses to cast for this building.
    b.equipno = row->equips.empty() ? std::string() : row->equips.front();
    return b;
}

// Hands out copies, so a message made from them does not change when the live records move or lose
// health.
std::vector<std::shared_ptr<RoomBuilding>> RoomBuildings::records() const {
    std::vector<std::shared_ptr<RoomBuilding>> out;
    for (const auto& [id, b] : buildings_) out.push_back(std::make_shared<RoomBuilding>(*b.record));
    return out;
}

// Health plays no part: strike() leaves a destroyed building in the map, so a room whose boss is
// down still answers true.
bool RoomBuildings::hasBoss() const {
    constexpr std::int32_t kBoss = 1;
    return std::any_of(buildings_.begin(), buildings_.end(), [&](const auto& entry) {
        const NpcRow* row = rules_.npc(entry.second.record->buildingno());
        return row && row->type == kBoss;
    });
}

// Empty means there is no such building, while 0 means it has no driver among the members. A
// bomber driven by a member of side 2 is of side 2. The side is looked up at each call and not
// stored with the building.
std::optional<std::int64_t> RoomBuildings::sideOf(const BattleRoom& room, std::int64_t id) const {
    const auto it = buildings_.find(id);
    if (it == buildings_.end()) return std::nullopt;
    const auto controller = room.members().find(it->second.record->controlby());
    return controller == room.members().end() ? 0 : controller->second.side;
}

// The weapon counts at level 1, whatever building carries it.
std::int32_t RoomBuildings::attackOf(const Building& b) const {
    return static_cast<std::int32_t>(battle_.equipValue(b.equipno, 1, "attack"));
}

// Runs what has come due and returns what the room must be told; tickBuildings does the sending.
// Events come before pending hits, so a spell whose cast time and duration add up to 0 strikes in
// the same tick it is cast.
RoomBuildings::Happened RoomBuildings::tick(BattleRoom& room, std::int64_t now) {
    Happened happened;
    // A negative start time means the battle has not really begun, and the event times count from
    // that start: begun at 10000, an event at 3000 is due at 13000.
    if (startedAt_ < 0) return happened;
    // A late tick catches up by running all events that are due, in order. The index moves on even
    // when bomber() or spell() declines, so an event gets one chance and is not tried again.
    for (; nextEvent_ < events_.size() && now >= startedAt_ + events_[nextEvent_].at; ++nextEvent_) {
        const BuildingEvent& event = events_[nextEvent_];
        if (event.kind == BuildingEvent::Bomber)
            bomber(room, event, happened);
        else
            spell(room, event, now, happened);
    }
    for (auto it = spellHits_.begin(); it != spellHits_.end();) {
        // Hits are stored in the order of casting and their delays differ by skill, so a hit that
        // is not due says nothing about those after it and the loop goes on.
        if (it->due > now) {
            ++it;
            continue;
        }
        // at() throws on an unknown id. It finds the caster because spell() stores hits only for a
        // building in the map and the methods here do not erase any. Code that removes buildings
        // would have to drop their pending hits too.
        const Building& caster = buildings_.at(it->caster);
        // The attacker is the building and not a tank, hence the null. Its side is read when the
        // hit lands, not when the spell was cast.
        const BattleRoom::Attacker by{nullptr, caster.record, sideOf(room, it->caster).value_or(0)};
        BattleRoom::HitReport report;
        report.bulletid = it->bulletid;
        report.equipno = caster.equipno;
        report.building = true;
        BattleRoom::HitOutcome outcome;
        // An empty set for each hit is enough, as a spell's bullet has a single target; hit() has
        // to keep its sets between calls.
        std::set<std::int64_t> charged;
        room.charge(it->target, by, attackOf(caster), report, charged, outcome, now);
        if (outcome.hit) happened.hits.push_back(outcome);
        it = spellHits_.erase(it);
    }
    return happened;
}

// Sends a bomber at a tank of the target side and gives it to a player of another side to drive.
// Without a target or a driver the event is logged and lost.
void RoomBuildings::bomber(BattleRoom& room, const BuildingEvent& event, Happened& happened) {
    const std::string name = "bomber " + std::to_string(event.bomber.id);
    if (buildings_.count(event.bomber.id)) {
        logLine(name + " not sent: its id is in the room already");
        return;
    }
    const BattleRoom::Member *target = nullptr, *driver = nullptr;
    // One pass fills both roles, each with the first member in the order of members() that fits.
    for (const auto& [id, m] : room.members()) {
        if (m.left) continue;
        // The target must be alive but may be a robot. For the driver health is not checked, so a
        // player whose tank is destroyed can still be chosen.
        if (!target && m.side == event.targetSide && m.tank->curHealthpoint() > 0) target = &m;
        // Only a player's client can drive it.
        if (!driver && m.side != event.targetSide && m.entered && !m.robot) driver = &m;
    }
    if (!target || !driver) {
        logLine(name + " not sent: no live tank of side " + std::to_string(event.targetSide) +
                " or no player of the other side");
        return;
    }
    auto b = build(event.bomber);
    if (!b) return;
    // It comes in from its driver's side of the target.
    float dx = driver->x - target->x, dz = driver->z - target->z;
    // The direction is taken on the ground plane, without y, since the height is set separately
    // below.
    const float length = std::sqrt(dx * dx + dz * dz);
    // With driver and target on the same spot there is no direction to scale and the division
    // would be by nearly 0, so the bomber comes in along the x axis.
    if (length < 1e-3f) {
        dx = 1;
        dz = 0;
    } else {
        dx /= length;
        dz /= length;
    }
    auto& r = *b->record;
    // For a target at x 100, z 50 and a driver at x 130, z 90 the offset is 30 and 40, the length
    // 50 and the direction 0.6 and 0.8. A distance of 200 puts the bomber at x 220, z 210, beyond
    // the driver on the same line.
    r.set_x(target->x + dx * event.distance);
    r.set_y(target->y + event.height);
    r.set_z(target->z + dz * event.distance);
    // The signs are turned because the bomber looks back at the target. The angle is 0 along +z
    // and grows towards +x: a direction of 0.6 and 0.8 gives -143.13 degrees, which the next step
    // brings into 0 to 360 as 216.87.
    const float heading = static_cast<float>(std::atan2(-dx, -dz) * 180.0 / std::numbers::pi);
    r.set_angle(heading < 0 ? heading + 360 : heading);
    // The driver's id makes fire(), move() and hit() accept this member for the bomber and gives
    // the bomber his side.
    r.set_controlby(driver->id);
    r.set_hitTargetTankGuid(target->id);
    auto added = std::make_shared<RoomAddBuildingBroadcast>();
    // The broadcast carries a copy, because the live record goes into buildings_ and changes with
    // the driver's moves.
    added->set_building(std::make_shared<RoomBuilding>(r));
    happened.added.push_back(added);
    logLine(name + " flies at tank " + std::to_string(target->id) + ", driven by " +
            std::to_string(driver->id));
    buildings_[event.bomber.id] = std::move(*b);
}

// Aims one bullet at each live tank of another side. The cast is announced at once, while the hits
// wait in spellHits_ until tick() finds them due.
void RoomBuildings::spell(BattleRoom& room, const BuildingEvent& event, std::int64_t now,
                          Happened& happened) {
    const std::string name = "spell " + event.skillid + " of " + std::to_string(event.caster);
    const auto caster = buildings_.find(event.caster);
    const SkillRow* skill = rules_.skill(event.skillid);
    // A boss at 0 health still stands and casts.
    if (caster == buildings_.end() || !skill || caster->second.equipno.empty()) {
        logLine(name + " not cast: no caster with equipment, or no skill row");
        return;
    }
    const RoomBuilding& from = *caster->second.record;
    // A caster without a driver is of side 0, so members of side 1 and of side 2 are both its
    // targets.
    const std::int64_t side = sideOf(room, event.caster).value_or(0);
    auto fired = std::make_shared<RoomFireBroadcast>();
    fired->set_guid(event.caster);
    fired->set_skillid(event.skillid);
    for (const auto& [id, m] : room.members()) {
        if (m.left || m.side == side || m.tank->curHealthpoint() <= 0) continue;
        auto bullet = std::make_shared<RoomBullet>();
        // The counter belongs to the room's buildings as a whole and rises with each bullet, so
        // two casts of the same caster do not share a shot id.
        bullet->set_id(ShotId::make(event.caster, ++shotCounter_, caster->second.equipno));
        bullet->set_targetid(id);
        bullet->set_equipno(caster->second.equipno);
        const float dx = m.x - from.x(), dy = m.y - from.y(), dz = m.z - from.z();
        // The lower bound avoids a division by 0 when a tank stands exactly at the caster; the
        // direction is then all zeros.
        const float length = std::max(1e-3f, std::sqrt(dx * dx + dy * dy + dz * dz));
        bullet->set_direction(vector3(dx / length, dy / length, dz / length));
        fired->bullets().push_back(bullet);
        // The spell strikes once it is cast and has run its course.
        spellHits_.push_back({now + skill->casttime + skill->duration, event.caster, id, bullet->id()});
    }
    // The cast is announced even if no tank was left to aim at; its bullet list is then empty.
    happened.spells.push_back(fired);
    logLine(name + " cast at " + std::to_string(fired->bullets().size()) + " tanks");
}

// An empty volley without a weapon claims a prop, anything else is a shot of a building the sender
// drives. All checks come before the first change of state, so a refused volley leaves the
// counters and the known shots as they were.
RoomBuildings::FireOutcome RoomBuildings::fire(BattleRoom& room, const BattleRoom::Member& sender,
                                               const RoomBuildingFireRequest& request) {
    FireOutcome outcome;
    const std::int64_t id = request.fireid();
    const std::string equipno = text(request.equipno());
    // Returns a copy of the outcome, so `killed` or `fired` must be filled before this is called.
    const auto done = [&](FireOutcome::Kind kind, std::string why) {
        outcome.kind = kind;
        outcome.why = std::move(why);
        return outcome;
    };
    if (request.bullets().empty()) {
        // A prop of the level that a member's tank or shot destroyed: each is claimed once.
        if (!equipno.empty())
            return done(FireOutcome::Logged, "an empty volley of building " + std::to_string(id));
        // Only the props the layout lists for the scene can be claimed, so a made-up id brings no
        // broadcast.
        if (!props_.count(id))
            return done(FireOutcome::Logged, "prop " + std::to_string(id) + " is no destructible here");
        // The insert is the check and the record in one: the first claim goes in and passes, a
        // later one for the same id finds it there.
        if (!claimed_.insert(id).second)
            return done(FireOutcome::Logged, "prop " + std::to_string(id) + " claimed already");
        outcome.killed = std::make_shared<RoomKilledBroadcast>();
        auto kill = std::make_shared<RoomKilledBroadcast::KilledParam>();
        auto prop = std::make_shared<RoomBuilding>();
        // The kill names the prop by its id alone and carries no killer.
        prop->set_id(id);
        kill->set_killedbuilding(prop);
        outcome.killed->killeds().push_back(kill);
        return done(FireOutcome::Prop, {});
    }
    const auto it = buildings_.find(id);
    if (it == buildings_.end() || it->second.record->controlby() != sender.id)
        return done(FireOutcome::Refused,
                    "a fire of building " + std::to_string(id) + ", which the sender does not drive");
    Building& b = it->second;
    // A destroyed building keeps its place in the map and its driver, so the check above does not
    // stop it from firing.
    if (b.record->curHealthpoint() <= 0) return done(FireOutcome::Refused, "a fire of a destroyed building");
    if (equipno != b.equipno)
        return done(FireOutcome::Refused,
                    "a fire with weapon '" + equipno + "' where the building has " + b.equipno);
    // The limit counts volleys and not bullets: with a maxbullet of 3 the fourth request is
    // refused, however many shots each held.
    if (b.record->maxbullet() > 0 && b.fires >= b.record->maxbullet())
        return done(FireOutcome::Refused,
                    "a fire past the building's " + std::to_string(b.record->maxbullet()));
    if (std::string why = room.volleyFault(request.bullets(), id, equipno, 1); !why.empty())
        return done(FireOutcome::Refused, std::move(why));
    ++b.fires;
    // hit() accepts only shots noted here. If a bullet id is there already, try_emplace leaves the
    // old entry alone.
    for (const auto& bullet : request.bullets()) shots_.try_emplace(bullet->id(), id);
    outcome.fired = std::make_shared<RoomFireBroadcast>();
    outcome.fired->bullets() = request.bullets();
    outcome.fired->set_guid(id);
    return done(FireOutcome::Kept, {});
}

// Returns a record with the id and the new pose for the broadcast, or null after logging why the
// move was refused.
std::shared_ptr<RoomBuilding> RoomBuildings::move(const BattleRoom::Member& sender,
                                                  const RoomBuildingMoveRequest& request) {
    const std::int64_t id = request.buildingid();
    const auto it = buildings_.find(id);
    if (it == buildings_.end() || it->second.record->controlby() != sender.id ||
        it->second.record->curHealthpoint() <= 0) {
        logLine("move of building " + std::to_string(id) + " refused: not a live building driven by " +
                std::to_string(sender.id));
        return nullptr;
    }
    RoomBuilding& r = *it->second.record;
    // A coordinate the request leaves out keeps its last value: a request with only x 12 for a
    // building at 10, 0, 5 moves it to 12, 0, 5 with the same angle.
    const float x = request.xSpecified() ? request.x() : r.x(),
                y = request.ySpecified() ? request.y() : r.y(),
                z = request.zSpecified() ? request.z() : r.z(),
                angle = request.angleSpecified() ? request.angle() : r.angle();
    // One NaN or infinity among the four makes the sum not finite, so a single test covers them
    // all. It runs before the setters, so a refused move does not leave a half-changed pose.
    if (!std::isfinite(x + y + z + angle)) {
        logLine("move of building " + std::to_string(id) + " refused: not a finite pose");
        return nullptr;
    }
    r.set_x(x);
    r.set_y(y);
    r.set_z(z);
    r.set_angle(angle);
    // The update holds no health on purpose of this method: it is built anew instead of copied
    // from the live record, which also carries the driver and the limits.
    auto moved = std::make_shared<RoomBuilding>();
    moved->set_id(id);
    moved->set_x(x);
    moved->set_y(y);
    moved->set_z(z);
    moved->set_angle(angle);
    return moved;
}

// Charges the targets of a shot that the building's driver reports. On a refusal the outcome holds
// only the reason in `why`.
BattleRoom::HitOutcome RoomBuildings::hit(BattleRoom& room, const BattleRoom::Member& sender,
                                          const BattleRoom::HitReport& report, std::int64_t now) {
    BattleRoom::HitOutcome outcome;
    // The shooter is read out of the bullet id, which comes from the report, so the id must also
    // be found in shots_ under the same building before it counts.
    const std::int64_t id = ShotId::shooterOf(report.bulletid);
    const auto it = buildings_.find(id);
    // Health is not asked for here: a shot fired before the building was destroyed can still be
    // charged.
    if (it == buildings_.end() || it->second.record->controlby() != sender.id) {
        outcome.why = "shot " + report.bulletid + " of a building the sender does not drive";
        return outcome;
    }
    const auto shot = shots_.find(report.bulletid);
    if (shot == shots_.end() || shot->second != id) {
        outcome.why = "shot " + report.bulletid + ", never fired";
        return outcome;
    }
    const BattleRoom::Attacker by{nullptr, it->second.record, sideOf(room, id).value_or(0)};
    // Works on a copy of the report with the building's own weapon put in, so whatever weapon the
    // sender named has no effect on the charge.
    BattleRoom::HitReport charged = report;
    charged.equipno = it->second.equipno;
    // The set belongs to the shot and outlives this call. It is empty at the first report, and
    // later reports of the same shot hand charge() the same set again.
    auto& done = charged_[report.bulletid];
    for (const std::int64_t target : report.targets)
        room.charge(target, by, attackOf(it->second), charged, done, outcome, now);
    return outcome;
}

// Takes the blow off a building and adds the result to `outcome`, which may already hold other
// targets of the same shot. False means nothing was changed.
bool RoomBuildings::strike(const BattleRoom& room, std::int64_t id, const BattleRoom::Attacker& by,
                           std::int32_t attack, const BattleRoom::HitReport& report,
                           BattleRoom::HitOutcome& outcome) {
    // A building at 0 health takes no further blows, so its destruction is announced once. Equal
    // sides do not harm each other, which also keeps buildings without a driver, all of side 0,
    // from striking one another.
    const auto it = buildings_.find(id);
    if (it == buildings_.end() || it->second.record->curHealthpoint() <= 0 || sideOf(room, id) == by.side)
        return false;
    RoomBuilding& r = *it->second.record;
    // Health stops at 0: a blow of 50 on 30 health leaves 0, while the outcome is still given the
    // full 50 as the attack.
    const std::int32_t health = std::max(0, r.curHealthpoint() - attack);
    r.set_curHealthpoint(health);
    outcome.add(report, id, attack, health);
    // The clients learn a building's health only from its update.
    if (!outcome.buildings) outcome.buildings = std::make_shared<RoomBuildingUpdateBroadcast>();
    // The update carries only the id and the health. Two buildings struck within one outcome
    // become two entries of a single broadcast.
    auto update = std::make_shared<RoomBuilding>();
    update->set_id(id);
    update->set_curHealthpoint(health);
    outcome.buildings->building().push_back(update);
    if (health > 0) return true;
    logLine("building " + std::to_string(id) + " destroyed");
    if (!outcome.killed) outcome.killed = std::make_shared<RoomKilledBroadcast>();
    // The killer is the tank's user or else the building, so an attacker without a tank must have
    // its building set.
    auto kill = std::make_shared<RoomKilledBroadcast::KilledParam>();
    if (by.tank)
        kill->set_killer(std::make_shared<RoomUser>(*by.tank->user));
    else
        kill->set_buildingkiller(std::make_shared<RoomBuilding>(*by.building));
    // Copied after the new health was set, so the record in the kill shows 0.
    kill->set_killedbuilding(std::make_shared<RoomBuilding>(r));
    kill->set_equipno(report.equipno);
    outcome.killed->killeds().push_back(kill);
    return true;
}

namespace {

// Why a room takes no building's volley or move from its members yet.
const char* driveRefusal(const BattleRoom& room) {
    // Meant to be asked only after the handlers' check has failed: with buildings present it takes
    // for granted that held() stopped the member, and merely tells the two reasons for that apart.
    return !room.buildings  ? "the room has no buildings"
           : room.started() ? "in the start hold"
                            : "before the real start";
}

}  // namespace

void RoomServer::buildingFire(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomBuildingFireRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    // The test for buildings must come first, both for the log's reason and because fire() is
    // called through that pointer.
    if (!who->room->buildings || who->room->held(*who->member, now_())) {
        logLine("building fire of " + std::to_string(who->account) + " refused: " + driveRefusal(*who->room));
        return;
    }
    const auto outcome = who->room->buildings->fire(*who->room, *who->member, *request);
    // Kept and Prop are told to the room, Logged stays in the server's log, and Refused goes to
    // refuse() with its reason.
    switch (outcome.kind) {
        case RoomBuildings::FireOutcome::Kept:
            logLine("building " + std::to_string(request->fireid()) + " fires " + text(request->equipno()) +
                    " (" + std::to_string(request->bullets().size()) + " shots) driven by " +
                    std::to_string(who->account));
            sendToRoom(server, *who->room, Commands::MSG_ROOM_FIRE, bytes(*outcome.fired));
            break;
        case RoomBuildings::FireOutcome::Prop:
            logLine("prop " + std::to_string(request->fireid()) + " destroyed by " +
                    std::to_string(who->account));
            sendToRoom(server, *who->room, Commands::MSG_ROOM_KILLED, bytes(*outcome.killed), who->account);
            break;
        case RoomBuildings::FireOutcome::Logged:
            logLine("building fire of " + std::to_string(who->account) + " refused: " + outcome.why);
            break;
        case RoomBuildings::FireOutcome::Refused:
            refuse(server, session, *who, outcome.why);
            break;
    }
}

// Passes the same gate as a fire: the sender must be bound to a room that has buildings and must
// not be held.
void RoomServer::buildingMove(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomBuildingMoveRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    if (!who->room->buildings || who->room->held(*who->member, now_())) {
        logLine("building move of " + std::to_string(who->account) + " refused: " + driveRefusal(*who->room));
        return;
    }
    const auto moved = who->room->buildings->move(*who->member, *request);
    // move() has already logged the reason, so nothing more is said here.
    if (!moved) return;
    RoomBuildingUpdateBroadcast update;
    update.building().push_back(moved);
    sendToRoom(server, *who->room, Commands::MSG_ROOM_BOSS_UPDATE_BROADCAST, bytes(update), who->account);
}

// The room must have buildings, as the pointer is used without a test. Additions go out before
// spells and spells before hits, so a bomber that arrives and casts in one tick is announced
// before its shots, and the shots before what they struck.
void RoomServer::tickBuildings(DevServer& server, BattleRoom& room, std::int64_t now) {
    const auto happened = room.buildings->tick(room, now);
    for (const auto& added : happened.added)
        sendToRoom(server, room, Commands::MSG_ROOM_ADDBUILDING_BROADCAST, bytes(*added));
    for (const auto& spell : happened.spells)
        sendToRoom(server, room, Commands::MSG_ROOM_FIRE, bytes(*spell));
    for (const auto& hit : happened.hits) sendHit(server, room, hit);
}

}  // namespace devserver

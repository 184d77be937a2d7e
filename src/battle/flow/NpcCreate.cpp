/*
 * Turns equipment into room tank records: each part is an item number with a level and star, and
 * the numbers the tank fights with are read from the equipment table. Both tankCreate forms end in
 * tankSetEquip, which writes the equipment fields first, then the magazine from the turret number
 * now in the record, and last the engine states. A record that is passed in is changed in place
 * and returned, and a new one is made only for null. Missing rows, lists or entries never stop the
 * build; the value they would have given counts as 0.
 */
#include "battle/flow/NpcCreate.h"

#include <boost/json.hpp>

#include <map>

#include "core/ClientConfig.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataPveNpc.h"
#include "data/EquipInfo.h"
#include "engine/Debug.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "services/inventory/EquipCaster.h"

namespace game {
namespace {

using ListField = JsonValuePtr EquipInfo::*;

// Ties each property key to the EquipInfo member that holds its list per level, so one lookup
// serves every property. A key that is not listed here gives no value in equipListValue. The
// transparent comparison lets that method search with its C string directly.
const std::map<std::string, ListField, std::less<>>& listFields() {
    static const std::map<std::string, ListField, std::less<>> fields{
        {"oncebullet", &EquipInfo::oncebullet},
        {"initbullet", &EquipInfo::initbullet},
        {ClientConfig::TNK_PPT_ATK, &EquipInfo::attack},
        {"ui_property_arm", &EquipInfo::armor},
        {"ui_property_firerate", &EquipInfo::fireinterval},
        {"ui_property_range", &EquipInfo::firerange},
        {"ui_property_hp", &EquipInfo::healthpoint},
        {"ui_property_reloadclip", &EquipInfo::reloadclip},
        {"ui_property_maxspeed", &EquipInfo::speed},
        {"ui_property_turretrotation", &EquipInfo::turretrotation},
        {"ui_property_chassisrotation", &EquipInfo::chassisrotation},
    };
    return fields;
}

// Null when the equipment table is not there, the number is empty or no row has it, so callers
// test a single result.
std::shared_ptr<EquipInfo> equipRow(const std::string& equipno) {
    const auto equips = DataAccessor::instance().eqpGetData();
    return equips && !equipno.empty() ? equips->eqpGetEquip(equipno) : nullptr;
}

}  // namespace

// An unknown item number still gives a record with number, level and star, only without parts.
std::shared_ptr<protocol::Equip> NpcCreate::makeEquip(const SimpleEquipInfo& info) {
    auto e = std::make_shared<protocol::Equip>();
    e->set_equipno(info.itemno);
    e->set_lv(info.lv);
    e->set_star(info.star);
    e->set_used(1);
    if (const auto row = equipRow(info.itemno); row && row->parts && row->parts->is_array()) {
        for (const auto& part : row->parts->as_array()) {
            auto p = std::make_shared<protocol::EquipPart>();
            p->set_id(HelperConversions::hlpTextForm(part));
            p->set_lv(info.lv);
            e->part().push_back(p);
        }
    }
    return e;
}

namespace {

// Reads only the first entry listed for the kind, an array of item number, level and star in that
// order. A shorter array leaves the rest at their defaults: two elements give number and level,
// with star 0. An empty list or an entry that is not an array gives a blank item without a
// warning.
NpcCreate::SimpleEquipInfo rowEquip(const PveNpcInfo& row, std::string_view kind) {
    NpcCreate::SimpleEquipInfo info;
    if (!row.equips.contains(kind)) {
        // A row of another kind (or one without that part) builds a tank without it.
        engine::Debug::LogWarning("PvE enemy '" + row.npcId + "' names no " + std::string(kind) +
                                  "; the tank goes without one");
        return info;
    }
    const auto& list = row.getEquips(kind);
    if (list.empty() || !list[0] || !list[0]->is_array()) return info;
    const auto& triple = list[0]->as_array();
    if (triple.size() > 0) info.itemno = HelperConversions::hlpTextForm(triple[0]);
    if (triple.size() > 1) info.lv = HelperConversions::hlpObjectToInt(triple[1]);
    if (triple.size() > 2) info.star = HelperConversions::hlpObjectToInt(triple[2]);
    return info;
}

// A null record or one without a number becomes an empty string, for which equipRow finds no row.
std::string equipnoOf(const protocol::Equip* e) {
    return e && e->equipno() ? *e->equipno() : std::string();
}

}  // namespace

std::optional<float> NpcCreate::equipListValue(const std::string& equipno, const char* list,
                                               std::int32_t lv) {
    const auto row = equipRow(equipno);
    const auto field = listFields().find(list);
    // Levels count from 1. Level 0 has to be refused here: it would pass the size test below and
    // then index with -1 turned into a huge unsigned number.
    if (!row || field == listFields().end() || lv < 1) return std::nullopt;
    const JsonValuePtr& values = (*row).*(field->second);
    // Level 3 needs at least three elements and reads the one at index 2.
    if (!values || !values->is_array() || values->as_array().size() < static_cast<std::size_t>(lv))
        return std::nullopt;
    return HelperConversions::hlpObjectToFloat(values->as_array()[static_cast<std::size_t>(lv - 1)]);
}

// Adds the two rows' values, a missing one counting as 0: a chassis with 300 and a turret with 50
// give 350, the turret alone 50. Paint adds nothing.
float NpcCreate::getPropertyValue(const std::string& key, const protocol::Equip* chassis,
                                  const protocol::Equip* turret, const protocol::Equip*) {
    // The levels of the records are not used: every tank fights with level-1 values.
    return equipListValue(equipnoOf(chassis), key.c_str(), 1).value_or(0.0f) +
           equipListValue(equipnoOf(turret), key.c_str(), 1).value_or(0.0f);
}

// Replaces the whole engine object, so states set earlier on a reused record are lost and all
// listed parts start again at 100.
void NpcCreate::tankEngineInit(Tank& rmTank) {
    if (!rmTank) rmTank = std::make_shared<protocol::RoomTank>();
    auto engine = std::make_shared<protocol::RoomTankEngine>();
    for (const char* id : {"track", "bullet", "fuel", "tower", "gun", "power"}) {
        auto state = std::make_shared<protocol::RoomTankEngine::TankEngineState>();
        state->set_id(std::string(id));
        state->set_state(100);
        state->set_endtime(-1);
        engine->engineState().push_back(state);
    }
    rmTank->set_tankengine(engine);
}

// The list must be in the order chassis, turret, paint. A null or shorter list skips the block, so
// the old equipment and combat values stay, while magazine, view and engine are set in either
// case.
void NpcCreate::tankSetEquip(const Equips* equips, Tank& rmTank) {
    if (!rmTank) rmTank = std::make_shared<protocol::RoomTank>();
    if (equips && equips->size() >= 3) {
        const protocol::Equip* chassis = (*equips)[0].get();
        const protocol::Equip* turret = (*equips)[1].get();
        const protocol::Equip* paint = (*equips)[2].get();
        rmTank->set_chassisEquipno(equipnoOf(chassis));
        rmTank->set_chassisLv(chassis ? chassis->lv() : 0);
        rmTank->set_turretEquipno(equipnoOf(turret));
        rmTank->set_turretLv(turret ? turret->lv() : 0);
        rmTank->set_paintEquipno(equipnoOf(paint));
        rmTank->set_paintLv(paint ? paint->lv() : 0);
        const auto value = [&](const char* key) { return getPropertyValue(key, chassis, turret, paint); };
        rmTank->set_armor(value("ui_property_arm"));
        rmTank->set_attack(value(ClientConfig::TNK_PPT_ATK));
        // The tables give the interval in milliseconds; the record, as the room server's, in seconds.
        rmTank->set_fireinterval(value("ui_property_firerate") / 1000.0f);
        rmTank->set_firerange(value("ui_property_range"));
        // Cut to a whole number once and used for both fields, so the tank starts with current
        // health equal to its full health: 1250.7 gives 1250 in both.
        const auto hp = static_cast<std::int32_t>(value("ui_property_hp"));
        rmTank->set_healthpoint(static_cast<float>(hp));
        rmTank->set_curHealthpoint(hp);
        rmTank->set_reloadclip(value("ui_property_reloadclip"));
        rmTank->set_speed(value("ui_property_maxspeed"));
        rmTank->set_turretrotation(value("ui_property_turretrotation"));
        rmTank->set_chassisrotation(value("ui_property_chassisrotation"));
    }
    // A tank without a turret row has an empty magazine.
    rmTank->set_bullet(
        static_cast<std::int32_t>(equipListValue(rmTank->turretEquipno(), "initbullet", 1).value_or(0.0f)));
    rmTank->set_view(1000);
    tankEngineInit(rmTank);
}

// The row's items go through the other overload, so its check for the player's id holds here too:
// with that id, garage equipment comes before the row's.
NpcCreate::Tank NpcCreate::tankCreate(std::int64_t uId, const PveNpcInfo* npcInfo, Tank rmTank) {
    if (npcInfo)
        return tankCreate(uId, rowEquip(*npcInfo, "chassis"), rowEquip(*npcInfo, "turret"),
                          rowEquip(*npcInfo, "paint"), std::move(rmTank));
    if (!rmTank) rmTank = std::make_shared<protocol::RoomTank>();
    rmTank->set_id(uId);
    tankSetEquip(nullptr, rmTank);
    return rmTank;
}

NpcCreate::Tank NpcCreate::tankCreate(std::int64_t uId, const SimpleEquipInfo& chassis,
                                      const SimpleEquipInfo& turret, const SimpleEquipInfo& paint,
                                      Tank rmTank) {
    if (!rmTank) rmTank = std::make_shared<protocol::RoomTank>();
    const Player* player = Player::current();
    const bool isPlayer = player && player->user && player->user->id() == uId;
    // Stays empty for any other id, and then all three parts come from the arguments.
    const auto own = isPlayer ? EquipCaster::eqcGetCurTankEquips(true) : std::nullopt;
    // The player's worn parts, each one the player lacks taken from the given items.
    Equips equips;
    const SimpleEquipInfo* given[] = {&chassis, &turret, &paint};
    // Decided slot by slot: if the garage list has a chassis and a turret but no third entry, the
    // paint is made from the given item. The list always ends up with three records, as
    // tankSetEquip needs.
    for (std::size_t i = 0; i < 3; ++i)
        equips.push_back(own && i < own->size() && (*own)[i] ? (*own)[i] : makeEquip(*given[i]));
    rmTank->set_id(uId);
    tankSetEquip(&equips, rmTank);
    return rmTank;
}

}  // namespace game

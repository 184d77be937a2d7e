#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::protocol {
class RoomTank;
class Equip;
}  // namespace game::protocol

namespace game {

struct PveNpcInfo;

// Builds the room tank records of computer tanks (and of the player in local rooms) from the PvE
// enemy table or from explicit equipment, with their combat values and engine states.
class NpcCreate {
public:
    struct SimpleEquipInfo {
        std::string itemno;
        std::int32_t lv = 0;
        std::int32_t star = 0;
    };
    using Tank = std::shared_ptr<protocol::RoomTank>;
    using Equips = std::vector<std::shared_ptr<protocol::Equip>>;

    // With a row: the row's chassis, turret and paint. Without one: `rmTank` (or a new tank) keeps its
    // equipment and gets the id, its magazine, view and engine refreshed.
    static Tank tankCreate(std::int64_t uId, const PveNpcInfo* npcInfo, Tank rmTank);
    // For the local player's id the player's current garage equipment is used instead.
    static Tank tankCreate(std::int64_t uId, const SimpleEquipInfo& chassis, const SimpleEquipInfo& turret,
                           const SimpleEquipInfo& paint, Tank rmTank);
    // Equipment numbers, levels and combat values from chassis, turret and paint (none: the values
    // stay); then the magazine, view and engine.
    static void tankSetEquip(const Equips* equips, Tank& rmTank);
    static void tankEngineInit(Tank& rmTank);
    // An equipment record with one part of the record's level per part of its row.
    static std::shared_ptr<protocol::Equip> makeEquip(const SimpleEquipInfo& info);
    // The chassis's and the turret's property at equipment level 1.
    static float getPropertyValue(const std::string& key, const protocol::Equip* chassis,
                                  const protocol::Equip* turret, const protocol::Equip* paint);
    // An equipment row's list value for a level (element lv - 1); none when the row or entry is missing.
    static std::optional<float> equipListValue(const std::string& equipno, const char* list, std::int32_t lv);
};

}  // namespace game

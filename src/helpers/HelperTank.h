#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <memory>

namespace game::protocol {
class Accessory;
class Equip;
}  // namespace game::protocol

namespace game {

struct EquipInfo;
struct EquipPartInfo;

// The core's entry points to the scripts' tank property formulas, and the rules that pair a chassis
// with its turret and add an equipment's parts to its value.
struct HelperTank {
    static float hlpGetTankProperty(const std::string& propertyKey, const EquipInfo& equip,
                                    std::int32_t equipLv);
    static float hlpGetTankProperty(const std::string& propertyKey, const EquipPartInfo& equipPart,
                                    std::int32_t equipLv);
    static std::vector<std::string> hlpGetUseEquipPart(const std::string& equipno);
    static std::string hlpGetUseCoatingByEquipNo(const std::string& equipno);
    static float hlpGetTankPropertyMax(const std::string& propertyKey);
    static std::string hlpGetTankPropertyUnit(const std::string& propertyKey);
    static std::string hlpGetTankPropertyName(const std::string& propertyKey);
    static float GetTankBaseData(const std::string& EquipNo, const std::string& propertykey);
    static float GetCoatingOnEquipLvupOverCount(const std::string& equipno, const std::string& coatingno,
                                                const std::string& propertykey);
    static float GetEquipLvupOverCount(const std::string& equipno, const std::string& propertykey);
    static float GetAccessoryDataCount(const std::string& equipno,
                                       const std::vector<std::shared_ptr<protocol::Accessory>>& accessorys,
                                       const std::string& propertykey);
    static std::vector<std::string> GetPropertyKeys(const std::string& type_);
    // The scripts' attack rating rounded down.
    static std::int64_t hlpGetTankAttackCount(const std::string& equipno);

    // The property of an equipment at level 1 with its used parts at level 1; KeyNotFoundError for a
    // number without a row.
    static float hlpGetTankPropertyDefault(const std::string& propertyKey, const std::string& equipno);
    // The property of an owned piece at its levels.
    static float hlpGetTankPropertyDefault(const std::string& propertyKey, const protocol::Equip& equip);
    // A property value rescaled for display against the tank being tried on; unchanged while that tank
    // has no chassis or turret row.
    static float GetReSetPropertyCount(const std::string& propertykey, float count);
    // [chassis, turret] of a tank number, or of the current tank for any other number.
    static std::array<std::string, 2> GetEquipNoByOrder(const std::optional<std::string>& equipno);
    static void hlpGetTankUpDownPart(const std::string& equipno, std::optional<std::string>& equipturret,
                                     std::optional<std::string>& equipchassis);
    static std::vector<std::string> hlpGetLvupedEquip(std::int32_t abovelv);
    static bool isequiplvuped() { return !hlpGetLvupedEquip(4).empty(); }
};

}  // namespace game

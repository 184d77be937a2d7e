#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/garage/GaragePropertyLineData.h"

namespace game::protocol {
class Equip;
class EquipPart;
}  // namespace game::protocol

namespace game {

class ItemPanel;

// The tank properties one part changes: per key the tank's value now, after the part's next level, the
// change, and with every part at its cap; the coating's share is added to each.
class PartPropertyComparison {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/LvUpTankProperty";

    std::array<std::string, 2> refreshequips;   // [chassis number, turret number]
    std::shared_ptr<protocol::Equip> curEquip;  // the equipment of the shown part
    std::optional<std::string> coatingno;       // the coating whose share counts; none: no coating
    std::vector<std::string> propertyMaps;

    // The keys a part number changes, by its equipment's kind and the part's index.
    static std::vector<std::string> keysOfPart(const std::string& partno);
    void EquipPartproperty(const std::string& partno) { propertyMaps = keysOfPart(partno); }
    // The shown tank's total of `key` at the current levels, or at the lowest or highest ones.
    float getUseEquipProperty(const std::string& key) const;
    float getUseEquipMinMaxProperty(const std::string& key, bool isMaxLv) const;
    // The rows of a part: the property rows in key order, then its buff's row.
    std::vector<GaragePropertyLineData> rows(const protocol::EquipPart& part);
    // Fills `panel` with the rows of the part.
    void refreshPropertys(ItemPanel* panel, const std::shared_ptr<protocol::EquipPart>& part);

private:
    float total(const std::string& key, int level) const;
};

}  // namespace game

#pragma once
#include <string>

namespace game {

class JsonRow;

// One row of the "equip" table: the fields that the equipment table indexes by.
struct EquipInfo {
    explicit EquipInfo(const JsonRow& row);

    std::string id;       // equipment number
    std::string tank_no;  // the tank a coating belongs to; empty for none
};

}  // namespace game

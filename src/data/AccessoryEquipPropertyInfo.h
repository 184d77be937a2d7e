#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTypes.h"

namespace game {

class JsonRow;

// Row of the equipment-property table; stored and returned as read.
struct AccessoryEquipPropertyInfo {
    explicit AccessoryEquipPropertyInfo(const JsonRow& row);

    std::string id;  // not trimmed
    std::int32_t maxlv;
    std::vector<std::vector<std::string>> property;  // inner lists without elements are left out
    std::string desp;

    std::vector<NamedInts> getListDic(std::string_view jsData) const { return game::getListDic(jsData); }
};

}  // namespace game

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"

namespace game {

class JsonRow;

// One row of the "driver" table: the fields that the driver table reads.
struct DriverInfo {
    explicit DriverInfo(const JsonRow& row);

    std::string driverIcon;
    std::string driverHead;
    std::optional<std::vector<std::string>> driverSkillKey;  // buff ids; none for an empty text
    JsonValuePtr driverLvcost;  // JSON array: one object per level (cost kind -> amount); null for none
};

}  // namespace game

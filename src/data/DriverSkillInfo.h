#pragma once
#include <string>

#include "data/JsonDataObjBase.h"

namespace game {

class JsonRow;

// One row of the "driverskill" table: the fields that the driver-skill table reads.
struct DriverSkillInfo {
    explicit DriverSkillInfo(const JsonRow& row);

    std::string driverskillIcon;
    JsonValuePtr driverskillneeds;  // JSON array: one object per level; null for none
};

}  // namespace game

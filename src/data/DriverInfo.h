#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"

namespace game {

class JsonRow;

// One row of the "driver" table: a tank driver with its training steps and skills.
struct DriverInfo {
    explicit DriverInfo(const JsonRow& row);

    std::string driverId;  // not trimmed
    std::string driverName, driverDesc, driverIcon, driverHead;
    std::string driverAge, driverBlood;  // shown verbatim
    std::string driverLevel, driverInfo;
    std::optional<std::vector<std::string>> driverSkillKey;  // buff ids; none for an empty text
    JsonValuePtr driverLvtime;                               // seconds per training step; null for none
    JsonValuePtr driverLvcost;  // JSON array: one object per step (currency -> amount); null for none
    std::string driverType;     // not trimmed
};

}  // namespace game

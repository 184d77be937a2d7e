#pragma once
#include <cstdint>
#include <string>

#include "data/JsonDataObjBase.h"

namespace game {

class JsonRow;

// One row of the "driverskill" table: a skill that drivers learn.
struct DriverSkillInfo {
    explicit DriverSkillInfo(const JsonRow& row);

    std::string driverskillId;  // not trimmed
    std::string driverskillIcon;
    std::int32_t driverskillType;
    std::string driverskillName, driverskillDesp, driverskillassets;
    std::int32_t driverskillstarlimit, driverskilladd;
    std::string driverskilleffect;
    std::string driverskillmode;  // "P": amount / 10 with two decimals; "Z": as it is
    std::int32_t driverskillvalue;
    JsonValuePtr driverskillneeds;  // JSON array: one object per level; null for none
    std::string driverskilllvadd;   // formula of the amount added at level "LV"
    std::int64_t driverskillspace;
};

}  // namespace game

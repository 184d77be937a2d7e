#include "data/DriverSkillInfo.h"

#include "data/JsonRow.h"

namespace game {

DriverSkillInfo::DriverSkillInfo(const JsonRow& row)
    : driverskillIcon(row.text("icon")), driverskillneeds(row.jsonList("needs")) {}

}  // namespace game

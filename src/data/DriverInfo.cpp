#include "data/DriverInfo.h"

#include "data/JsonRow.h"

namespace game {

DriverInfo::DriverInfo(const JsonRow& row)
    : driverIcon(row.text("icon")),
      driverHead(row.text("head")),
      driverSkillKey(row.optionalTextList("skill")),
      driverLvcost(row.jsonList("lvcost")) {}

}  // namespace game

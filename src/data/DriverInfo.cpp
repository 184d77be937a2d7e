/*
 * Fills a driver record from one table row, one key per field; the JsonRow reader chosen for each
 * key decides how its text is taken: raw, as text or as a list.
 */
#include "data/DriverInfo.h"

#include "data/JsonRow.h"

namespace game {

DriverInfo::DriverInfo(const JsonRow& row)
    : driverId(row.rawText("id")),
      driverName(row.text("name")),
      driverDesc(row.text("desp")),
      driverIcon(row.text("icon")),
      driverHead(row.text("head")),
      driverAge(row.text("age")),
      driverBlood(row.text("blood")),
      driverLevel(row.text("level")),
      driverInfo(row.text("info")),
      driverSkillKey(row.optionalTextList("skill")),
      driverLvtime(row.jsonList("lvtime")),
      driverLvcost(row.jsonList("lvcost")),
      driverType(row.rawText("type")) {}

}  // namespace game

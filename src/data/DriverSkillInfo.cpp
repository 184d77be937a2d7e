/*
 * Fills a driver skill record from one table row, one key per field. The reader chosen for each
 * key has to suit the field's declared type, so a field changed in the header needs its reader
 * changed here too.
 */
#include "data/DriverSkillInfo.h"

#include "data/JsonRow.h"

namespace game {

DriverSkillInfo::DriverSkillInfo(const JsonRow& row)
    : driverskillId(row.rawText("id")),
      driverskillIcon(row.text("icon")),
      driverskillType(row.lenientInt("type")),
      driverskillName(row.text("name")),
      driverskillDesp(row.text("desp")),
      driverskillassets(row.text("assets")),
      driverskillstarlimit(row.lenientInt("starlimit")),
      driverskilladd(row.lenientInt("add")),
      driverskilleffect(row.text("effect")),
      driverskillmode(row.text("mode")),
      driverskillvalue(row.lenientInt("value")),
      driverskillneeds(row.jsonList("needs")),
      driverskilllvadd(row.text("lvadd")),
      driverskillspace(row.lenientLong("space")) {}

}  // namespace game

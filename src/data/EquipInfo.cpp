#include "data/EquipInfo.h"

#include "data/JsonRow.h"

namespace game {

EquipInfo::EquipInfo(const JsonRow& row) : id(row.text("id")), tank_no(row.text("tank_no")) {}

}  // namespace game

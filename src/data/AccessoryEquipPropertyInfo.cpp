/*
 * Reads one table row into the struct, column by column in member order, with the discarded cost
 * column read last.
 */
#include "data/AccessoryEquipPropertyInfo.h"

#include "data/JsonRow.h"
#include "data/NestedTextLists.h"

namespace game {

AccessoryEquipPropertyInfo::AccessoryEquipPropertyInfo(const JsonRow& row)
    : id(row.rawText("id")),
      maxlv(row.lenientInt("maxlv")),
      property(nestedTextLists(row, "property", true)),
      desp(row.text("desp")) {
    row.textList("cost");  // required and checked, not kept
}

}  // namespace game

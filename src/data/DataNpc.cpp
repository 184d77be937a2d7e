/*
 * Loads bosses and buildings from the "building" table and maps their numeric type to NpcType.
 */
#include "data/DataNpc.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

NpcInfo::NpcInfo(const JsonRow& row)
    : npcId(row.rawText("id")),
      lv(row.lenientInt("lv")),
      type(row.lenientInt("type")),
      npcName(row.text("name")),
      npcDesc(row.text("desp")),
      npcIcon(row.rawText("icon")),
      npcEquipnos(row.optionalTextList("equipno")),
      assets(row.text("assets")),
      attacktype(row.text("attacktype")),
      healthpoint(row.lenientInt("healthpoint")) {}

// Testing the known values rather than casting keeps the result inside the enum: 1 gives NT_BOSS,
// while 0 or 7 gives NT_NONE.
NpcInfo::NpcType NpcInfo::getType() const {
    if (type == 1) return NpcType::NT_BOSS;
    if (type == 2) return NpcType::NT_BUILDING;
    return NpcType::NT_NONE;
}

void DataNpc::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<NpcInfo>(dataNpcs, "building", jsd);
}

}  // namespace game

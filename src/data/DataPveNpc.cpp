/*
 * Loads PvE enemies, unpacking the equipment slots of tank rows.
 */
#include "data/DataPveNpc.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

PveNpcInfo::PveNpcInfo(const JsonRow& row)
    : npcId(row.rawText("id")),
      npcName(row.text("name")),
      npcDesc(row.text("desc")),
      type(row.text("type")),
      icon(row.text("icon")) {
    // Other types return with equips empty, and their "equips" value is not looked at.
    if (type != "tank") return;
    const json::value& v = row.get("equips");
    json::value fromText;  // only when the slots are held as text; parsed slots are read in place
    const json::value& parsed = v.is_object() ? v : (fromText = row.parse("equips", row.text("equips")));
    const json::object* slots = parsed.if_object();
    if (!slots) row.fail("equips", "not a JSON object");
    // A tank needs each of these three slots; further keys in the object are ignored.
    for (std::string_view slot : {"chassis", "turret", "paint"}) {
        const json::value* list = slots->if_contains(slot);
        if (!list) row.fail("equips", "'" + std::string(slot) + "' is missing");
        auto values = std::make_shared<std::vector<JsonValuePtr>>();
        // Copied because a parsed text lives in fromText, which is gone when the constructor
        // returns.
        for (const auto& e : row.arrayOf("equips", *list)) values->push_back(JsonRow::keepCopy(e));
        equips.put(std::string(slot), std::move(values));
    }
}

void DataPveNpc::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<PveNpcInfo>(dataPveNpcs, "pvenpc", jsd);
}

}  // namespace game

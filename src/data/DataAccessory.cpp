/*
 * Loads the accessory table from its JSON section into typed rows once, after which icon lookups
 * read those rows and not the JSON.
 */
#include "data/DataAccessory.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

AccessoryInfo::AccessoryInfo(const JsonRow& row)
    : id(row.rawText("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      icon(row.text("icon")),
      head(row.text("head")),
      skillLst(row.textList("skill")),
      type(row.rawText("type")),
      buytype(row.lenientInt("buytype")),
      cost(row.lenientInt("cost")),
      limit(row.lenientInt("limit")) {}

// The key argument is ignored: the section name is fixed here, so it must match the one in the
// data.
void DataAccessory::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<AccessoryInfo>(dataAccessory, "accessory", jsd);
}

std::optional<std::string> DataAccessory::accessoryIconGet(std::string_view accessoryno) const {
    return dataAccessory.findField(accessoryno, &AccessoryInfo::icon);
}

}  // namespace game

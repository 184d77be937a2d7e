/*
 * Loads the base rows of accessories and answers questions about one of them by its number: its
 * icon, and whether a level is one of its upgrade steps.
 */
#include "data/DataAccessoryBase.h"

#include <cmath>

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

AccessoryBaseInfo::AccessoryBaseInfo(const JsonRow& row)
    : id(row.rawText("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      icon(row.text("icon")),
      head(row.text("head")),
      star(row.lenientInt("star")),
      type(row.text("type")),
      tank_type(row.textList("tank_type")),
      tank_lv(row.lenientInt("tank_lv")),
      extattr_lvup_step(row.lenientInt("extattr_lvup_step")) {}

void DataAccessoryBase::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<AccessoryBaseInfo>(dataAccessorybase, "accessory_base", jsd);
}

std::optional<std::string> DataAccessoryBase::accessoryIconGet(std::string_view accessoryno) const {
    return dataAccessorybase.findField(accessoryno, &AccessoryBaseInfo::icon);
}

bool DataAccessoryBase::accessoryIsUpAttr(std::string_view accessoryno, std::int32_t nextlv) const {
    if (nextlv < 1) return false;
    auto row = dataAccessorybase.find(accessoryno);
    // An unknown accessory or a step of 0 gives false, so no level counts.
    if (!row || row->extattr_lvup_step == 0) return false;
    // With a step of 5, level 10 leaves remainder 0 and gives true, while level 12 leaves 2 and
    // gives false.
    return std::fmod(static_cast<float>(nextlv), static_cast<float>(row->extattr_lvup_step)) == 0.0f;
}

}  // namespace game

/*
 * Turns the "property" section of the JSON into rows of descriptive text, which the header's
 * getter then finds by id.
 */
#include "data/DataAccessoryEquipProperty.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

AccessoryPropertyInfo::AccessoryPropertyInfo(const JsonRow& row)
    : id(row.rawText("id")),
      name(row.text("name")),
      content(row.text("content")),
      showaccessorytype(row.text("showaccessorytype")),
      type(row.text("type")) {}

// Ignores the key; the section name is fixed here.
void DataAccessoryEquipProperty::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<AccessoryPropertyInfo>(dataAccessoryEquipPropertybase, "property", jsd);
}

}  // namespace game

/*
 * Turns the "extrasattr" section of the JSON into rows of extra attributes, reading texts, level
 * limits and per-level value lists.
 */
#include "data/DataAccessoryExtra.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

AccessoryExtraInfo::AccessoryExtraInfo(const JsonRow& row)
    : id(row.rawText("id")),
      maxlv(row.lenientInt("maxlv")),
      property_key(row.text("property_key")),
      value_type(row.text("value_type")),
      property(row.textList("property_value")),
      desp(row.text("desp")) {}

// The section name differs from the class name; the lookup depends on this exact spelling.
void DataAccessoryExtra::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<AccessoryExtraInfo>(dataAccessoryextra, "extrasattr", jsd);
}

}  // namespace game

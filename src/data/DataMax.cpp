/*
 * Loads the table of maximum values, requiring a number under "value" and reading the unit from
 * "Unit", capital included.
 */
#include "data/DataMax.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

MaxInfo::MaxInfo(const JsonRow& row)
    : Maxid(row.rawText("id")), Maxvalue(row.strictFloat("value")), Unit(row.text("Unit")) {}

void DataMax::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<MaxInfo>(dataMaxs, "max", jsd);
}

}  // namespace game

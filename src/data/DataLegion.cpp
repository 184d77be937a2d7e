/*
 * Loads the legion level rows and finds the row of a level, falling back to the highest one.
 */
#include "data/DataLegion.h"

#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

LegionInfo::LegionInfo(const JsonRow& row)
    : legionlv(row.strictInt("id")),
      lvcost(row.strictLong("lvcost")),
      maxmember(row.strictInt("maxmember")),
      maxAdjutant(row.strictInt("dleadernum")),
      maxSecretary(row.strictInt("secretarynum")),
      equipadd(row.strictInt("equipadd")),
      expadd(row.strictInt("expadd")),
      dollaradd(row.strictInt("dollaradd")),
      legionlvicon(row.text("legionlvicon")) {}

void DataLegion::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<LegionInfo>(dataLegion, "legion", jsd);
}

const LegionInfo& DataLegion::GetLegionInfo(std::int32_t legionlv) const {
    // With rows 1 to 10, level 12 finds no "12" and gets row "10", and so does level 0.
    if (auto row = dataLegion.find(std::to_string(legionlv))) return *row;
    return dataLegion.at(std::to_string(getlegionMaxLv()));
}

std::int32_t DataLegion::getlegionMaxLv() const {
    // An empty table gives 0, so GetLegionInfo then asks for "0" and at() raises.
    std::int32_t maxLv = 0;
    for (const auto& [key, row] : dataLegion) maxLv = std::max(maxLv, row->legionlv);
    return maxLv;
}

}  // namespace game

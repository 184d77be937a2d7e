/*
 * Loads the military ranks and answers which rank a point total falls in, the highest total
 * covered, and the ranks in id order.
 */
#include "data/DataMilitary.h"

#include <algorithm>

#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/DataTypes.h"
#include "data/JsonRow.h"

namespace game {

MilitaryInfo::MilitaryInfo(const JsonRow& row)
    : militaryId(row.text("id")),
      militaryMin(row.strictLong("min")),
      militaryMax(row.strictLong("max")),
      militaryName(row.text("name")),
      militaryIcon(row.text("icon")) {}

void DataMilitary::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<MilitaryInfo>(dataMilitary, "military", jsd);
}

std::int64_t DataMilitary::MilitaryMaxValue() const {
    // Starting at 0 means an empty table gives 0.
    std::int64_t top = 0;
    for (const auto& [key, row] : dataMilitary) top = std::max(top, row->militaryMax);
    return top;
}

std::string DataMilitary::MilitaryIdSelect(std::int64_t getmilitary) const {
    return selectBand(dataMilitary, getmilitary, &MilitaryInfo::militaryMin, &MilitaryInfo::militaryMax,
                      &MilitaryInfo::militaryId);
}

const std::vector<DataMilitary::Row>& DataMilitary::GetALLMilitary() const {
    // The first call must come after loading: a filled list is returned as it stands, while an
    // empty one is built again.
    if (!AllMilitaryMaps.empty()) return AllMilitaryMaps;
    AllMilitaryMaps = dataMilitary.values();
    std::sort(AllMilitaryMaps.begin(), AllMilitaryMaps.end(), [](const Row& a, const Row& b) {
        // Ids are texts, so they are compared as numbers: "9" comes before "10", which text order
        // would reverse.
        return HelperConversions::hlpObjectToLong(a->militaryId) <
               HelperConversions::hlpObjectToLong(b->militaryId);
    });
    return AllMilitaryMaps;
}

}  // namespace game

/*
 * Loads accessory suites and regroups their bonuses by the number of pieces they need. The rows
 * keep bonuses as raw text lists; they become typed buff and attribute objects only when a suite's
 * bonuses are asked for, so a malformed entry shows up at that call and not at load.
 */
#include "data/DataAccessorySuite.h"

#include <fmt/format.h>

#include <boost/json.hpp>
#include "base/Errors.h"
#include "core/HelperConversions.h"

#include "data/JsonRow.h"
#include "data/NestedTextLists.h"

namespace game {

AccessorySuiteInfo::AccessorySuiteInfo(const JsonRow& row)
    : id(row.rawText("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      icon(row.text("icon")),
      suite_attr(nestedTextLists(row, "suite_attr", true)),
      buffs(nestedTextLists(row, "buffs", false)) {}

void DataAccessorySuite::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<AccessorySuiteInfo>(dataAccessorysuite, "accessory_suite", jsd);
}

std::optional<std::string> DataAccessorySuite::accessoryIconGet(std::string_view suiteno) const {
    return dataAccessorysuite.findField(suiteno, &AccessorySuiteInfo::icon);
}

// An unknown suite gives an empty result. Buffs for 2 and 4 pieces plus an attribute for 2 give
// two groups: 2 with the buff and the attribute, then 4 with its buff.
SuiteBonuses DataAccessorySuite::accessoryGetSuitItemData(std::string_view suiteno) const {
    SuiteBonuses out;
    auto suite = dataAccessorysuite.find(suiteno);
    if (!suite) return out;
    // A linear search instead of a map keeps the piece counts in the order first met.
    auto add = [&](std::shared_ptr<AccessorySuiteDataBase> bonus) {
        for (auto& [limit, list] : out) {
            if (limit == bonus->limit) {
                list.push_back(std::move(bonus));
                return;
            }
        }
        out.push_back({bonus->limit, {bonus}});
    };
    // Must run before an entry is indexed. Elements beyond the needed number are ignored.
    auto need = [&](const std::vector<std::string>& entry, std::size_t n, std::string_view what) {
        if (entry.size() < n)
            throw DataLoadError(
                fmt::format("accessory suite '{}': a {} entry needs {} elements", suiteno, what, n));
    };
    for (const auto& entry : suite->buffs) {
        need(entry, 2, "buff");
        auto buff = std::make_shared<AccessorySuiteBuff>();
        buff->type = "buff";
        buff->buffid = entry[1];
        buff->limit = HelperConversions::hlpObjectToInt(entry[0]);
        add(buff);
    }
    for (const auto& entry : suite->suite_attr) {
        need(entry, 4, "attribute");
        auto attr = std::make_shared<AccessorySuiteAttr>();
        attr->type = "attr";
        attr->limit = HelperConversions::hlpObjectToInt(entry[0]);
        attr->attrdata = {entry[1], entry[2], entry[3]};
        add(attr);
    }
    return out;
}

}  // namespace game

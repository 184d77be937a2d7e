/*
 * Loads the UI skins and lists them in a repeatable order by id.
 */
#include "data/DataSkin.h"

#include <algorithm>

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

SkinInfo::SkinInfo(const JsonRow& row)
    : skinID(row.rawText("id")),
      shopID(row.rawText("itemid")),
      skinName(row.rawText("name")),
      iconName(row.rawText("icon")) {}

void DataSkin::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<SkinInfo>(dataSkins, "skin", jsd);
}

std::vector<std::shared_ptr<SkinInfo>> DataSkin::skinListGet() const {
    std::vector<std::string> ids;
    for (const auto& [key, row] : dataSkins) ids.push_back(row->skinID);
    // Ids compare as text, so "10" comes before "9". The second lookup below relies on each skinID
    // also being its row's key.
    std::sort(ids.begin(), ids.end());
    std::vector<std::shared_ptr<SkinInfo>> out;
    for (const auto& id : ids) out.push_back(dataSkins.shared(id));
    return out;
}

}  // namespace game

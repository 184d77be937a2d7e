/*
 * Loads the tank tree rows and splits each type icon into bundle and sprite.
 */
#include "data/DataTankTree.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

DataTankTreeItemInfo::DataTankTreeItemInfo(const JsonRow& row)
    : id(row.text("id")), leveldesc(row.text("leveldesc")), position(row.text("position")) {
    const std::string icon = row.text("typeicon");
    const auto colon = icon.find(':');
    // Exactly one colon is required: "ui:tank" gives "ui" and "tank", while "tank" and "a:b:c"
    // leave both unset.
    if (colon != std::string::npos && icon.find(':', colon + 1) == std::string::npos) {
        bundleKey = icon.substr(0, colon);
        iconName = icon.substr(colon + 1);
    }
}

void DataTankTree::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<DataTankTreeItemInfo>(dataItems_, "tanktree", jsd);
}

}  // namespace game

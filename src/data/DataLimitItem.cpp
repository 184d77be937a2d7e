#include "data/DataLimitItem.h"

#include <boost/json.hpp>

#include "data/DataShop.h"
#include "data/JsonRow.h"

namespace game {

LimitItemInfo::LimitItemInfo(const JsonRow& row)
    : id(row.text("id")),
      itemno(row.text("itemno")),
      num(row.strictInt("num")),
      costtype(row.text("costtype")),
      sale(row.strictInt("sale")),
      cost(row.strictInt("cost")),
      random(row.strictInt("random")) {
    // Read in the table's key order, which is not the order the fields are declared in.
    shopTableKey = row.rawText("shoptype");
    itemOrder = row.lenientInt("idx");
    hot = row.strictInt("ishot");
}

std::vector<std::string> LimitItemInfo::getShopTypes() const {
    return shopTabsOf(shopTableKey);
}

bool LimitItemInfo::isMatchShopType(std::string_view shopType) const {
    return shopTabsMatch(shopTableKey, shopType);
}

void DataLimitItem::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<LimitItemInfo>(dataLimitItems_, "buylimit", jsd);
}

}  // namespace game

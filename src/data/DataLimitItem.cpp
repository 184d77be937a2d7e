#include "data/DataLimitItem.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

LimitItemInfo::LimitItemInfo(const JsonRow& row)
    : id(row.text("id")),
      itemno(row.text("itemno")),
      shoptype(row.rawText("shoptype")),
      costtype(row.text("costtype")),
      idx(row.lenientInt("idx")),
      num(row.strictInt("num")),
      sale(row.strictInt("sale")),
      cost(row.strictInt("cost")),
      random(row.strictInt("random")),
      hot(row.strictInt("ishot")) {}

void DataLimitItem::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<LimitItemInfo>(dataLimitItems_, "buylimit", jsd);
}

}  // namespace game

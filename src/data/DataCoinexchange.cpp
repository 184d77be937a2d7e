/*
 * Loads the crystal-to-coin offers and lists them by price.
 */
#include "data/DataCoinexchange.h"

#include <algorithm>

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

CoinexchangeInfo::CoinexchangeInfo(const JsonRow& row)
    : CoinexchangeId(row.text("id")),
      Coinexchangedd(row.strictInt("dd")),
      Coinexchangecoin(row.strictInt("coin")) {}

void DataCoinexchange::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<CoinexchangeInfo>(dataCoinexchange_, "coinexchange", jsd);
}

// Sorts a separate list of pointers, so the table keeps its own order. Offers priced 50, 10, 50
// come out as 10, then the two at 50 in table order, which needs the stable sort.
std::vector<std::shared_ptr<CoinexchangeInfo>> DataCoinexchange::getAllDatas() const {
    auto rows = dataCoinexchange_.values();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Coinexchangedd < b->Coinexchangedd; });
    return rows;
}

}  // namespace game

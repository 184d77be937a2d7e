#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// An exchange of crystals for coins.
struct CoinexchangeInfo {
    explicit CoinexchangeInfo(const JsonRow& row);

    std::string CoinexchangeId;
    std::int32_t Coinexchangedd;    // crystals paid
    std::int32_t Coinexchangecoin;  // coins received
};

class DataCoinexchange : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const CoinexchangeInfo& CoinexchangeGetInfo(std::string_view no) const {
        return dataCoinexchange_.at(no);
    }
    std::int32_t getCoinexchangedd(std::string_view no) const {
        return CoinexchangeGetInfo(no).Coinexchangedd;
    }
    std::int32_t getCoinexchangecoin(std::string_view no) const {
        return CoinexchangeGetInfo(no).Coinexchangecoin;
    }
    // Rows grouped by crystal price, cheapest first; equal prices keep table order.
    std::vector<std::shared_ptr<CoinexchangeInfo>> getAllDatas() const;

private:
    RowMap<CoinexchangeInfo> dataCoinexchange_{"coin exchange table"};
};

}  // namespace game

#pragma once
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// Per-country price texts of the channel's products ("iap_channel"), read for the platform name of the
// build's channel configuration.
class DataIapChannel : public JsonDataObjBase {
public:
    struct IAP_Item {
        std::string sku;         // platform product code
        std::string price;       // as shown
        std::string pricevalue;  // as a number
        std::string iapid;       // product number of the product table
    };
    struct IAP_Map {
        std::vector<IAP_Item> item;
        std::string country;
        std::string currencySign;
    };

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The country maps of a platform, or a new empty list.
    std::vector<IAP_Map> GetIapMap(std::string_view platform) const;

private:
    RowMap<std::vector<IAP_Map>> iapChannelDatas{"channel price table"};
};

}  // namespace game

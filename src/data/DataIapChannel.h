#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// Per-country price texts of the channel's products ("iap_channel").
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

    // The channel configuration's platform name; set by the channel SDK bridge at start-up. Without it
    // no platform's prices are read.
    static inline std::function<std::string()> channelPlatformName;
    // The running device's platform, "android" or "ios"; set by the device facade. Without it the
    // client runs on neither, so only entries without a platform are kept.
    static inline std::function<std::string()> runningPlatform;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The country maps of a platform, or a new empty list.
    std::vector<IAP_Map> GetIapMap(std::string_view platform) const;

private:
    RowMap<std::vector<IAP_Map>> iapChannelDatas{"channel price table"};
};

}  // namespace game

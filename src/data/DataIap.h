#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One recharge product. The fields after the file's are set by the store code and the scripts.
struct IapInfo {
    IapInfo() = default;  // a row as a script makes it
    explicit IapInfo(const JsonRow& row);

    std::string IapId;
    std::int32_t idx = 0;
    std::string IapIcon;
    float Iapdollar = 0;
    std::string IapItemno;  // "dollar", "newbag", an item number, or empty
    std::string IapName;
    std::int32_t Iapmoney = 0;
    std::optional<std::string> iapPriceDesc;
    std::int32_t IapOff = 0;
    std::int32_t IapDDCount = 0;
    std::string currencyCode = "USD";
    float currencyValue = 0.0f;
    std::string currencySymbol = "$";
    std::optional<std::string> sku;
    std::optional<std::string> skuDesc;
    std::string IapClientType;  // "vip", "dollar", "dd"
    std::int32_t vipexp = 0;
    std::int32_t isactive = 0;
};

using IapMap = RowMap<IapInfo>;

// The recharge products: one product map per document key beginning with "iap" (the default map and
// one per currency), of which one is current.
class DataIap : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const IapMap& getCurIapMap() const;
    // Chooses the map of the currency ("iap_" + code) when there is one; an empty code picks "iap".
    void resetIapMap(std::string_view currencyCode);
    const std::string& curIapMapKey() const { return curIapMapKey_; }
    std::vector<std::string> getCurProductIds() const { return productIds.at(curIapMapKey_); }
    std::vector<std::string> getIapProductIds() const { return getCurProductIds(); }

    // The product under the last '.'-separated piece of `IpaNo`; null for an empty text.
    std::shared_ptr<IapInfo> IapGetInfoByPostfix(std::optional<std::string_view> IpaNo) const;
    std::shared_ptr<IapInfo> IapGetInfoBySKU(std::string_view sku) const;
    // Logs "Miss iapno = {0}" for a number not in the current map.
    std::shared_ptr<IapInfo> IapGetInfo(std::string_view IpaNo) const;

    const std::string& getIapIcon(std::string_view IpaNo) const { return getCurIapMap().at(IpaNo).IapIcon; }
    bool getIapIsactive(std::string_view iapno) const { return getCurIapMap().at(iapno).isactive > 0; }
    float getIapDollar(std::string_view IpaNo) const { return getCurIapMap().at(IpaNo).Iapdollar; }
    std::optional<std::string> getIapItemno(std::string_view IpaNo) const;
    std::int32_t getIapmoney(std::string_view IpaNo) const { return getCurIapMap().at(IpaNo).Iapmoney; }
    std::int32_t getIapOff(std::string_view IpaNo) const { return getCurIapMap().at(IpaNo).IapOff; }
    std::int32_t getIpadd(std::string_view IpaNo) const { return getCurIapMap().at(IpaNo).IapDDCount; }
    const std::string& getIpaType(std::string_view IpaNo) const {
        return getCurIapMap().at(IpaNo).IapClientType;
    }
    // Rows of the current map ordered by idx; equal idx keep map order.
    std::vector<std::shared_ptr<IapInfo>> getAllDatas() const;

    const RowMap<IapMap>& maps() const { return dataIpa_; }

private:
    RowMap<IapMap> dataIpa_{"product maps"};
    RowMap<std::vector<std::string>> productIds{"product id lists"};
    std::string curIapMapKey_ = "iap";
};

}  // namespace game

/*
 * Keeps the limited offers in one map filled by jsdInit and answers questions about an offer by
 * its id. For an unknown id the text getters return no value and the number getters return a
 * default chosen per field. A caller that must tell a missing offer from one that happens to hold
 * the default uses datGetLimitInfo.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One limited offer of the "buylimit" table.
struct LimitItemInfo {
    explicit LimitItemInfo(const JsonRow& row);

    // This and isMatchShopType work from shopTableKey at each call; the row keeps no parsed list
    // of tabs.
    std::vector<std::string> getShopTypes() const;
    bool isMatchShopType(std::string_view shopType) const;

    std::string id, itemno;
    std::string shopTableKey;  // not trimmed
    std::int32_t itemOrder;    // 0 when "idx" is not a whole number
    std::int32_t num;
    std::string costtype;
    std::int32_t sale, cost, random, hot;
};

class DataLimitItem : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::optional<std::string> datGetItemNo(std::string_view limitId) const {
        return dataLimitItems_.findField(limitId, &LimitItemInfo::itemno);
    }
    // The currency of the offer's cost.
    std::optional<std::string> datGetItemType(std::string_view limitId) const {
        return dataLimitItems_.findField(limitId, &LimitItemInfo::costtype);
    }
    // 0 for an unknown id, the same as for an offer that stores 0.
    std::int32_t datGetItemNum(std::string_view limitId) const {
        return dataLimitItems_.findField(limitId, &LimitItemInfo::num).value_or(0);
    }
    std::int32_t datGetItemCost(std::string_view limitId) const {
        return dataLimitItems_.findField(limitId, &LimitItemInfo::cost).value_or(0);
    }
    // 100 for an unknown id, unlike the 0 of the number and cost getters.
    std::int32_t datGetItemDiscount(std::string_view limitId) const {
        return dataLimitItems_.findField(limitId, &LimitItemInfo::sale).value_or(100);
    }
    // -1 for an unknown id, which keeps it apart from a stored 0.
    std::int32_t datGetItemRandom(std::string_view limitId) const {
        return dataLimitItems_.findField(limitId, &LimitItemInfo::random).value_or(-1);
    }
    // Only a stored 1 counts as hot; 0, 2 or an unknown id give false.
    bool datGetItemHot(std::string_view limitId) const {
        return dataLimitItems_.findField(limitId, &LimitItemInfo::hot).value_or(0) == 1;
    }
    std::shared_ptr<LimitItemInfo> datGetLimitInfo(std::string_view limitId) const {
        return dataLimitItems_.find(limitId);
    }
    const RowMap<LimitItemInfo>& datGetItemDic() const { return dataLimitItems_; }

private:
    RowMap<LimitItemInfo> dataLimitItems_{"limited offer table"};
};

}  // namespace game

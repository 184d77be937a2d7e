#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A row's comma-separated shop tab list split at every comma, untrimmed, empty pieces kept.
std::vector<std::string> shopTabsOf(std::string_view tableKey);
// Whether the tab list holds `shopType` anywhere in its text (a prefix of a tab matches too).
bool shopTabsMatch(std::string_view tableKey, std::string_view shopType);

// One price option of a shop entry: the period it buys (seconds), the price and its currency.
struct ShopPrice {
    std::int32_t validTime = 0;
    std::int32_t price = 0;
    std::int32_t priceType = 0;
};

// One entry of the "shop" table.
struct ShopItemInfo {
    explicit ShopItemInfo(const JsonRow& row);

    std::string shopno, itemNo, shopTableKey;  // not trimmed
    std::int32_t itemOrder;
    std::int32_t stack = 1;  // "num": the items one purchase gives
    std::vector<ShopPrice> shopPrices;
    std::int32_t userLvlimit, viplimit, usertermlv;
    std::string militaryid;
    std::int32_t activelimit, goldcuplimit, lgoldcuplimit, star;
    std::int32_t legionlimit;                    // the legion level the entry asks for; 0 for none
    std::string achievement;                     // the quest the entry asks to have finished; empty for none
    std::string frag, animationShow, particles;  // not trimmed
    std::int32_t isNew = 0, isHot = 0;           // isHot 1: the hot badge
    std::string activedesp;                      // the activity that grants the goods; empty for none

    // 0 for an empty or blank text, else the text as a 32-bit integer (FormatError when it is not one).
    static std::int32_t getInt(std::string_view text);
    std::vector<std::string> getShopTypes() const { return shopTabsOf(shopTableKey); }
    bool isMatchShopType(std::string_view shopType) const { return shopTabsMatch(shopTableKey, shopType); }
};

// Prices by period, in the order in which the periods first appear.
using ShopPriceList = std::vector<std::pair<std::int32_t, ShopPrice>>;

// The shop: entries by shop number and the listing indexes built at load.
class DataShop : public JsonDataObjBase {
public:
    using Row = std::shared_ptr<ShopItemInfo>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;
    void jsdAllFinished() override;

    Row datGetShopInfo(std::string_view shopno) const { return dataItems_.find(shopno); }
    std::string datGetItemno(std::string_view shopno) const;
    ShopPriceList datGetPrice(std::string_view shopno, bool useDisCount) const;
    std::vector<Row> datGetShopItemsByItemType(std::string_view itemTypeId) const;
    std::vector<Row> datGetShopItemsByShopType(std::string_view shopType) const;
    std::optional<std::vector<std::string>> datGetShopNosByType(std::string_view itemTypeId) const;
    std::vector<std::string> datGetShopNosByTabType(std::string_view TabType) const;
    bool datIsShopTypes(std::string_view shopno, std::string_view shopType) const;
    std::vector<std::string> datGetShopTypes(std::string_view shopno) const;
    std::int32_t datGetUserLimit(std::string_view shopno) const { return dataItems_.at(shopno).userLvlimit; }
    std::int32_t datGetVipLimit(std::string_view shopno) const { return dataItems_.at(shopno).viplimit; }
    std::int32_t datGetScoreLimit(std::string_view shopno) const { return dataItems_.at(shopno).usertermlv; }
    std::int64_t datGetMilitaryLimit(std::string_view shopno) const;
    std::vector<std::string> datGetAllMilitaryLimit(std::string_view militaryId) const;
    bool datIsLimitByGoldCup(std::string_view shopno) const;
    bool datIsLimitByLGoldCup(std::string_view shopno) const;
    bool datGetActiveLimit(std::string_view shopno) const { return dataItems_.at(shopno).activelimit == 1; }
    std::int32_t datGetStar(std::string_view shopno) const { return dataItems_.at(shopno).star; }
    std::vector<std::pair<std::string, std::int32_t>> datGetFrag(std::string_view shopno) const;
    std::string datGetAnimationShow(std::string_view shopno) const;
    std::optional<std::vector<std::string>> datGetParticle(std::string_view shopno) const;
    std::vector<Row> datGetUserUnlockShops(std::int32_t curUserLimitLv) const;
    std::vector<Row> datGetUnlockShops(std::int32_t curUserLimitLv) const;
    const std::map<std::int32_t, std::vector<std::string>>& getDatLimitLvList() const {
        return dataLvItemList;
    }
    Row getSkinItemInfo(std::string_view skinid) const { return dataSellSkinDic.find(skinid); }
    const RowMap<ShopItemInfo>& GetSellSkinDic() const { return dataSellSkinDic; }

    // HelperUtils::hlpGetItemType: the item-type key of an item number by its range.
    static std::string itemTypeOf(std::string_view itemNo);

private:
    std::vector<Row> ordered(const RowMap<std::vector<std::string>>& index, std::string_view key) const;
    static void append(RowMap<std::vector<std::string>>& index, const std::string& key,
                       const std::string& shopno);

    RowMap<ShopItemInfo> dataItems_{"shop table"};
    RowMap<std::vector<std::string>> dataItemsSorts_{"shop item-type index"};
    RowMap<std::vector<std::string>> dataItemsByShopTypeSorts_{"shop tab index"};
    std::map<std::int32_t, std::vector<std::string>> dataLvItemList;
    RowMap<ShopItemInfo> dataSellSkinDic{"shop skin index"};
};

}  // namespace game

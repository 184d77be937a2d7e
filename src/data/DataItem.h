/*
 * Holds the item table in memory and serves its fields by item number. jsdInit has to run first,
 * since the getters read the one map it fills. The getters differ on an unknown number:
 * datGetItem, datGetItemName and datGetItemIcon return an empty result, while those built on at()
 * raise KeyNotFoundError.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One consumable or other item of the "item" table.
struct ItemInfo {
    explicit ItemInfo(const JsonRow& row);

    std::int32_t cdTime;
    std::string itemNo;  // not trimmed
    std::string itemNameKey;
    std::string itemDescKey;
    std::string itemIcon;
    std::string itemBattleIcon;  // holder key and resource name joined by ':'
    std::string modelPath;
    std::string rewardKey;
    std::int32_t lifeTime;
    std::int32_t takeCount;
    // Stays empty for an empty "buffs" text.
    std::vector<std::string> buffList;
    std::int32_t itemcolor;
    std::optional<std::string> clientusetype;  // "fixed", "fly", or none
    // Stays zero unless "clientusetype" carries a second element, so zero alone does not tell
    // whether a position was given.
    glm::vec3 clientusetPosition{0.0f};
    std::int32_t cost_battle_point;
};

class DataItem : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<ItemInfo> datGetItem(std::string_view itemNo) const { return dataItems_.find(itemNo); }
    std::optional<std::string> datGetItemName(std::string_view itemNo) const;
    // The reference points into the table's row, so it must not outlive that row; the same holds
    // for datGetModelPath.
    const std::string& datGetItemDesc(std::string_view itemNo) const {
        return dataItems_.at(itemNo).itemDescKey;
    }
    std::optional<std::string> datGetItemIcon(std::string_view itemNo) const;
    // Both outputs are reset; set when the battle icon has at least two ':'-separated pieces.
    void datGetBattleItemIcon(std::string_view itemNo, std::optional<std::string>& reskey,
                              std::optional<std::string>& resname) const;
    const std::string& datGetModelPath(std::string_view itemNo) const {
        return dataItems_.at(itemNo).modelPath;
    }
    // Returns a copy, unlike the reference getters, so the caller may change the list freely.
    std::vector<std::string> datGetBuffs(std::string_view itemno) const {
        return dataItems_.at(itemno).buffList;
    }
    std::int32_t datGetItemCD(std::string_view itemno) const { return dataItems_.at(itemno).cdTime; }
    std::int32_t datGetTakeNum(std::string_view itemno) const { return dataItems_.at(itemno).takeCount; }
    std::int32_t datGetitemColoridx(std::string_view itemno) const { return dataItems_.at(itemno).itemcolor; }

    const RowMap<ItemInfo>& rows() const { return dataItems_; }

private:
    RowMap<ItemInfo> dataItems_{"item table"};
};

}  // namespace game

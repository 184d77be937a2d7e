#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A suite of matching accessories and its bonuses by number of pieces.
struct AccessorySuiteInfo {
    explicit AccessorySuiteInfo(const JsonRow& row);

    std::string id;  // not trimmed
    std::string name, desp, icon;
    std::vector<std::vector<std::string>> suite_attr;  // [pieces, text1, text2, text3]; empty lists dropped
    std::vector<std::vector<std::string>> buffs;       // [pieces, buff id]
};

struct AccessorySuiteDataBase {
    virtual ~AccessorySuiteDataBase() = default;
    std::string type;  // "buff" or "attr"
    std::int32_t limit = 0;
};

struct AccessorySuiteBuff : AccessorySuiteDataBase {
    std::string buffid;
};

struct AccessorySuiteAttr : AccessorySuiteDataBase {
    std::vector<std::string> attrdata;
};

// Piece count to its bonuses, counts in the order first met.
using SuiteBonuses =
    std::vector<std::pair<std::int32_t, std::vector<std::shared_ptr<AccessorySuiteDataBase>>>>;

class DataAccessorySuite : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::vector<std::shared_ptr<AccessorySuiteInfo>> accessoryGetAll() const {
        return dataAccessorysuite.values();
    }
    std::shared_ptr<AccessorySuiteInfo> accessoryGet(std::string_view suiteno) const {
        return dataAccessorysuite.find(suiteno);
    }
    std::optional<std::string> accessoryIconGet(std::string_view suiteno) const;
    // Buff bonuses first, then attribute bonuses, each in row order, under their piece counts.
    SuiteBonuses accessoryGetSuitItemData(std::string_view suiteno) const;

private:
    RowMap<AccessorySuiteInfo> dataAccessorysuite{"accessory suite table"};
};

}  // namespace game

/*
 * Keeps the shop rows of accessories in one RowMap, filled by jsdInit and then read through const
 * getters. Until jsdInit has run, there are no loaded rows to find.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/DataTypes.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// An accessory in the shop form of the "accessory" table.
struct AccessoryInfo {
    explicit AccessoryInfo(const JsonRow& row);

    std::string id;  // not trimmed
    std::string name, desp, icon, head;
    std::vector<std::string> skillLst;  // "skill"
    std::string type;                   // not trimmed
    std::int32_t buytype, cost, limit;

    // Uses only its argument, not the row's fields. The game:: prefix is needed, since the bare
    // name would find this member again and recurse without end.
    std::vector<NamedInts> getListDic(std::string_view jsData) const { return game::getListDic(jsData); }
};

class DataAccessory : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::vector<std::shared_ptr<AccessoryInfo>> accessoryGetAll() const { return dataAccessory.values(); }
    std::shared_ptr<AccessoryInfo> accessoryGet(std::string_view accessoryno) const {
        return dataAccessory.find(accessoryno);
    }
    std::optional<std::string> accessoryIconGet(std::string_view accessoryno) const;

private:
    RowMap<AccessoryInfo> dataAccessory{"accessory table"};
};

}  // namespace game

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

// One accessory: names, icons, star grade, slot type, the tanks that may carry it.
struct AccessoryBaseInfo {
    explicit AccessoryBaseInfo(const JsonRow& row);

    std::string id;  // not trimmed
    std::string name, desp, icon, head;
    std::int32_t star;
    std::string type;
    std::vector<std::string> tank_type;
    std::int32_t tank_lv;
    std::int32_t extattr_lvup_step;

    std::vector<NamedInts> getListDic(std::string_view jsData) const { return game::getListDic(jsData); }
};

class DataAccessoryBase : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::vector<std::shared_ptr<AccessoryBaseInfo>> accessoryGetAll() const {
        return dataAccessorybase.values();
    }
    std::shared_ptr<AccessoryBaseInfo> accessoryGet(std::string_view accessoryno) const {
        return dataAccessorybase.find(accessoryno);
    }
    std::optional<std::string> accessoryIconGet(std::string_view accessoryno) const;
    // Whether the accessory gains an extra attribute on reaching `nextlv`.
    bool accessoryIsUpAttr(std::string_view accessoryno, std::int32_t nextlv) const;

private:
    RowMap<AccessoryBaseInfo> dataAccessorybase{"accessory base table"};
};

}  // namespace game

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/DataTypes.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// An extra attribute of an accessory: the tank property it raises and its value per level.
struct AccessoryExtraInfo {
    explicit AccessoryExtraInfo(const JsonRow& row);

    std::string id;  // not trimmed
    std::int32_t maxlv;
    std::string property_key, value_type;
    std::vector<std::string> property;  // "property_value", per level
    std::string desp;

    std::vector<NamedInts> getListDic(std::string_view jsData) const { return game::getListDic(jsData); }
};

class DataAccessoryExtra : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::vector<std::shared_ptr<AccessoryExtraInfo>> accessoryGetAll() const {
        return dataAccessoryextra.values();
    }
    std::shared_ptr<AccessoryExtraInfo> accessoryGet(std::string_view accessoryextrano) const {
        return dataAccessoryextra.find(accessoryextrano);
    }

private:
    RowMap<AccessoryExtraInfo> dataAccessoryextra{"accessory extra attribute table"};
};

}  // namespace game

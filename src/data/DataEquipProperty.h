#pragma once
#include <vector>

#include "data/AccessoryEquipPropertyInfo.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// Accessory property rows by accessory number. No key of the data document is routed here.
class DataEquipProperty : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::vector<std::shared_ptr<AccessoryEquipPropertyInfo>> accessoryGetAll() const {
        return dataAccessorequipproperty.values();
    }
    const AccessoryEquipPropertyInfo& accessoryGet(std::string_view accessoryno) const {
        return dataAccessorequipproperty.at(accessoryno);
    }

private:
    RowMap<AccessoryEquipPropertyInfo> dataAccessorequipproperty{"equipment property table"};
};

}  // namespace game

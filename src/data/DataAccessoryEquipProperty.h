/*
 * Holds the descriptive texts of accessory properties, loaded once by jsdInit and then looked up
 * by property id.
 */
#pragma once
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// The texts that describe an accessory property.
struct AccessoryPropertyInfo {
    explicit AccessoryPropertyInfo(const JsonRow& row);

    std::string id;  // not trimmed
    std::string name, content, showaccessorytype, type;
};

class DataAccessoryEquipProperty : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // Hands out shared ownership, so a row stays alive while a caller holds the pointer. The row
    // is not const, so treat it as read-only.
    std::shared_ptr<AccessoryPropertyInfo> GetProperty(std::string_view propertyid) const {
        return dataAccessoryEquipPropertybase.find(propertyid);
    }

private:
    RowMap<AccessoryPropertyInfo> dataAccessoryEquipPropertybase{"accessory property table"};
};

}  // namespace game

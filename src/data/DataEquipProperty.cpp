#include "data/DataEquipProperty.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

void DataEquipProperty::jsdInit(std::string_view key, const boost::json::object& jsd) {
    fillRows<AccessoryEquipPropertyInfo>(dataAccessorequipproperty, key, jsd);
}

}  // namespace game

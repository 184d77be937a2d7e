#pragma once
#include <optional>
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A tank of the tank tree: its type badge and a line of level text.
struct DataTankTreeItemInfo {
    explicit DataTankTreeItemInfo(const JsonRow& row);

    std::string id;
    std::optional<std::string> bundleKey, iconName;  // "typeicon" as "<bundle>:<sprite>"; none otherwise
    std::string leveldesc;                           // shown verbatim
    std::string position;
};

class DataTankTree : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const DataTankTreeItemInfo& getData(std::string_view id) const { return dataItems_.at(id); }

private:
    RowMap<DataTankTreeItemInfo> dataItems_{"tank tree table"};
};

}  // namespace game

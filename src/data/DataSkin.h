#pragma once
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One UI skin: id (also its item number), name key and icon.
struct SkinInfo {
    explicit SkinInfo(const JsonRow& row);

    std::string skinID, shopID, skinName, iconName;  // not trimmed
};

class DataSkin : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<SkinInfo> skinGet(std::string_view skinId) const { return dataSkins.find(skinId); }
    // All skins ordered by id as text.
    std::vector<std::shared_ptr<SkinInfo>> skinListGet() const;

private:
    RowMap<SkinInfo> dataSkins{"skin table"};
};

}  // namespace game

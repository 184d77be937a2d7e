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

// A special shell that accessories give a tank; only the icon is shown, the rest is kept as read.
struct BulletInfo {
    explicit BulletInfo(const JsonRow& row);

    std::string id;  // not trimmed
    std::string name, desp, icon;
    std::int32_t pierce, pierce_min, pierce_max, apattck, heatattack, heattack, ap_pierce_threshold,
        heat_pierce_threshold, he_pierce_threshold, pierce_c, unpierce_c, attack_max, attack_min;

    std::vector<NamedInts> getListDic(std::string_view jsData) const { return game::getListDic(jsData); }
};

class DataBullet : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::vector<std::shared_ptr<BulletInfo>> bulletGetAll() const { return dataBullet.values(); }
    std::shared_ptr<BulletInfo> bulletGet(std::string_view bulletno) const {
        return dataBullet.find(bulletno);
    }
    std::optional<std::string> accessoryIconGet(std::string_view bulletno) const;

private:
    RowMap<BulletInfo> dataBullet{"bullet table"};
};

}  // namespace game

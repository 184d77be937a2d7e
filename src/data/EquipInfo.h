#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/DataTypes.h"
#include "data/JsonDataObjBase.h"

namespace game {

class JsonRow;

// The price of one star-up step: currency and amount (no currency for an empty price object).
struct StarUpInfo {
    explicit StarUpInfo(const JsonRow& row, const boost::json::value& step);

    std::pair<std::string, std::int64_t> starUpMoneyMap{{}, 0};
};

// The materials of one star-up step: item number to count, in the object's order.
struct StarConsumeInfo {
    explicit StarConsumeInfo(const JsonRow& row, const boost::json::value& step);

    NamedInts starUpItemMaps;
};

// A material record of the same shape as StarConsumeInfo.
struct DriverStarConsumeInfo {
    explicit DriverStarConsumeInfo(const JsonRow& row, const boost::json::value& step);

    NamedInts StarconsumeMaps;
};

// One row of the "equip" table: chassis, turret, coating, device or super weapon. Lists hold one value
// per level (element n - 1 for level n) and are null when their text is empty.
struct EquipInfo {
    explicit EquipInfo(const JsonRow& row);

    // The battle icon and its bundle: "icon_item" for icon*, "icon_buff" for buff*, else none.
    void eqpGetBattleIcon(std::string& bundleName, std::string& assetName) const;

    std::string id, name, desp;
    std::int32_t star;
    std::string namesuffix, despsuffix, icon, ckicon, battleicon, assets;
    std::string maxstar;  // read with hlpObjectToInt
    JsonValuePtr parts, starupsl, flyvelocity, initbullet, clipCount, reloadclip, oncebullet, firerange,
        fireinterval, attack, attackradius, attackangle, breakarmor, criticalharm, hit, turretrotation, armor,
        farm, barm, sarm, accelspeed, healthpoint, speed, chassisrotation, lockoptime, fight, attackdamp,
        attackradiusdamp, view;
    std::int32_t cd;
    std::string tank_type;
    std::string tank_no;  // the tank a coating belongs to; empty for none
    std::string attacktype;
    JsonValuePtr starUp, starConsume;
    std::vector<StarUpInfo> starUps;  // element s - 1 raises star s to s + 1
    std::vector<StarConsumeInfo> starConsumes;
    std::string client_property_trend;
    std::int32_t cost_battle_point;
};

}  // namespace game

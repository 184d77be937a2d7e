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

// One level-up cost entry: element 1 is the kind of the cost, element 2 its amount.
struct lvupexinfo {
    std::vector<std::string> data;
};

// One upgradeable part of a piece of equipment, with its per-level values.
struct EquipPartInfo {
    explicit EquipPartInfo(const JsonRow& row);

    std::string id, name, desp, icon, buff;
    TextArray maxlv, lvup, lvupsl;
    std::vector<lvupexinfo> lvupex;
    TextArray lvupratio, lvuptime, initbullet, clipCount, reloadclip, oncebullet, flyvelocity, firerange,
        fireinterval, attack, breakarmor, criticalharm, attackdamp, hit, turretrotation, lockoptime, armor,
        farm, barm, sarm, healthpoint, speed, chassisrotation, partname, fight, attackradiusdamp, view;
};

class DataEquipPart : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // Logs "equipno = {0} miss ??" (red) and gives null for a number not in the table.
    std::shared_ptr<EquipPartInfo> eqpGetEquipPart(std::string_view equipno) const;
    // The part's name key at a level: levels share a name in steps of `lvstep`; past the end, the last.
    std::optional<std::string> eqpGetEquipPartLvName(std::string_view equipno, std::int32_t CurLv,
                                                     std::int32_t lvstep) const;

    const RowMap<EquipPartInfo>& rows() const { return dataEquipParts; }

private:
    RowMap<EquipPartInfo> dataEquipParts{"equipment part table"};
};

}  // namespace game

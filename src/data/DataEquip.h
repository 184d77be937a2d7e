#pragma once
#include <string>
#include <vector>

#include "data/EquipInfo.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// The "equip" table, with the coatings of each tank indexed by tank number.
class DataEquip : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<EquipInfo> eqpGetEquip(std::string_view equipno) const {
        return dataEquips.find(equipno);
    }
    // Ids of the equipment rows naming the tank, in document order; empty for none.
    std::vector<std::string> eqpGetCoatingEquipsByTank_No(std::string_view tank_no) const;

    const RowMap<EquipInfo>& rows() const { return dataEquips; }

private:
    RowMap<EquipInfo> dataEquips{"equip table"};
    RowMap<std::vector<std::string>> datacoating_tankno{"coating index"};
};

}  // namespace game

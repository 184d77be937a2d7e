#include "data/DataEquip.h"

#include "data/JsonRow.h"

namespace game {

void DataEquip::jsdInit(std::string_view, const boost::json::object& jsd) {
    RowBlock<EquipInfo> block(jsd.size());
    forEachRow("equip", jsd, [&](std::string_view key, const JsonRow& row) {
        auto equip = block.add(row);
        dataEquips.put(std::string(key), equip);
        if (equip->tank_no.empty()) return;
        auto list = datacoating_tankno.find(equip->tank_no);
        if (!list) {
            list = std::make_shared<std::vector<std::string>>();
            datacoating_tankno.put(equip->tank_no, list);
        }
        list->push_back(equip->id);
    });
}

std::vector<std::string> DataEquip::eqpGetCoatingEquipsByTank_No(std::string_view tank_no) const {
    auto list = datacoating_tankno.find(tank_no);
    return list ? *list : std::vector<std::string>{};
}

}  // namespace game

/*
 * Forwards the room service's questions to the current player's item and equipment services,
 * looked up anew on each call, and answers with empty lists when there are none.
 */
#include "services/inventory/RoomInventoryService.h"

#include "protocol/account_items/equip.h"
#include "services/ModuleServices.h"

namespace game {

void RoomInventoryService::itmBattleEnter() {
    if (ModuleServices* s = ModuleServices::current()) s->itmHandle.itmBattleEnter();
}

void RoomInventoryService::itmBattleOutLeave() {
    if (ModuleServices* s = ModuleServices::current()) s->itmHandle.itmBattleOutLeave();
}

std::vector<std::string> RoomInventoryService::itmGetFightItemForServer() {
    ModuleServices* s = ModuleServices::current();
    return s ? s->itmHandle.itmGetFightItemForServer() : std::vector<std::string>{};
}

std::vector<std::string> RoomInventoryService::eqcGetCurTankEquips() {
    std::vector<std::string> numbers;
    // A null piece still adds an empty entry, so the numbers keep their positions: a missing
    // second piece gives first, empty, third.
    if (const auto equips = EquipCaster::eqcGetCurTankEquips(true))
        for (const auto& e : *equips) numbers.push_back(e ? e->equipno().value_or("") : std::string());
    return numbers;
}

}  // namespace game

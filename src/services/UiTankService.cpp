/*
 * Looks up the room number's battle type in the room table and takes the tank's equips from a
 * temporary RoomInventoryService.
 */
#include "services/UiTankService.h"

#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "services/inventory/RoomInventoryService.h"
#include "services/room_team/RoomCaster.h"

namespace game {

std::string UiTankService::currentRoomBattleType() {
    const RoomCaster* room = RoomCaster::instance;
    if (!room || !room->roomno()) return {};
    // An unlisted room number gives an empty string too.
    return DataAccessor::instance().roomGetData()->dtrGetRoomBattleType(*room->roomno()).value_or("");
}

std::vector<std::string> UiTankService::currentTankEquips() {
    return RoomInventoryService().eqcGetCurTankEquips();
}

}  // namespace game

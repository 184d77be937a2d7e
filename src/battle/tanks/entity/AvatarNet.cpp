/*
 * Passes an avatar's requests and answers to the network layer and sends a driven building's
 * moves. Tracking is skipped when there is no GameNet, while response errors are still shown.
 */
#include "battle/tanks/entity/AvatarNet.h"

#include <memory>

#include "battle/tanks/entity/Avatar.h"
#include "core/Logger.h"
#include "data/HelperFormulas.h"
#include "net/GameNet.h"
#include "protocol/codec/envelopes.h"
#include "protocol/room/room_buildings_modes.h"
#include "services/room_team/RoomCaster.h"

namespace game {

void AvatarNet::enRequestBase(protocol::Commands command, int sequence) {
    if (GameNet* net = GameNet::instance()) net->SvcPushRequest(command, sequence);
}

void AvatarNet::enResponseBase(const protocol::ResponseBase& response) {
    // Matching comes before the code is looked at, so a failed answer is matched to its request
    // too.
    if (GameNet* net = GameNet::instance()) net->SvcRespondIsMatch(response.act(), response.seq());
    // Only code 1 counts as success.
    if (response.code() != 1) {
        HelperFormulas::hlpResponseError(response, true);
        return;
    }
    if (!response.change()) Logger::Log("There is no change data.", "white");
}

// Returns 0 only for want of a room object; without a room id it still gives the time but sends
// nothing.
std::int64_t BuildingNet::sevRoomMoveRequest(const Avatar& building) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return 0;
    const std::int64_t now = room->rmGetCurSevRmTime();
    if (!room->roomId) return now;
    const glm::vec3 position = building.position();
    const glm::vec3 direction = building.direction();
    // An unmoved building sends nothing, so this can be called often without flooding the room.
    if (!lastSent_.changed(position, direction)) return now;
    auto request = std::make_shared<protocol::RoomBuildingMoveRequest>();
    request->set_buildingid(building.entityId());
    request->set_starttime(now);
    request->set_x(position.x);
    request->set_y(position.y);
    request->set_z(position.z);
    // Only the y component of the direction travels, as the heading.
    request->set_angle(direction.y);
    lastSent_.sent(position, direction);
    if (GameNet* net = GameNet::instance())
        net->SvcNetSend(protocol::Commands::MSG_ROOM_BUILDING_MOVE, request, 0, false, true);
    return now;
}

}  // namespace game

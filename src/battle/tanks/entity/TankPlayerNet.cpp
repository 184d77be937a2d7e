/*
 * Reports a driven tank's pose to the room server and applies the server's corrections to the
 * player's tank. Going out, a send first decides whether anything changed, then builds one request
 * that feeds both the optional mirror tank and the network. Coming in, the bound handler decodes
 * the reply, checks it and hands it to the current avatar as a reset. The handler is static, so a
 * correction needs no sender object.
 */
#include "battle/tanks/entity/TankPlayerNet.h"

#include <cmath>
#include <string>

#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "core/Logger.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "net/GameNet.h"
#include "net/ResponseDecode.h"
#include "protocol/codec/commands.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_tank.h"
#include "services/room_team/RoomCaster.h"

namespace game {

std::shared_ptr<protocol::RoomMoveRequest> TankPlayerNet::moveRequest(TankAvatar& tank) {
    auto request = std::make_shared<protocol::RoomMoveRequest>();
    // The id is set just for a computer tank; the player's own request leaves it unset.
    if (tank.chrGetType() == "aitank") request->set_moveid(tank.entityId());
    const engine::Transform* trans = tank.getTransform();
    // Without a transform the last known position is sent, with a chassis angle of 0.
    const glm::vec3 at = trans ? trans->position() : tank.lastPosition();
    request->set_x(at.x);
    request->set_y(at.y);
    request->set_z(at.z);
    request->set_chassisAngle(trans ? trans->eulerAngles().y : 0.0f);
    TurretController* turret = tank.turretControl.get();
    request->set_turretAngle(turret ? turret->getTurretAngle(true, true) : 0.0f);
    request->set_gunAngle(turret ? turret->getBarrelAngle(true) : 0.0f);
    return request;
}

std::int64_t TankPlayerNet::sevRoomMoveRequest(TankAvatar& tank) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room) return 0;
    const std::int64_t now = room->rmGetCurSevRmTime();
    if (!room->roomId || room->roomId->empty()) return now;
    // Kept in a local because asking with true clears the flag, so a second query could miss the
    // move.
    const bool moved = tank.isMoved(true);
    TurretController* turret = tank.turretControl.get();
    if (!turret) return now;
    // A turret that turns on a standing tank is enough to send. Building the request records the
    // angles, so the next call compares against this pose.
    if (!moved && !turret->isTurretAngleChange() && !turret->isBarrelAngleChange()) return now;
    const auto request = moveRequest(tank);
    if (TankAvatar* mirror = tankTest.get()) {
        auto point = std::make_shared<protocol::RoomTank::RoomMovePoint>();
        // The mirror's point needs a time, which is not set on the request.
        point->set_lastMoveTime(now);
        point->set_x(request->x());
        point->set_y(request->y());
        point->set_z(request->z());
        point->set_chassisAngle(request->chassisAngle());
        point->set_turretAngle(request->turretAngle());
        point->set_gunAngle(request->gunAngle());
        mirror->addMovePoints({point}, false);
    }
    if (GameNet* net = GameNet::instance())
        net->SvcNetSend(protocol::Commands::MSG_ROOM_MOVE, request, 0, false, true);
    return now;
}

void TankPlayerNet::sevRoomMoveResponse(const std::optional<Bytes>& data) {
    Logger::Log("sevRoomMoveResponse", "white");
    const auto back = decodeBody<protocol::RoomMoveResponse>(data);
    const float values[] = {back->x(), back->y(), back->z(), back->chassisAngle(), back->turretAngle()};
    // One NaN or infinity drops the whole correction, so no part of it reaches the avatar.
    for (const float v : values)
        if (!std::isfinite(v)) {
            engine::Debug::LogWarning("move correction with a value that is no finite number: ignored");
            return;
        }
    protocol::RoomTank::RoomMovePoint point;
    point.set_x(back->x());
    point.set_y(back->y());
    point.set_z(back->z());
    point.set_chassisAngle(back->chassisAngle());
    point.set_turretAngle(back->turretAngle());
    // The point carries no gun angle, since none is taken from the reply.
    if (Avatar* avatar = PlayerAvatar::current()) avatar->avtSyncMovement(point, true);
}

void TankPlayerNet::bind(GameNet& net) {
    net.bindResponseHandler(protocol::Commands::MSG_ROOM_MOVE, sevRoomMoveResponse);
}

}  // namespace game

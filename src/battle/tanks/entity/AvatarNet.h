#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "battle/flow/EntityNetDefine.h"
#include "protocol/room/MoveReportFilter.h"

namespace game {

class Avatar;

// The network definition of an avatar: its requests are tracked by the network layer, its answers
// matched against them.
class AvatarNet : public EntityNetDefine {
public:
    using EntityNetDefine::EntityNetDefine;

    void enRequestBase(protocol::Commands command, int sequence) override;
    // A failure shows the standard response error; a success applies nothing here.
    void enResponseBase(const protocol::ResponseBase& response) override;
};

// The network definition of a building that this client drives: it sends the building's moves.
class BuildingNet : public AvatarNet {
public:
    using AvatarNet::AvatarNet;

    // Sends the building's position and heading when they changed since the last send; answers the
    // server room time either way.
    std::int64_t sevRoomMoveRequest(const Avatar& building);

private:
    protocol::BuildingMoveFilter lastSent_;  // the position and direction last sent
};

}  // namespace game

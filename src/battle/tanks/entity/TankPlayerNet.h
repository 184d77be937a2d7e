#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "battle/tanks/entity/AvatarNet.h"
#include "engine/Ref.h"
#include "net/GameMessage.h"

namespace game {

class GameNet;
class TankAvatar;
namespace protocol {
class RoomMoveRequest;
}

// The sender of the moves of a tank that this client drives (the player's own, or a computer tank it
// simulates): 2003 with the tank's pose, and the handler of the room server's corrections.
class TankPlayerNet : public AvatarNet {
public:
    using AvatarNet::AvatarNet;

    // A mirror tank for sync tests: every sent pose is also handed to it as a received move point.
    engine::Ref<TankAvatar> tankTest;

    // Sends the tank's pose when it moved, or its turret or barrel turned since the last send; clears
    // the tank's `moved` flag. Nothing goes out outside a room or for a tank without a turret. Answers
    // the room server's time read at the start either way.
    std::int64_t sevRoomMoveRequest(TankAvatar& tank);
    // The request for the tank's current pose; reading the angles records them on its turret.
    static std::shared_ptr<protocol::RoomMoveRequest> moveRequest(TankAvatar& tank);
    // The room server's correction: the logged-in player's tank is put back where the room has it. A
    // correction with a value that is not a finite number is logged and dropped.
    static void sevRoomMoveResponse(const std::optional<Bytes>& data);
    // Enters the correction handler in the network layer's dispatch table.
    static void bind(GameNet& net);
};

}  // namespace game

#pragma once

namespace game::protocol {

// Where the player's room stands, from its distribution through room-in to room over.
enum class RoomState { NONE = 0, WAIT_DISTRIBUTE = 1, WAIT_IN = 2, IN = 3, OVER = 4, INVALID = 5 };

}  // namespace game::protocol

#pragma once
// What the runner's step families share; included by the runner's own files only.
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "net/Player.h"
#include "services/room_team/RoomTeam.h"

namespace game::play {

constexpr const char* kArrival = "message";  // the kind of the tap's events
constexpr const char* kSent = "sent";        // and of what the client sent through it
constexpr const char* kWindow = "window";    // and of a window that opened

inline double seconds() {
    return engine::Engine::current().clock().realtimeSinceStartup();
}

inline RoomTeam* services() {
    return RoomTeam::of(Player::current());
}

}  // namespace game::play

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::protocol {
class RoomVector3f;
}

namespace game {

// One hit as a bullet reports it. `hitid` is 0 for the local player's own shot, else the shooter this
// client simulates; a negative `shooterid` is a building's shot.
struct BulletHitRequire {
    std::string bulletid;
    std::string equipno;
    std::string roomid;
    std::int64_t hitid = 0;
    std::int64_t hittime = 0;
    std::int64_t shooterid = 0;
    std::shared_ptr<protocol::RoomVector3f> shotpoint;
    std::vector<std::int64_t> targetid;
};

}  // namespace game

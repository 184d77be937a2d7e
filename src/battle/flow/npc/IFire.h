#pragma once
#include <memory>
#include <string>
#include <vector>

namespace game::protocol {
class RoomBullet;
}

namespace game {

// A non-player object that plays the room's fire broadcasts: a volley, or a spell by its id.
class IFire {
public:
    virtual ~IFire() = default;
    virtual void iFireTarget(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                             const std::string& spellId, bool isPlayerFire) = 0;
};

}  // namespace game

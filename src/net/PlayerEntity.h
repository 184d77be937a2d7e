#pragma once
#include <cstdint>

namespace game {

// The player's tank entity as the logged-in state sees it; the battle layer's avatars are ones, so
// `Player` answers their id without knowing the battle.
class PlayerEntity {
public:
    virtual std::int64_t playerEntityId() const = 0;

protected:
    ~PlayerEntity() = default;
};

}  // namespace game

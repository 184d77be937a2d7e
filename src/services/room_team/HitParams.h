#pragma once
#include <cstdint>
#include <string>

namespace game {

// One accepted hit on a tank of the hit broadcast, the payload of EVT_BATTLE_DAMAGE_UPDATE_INFO.
struct HitParams {
    std::int64_t targetId = 0;
    std::int64_t shotId = 0;
    std::int32_t damage = 0;
    std::int32_t targetcurhp = 0;
    bool critical = false;
    std::string bulletId;
};

}  // namespace game

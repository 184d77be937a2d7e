#pragma once
#include <string_view>

namespace game {

// Names under which battle values are published to the UI's property-binding cache.
struct ProperyCacheConfig {
    static constexpr std::string_view PLAYER_BATTLE_POINT = "player_battle_point";
    static constexpr std::string_view PLAYER_IS_ALIVE = "player_isalive";
    static constexpr std::string_view BATTLE_PLAYER_HP_CUR = "battle_player_hp_cur";
    static constexpr std::string_view BATTLE_PLAYER_HP_MAX = "battle_player_hp_max";
    static constexpr std::string_view BATTLE_PLAYER_IS_STEALTH = "battle_player_is_stealth";
};

}  // namespace game

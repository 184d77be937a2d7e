#pragma once

namespace game {

class BattleGameFrame;

// What the battle screen's widgets need of the game frames above them: the battle frame now loaded.
class BattleHudHost {
public:
    static constexpr const char* kServiceName = "battle HUD host";
    virtual ~BattleHudHost() = default;
    // Null outside a battle frame.
    virtual BattleGameFrame* battleFrame() = 0;
};

}  // namespace game

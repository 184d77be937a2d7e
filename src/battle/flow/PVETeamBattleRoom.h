#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/LocalRoomBase.h"

namespace game {

// The local room of every offline battle but the tutorial: 100 s long, killed tanks come back after
// the room row's revival time, the player may come back at once on request, and the result is fixed.
class PVETeamBattleRoom : public LocalRoomBase {
public:
    static constexpr std::int64_t kBattleLengthMs = 100000;

    struct ReBornData {
        std::int64_t id = 0;
        float rebornTime = 0;  // game time in seconds
    };

    ~PVETeamBattleRoom() override;

    std::string getRoomType() const override { return "TEAM_BATLE"; }
    void onKill(std::int64_t killer, std::int64_t killed) override;
    void onResult() override;
    void onInit() override;
    void onFini() override;
    bool onUpdate() override;

    bool isStart = false;
    // Pending revivals in the order of the kills.
    std::vector<ReBornData> rebornMap;
};

}  // namespace game

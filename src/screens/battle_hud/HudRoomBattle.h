#pragma once
#include <string>

#include "services/room_team/RoomTeamServices.h"

namespace game {

// What the room service needs of the battle screen: closing the battle notices at room over and the
// battle's sounds through the audio manager.
class HudRoomBattle final : public RoomBattle {
public:
    void closeMessageNotice() override;
    bool playBattleSound(const std::string& name) override;
};

}  // namespace game

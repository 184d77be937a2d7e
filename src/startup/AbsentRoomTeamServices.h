#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The stand-ins for what the room and team services need of subsystems not built yet; each issue that
// builds one provides its interface in the composition root and deletes its stand-in here.

// No battle sounds.
class AbsentRoomBattle final : public RoomBattle, public AbsentService {
public:
    void closeMessageNotice() override {}
    bool playBattleSound(const std::string&) override { return false; }
};

}  // namespace game

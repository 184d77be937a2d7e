#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The stand-ins for what the room and team services need of subsystems not built yet; each issue that
// builds one provides its interface in the composition root and deletes its stand-in here.

// No team or garage screens yet: no panel is current, the garage is not ready, nothing opens; a
// question nobody can answer is given up.
class AbsentRoomScreens final : public RoomScreens, public AbsentService {
public:
    std::string currentPanelName() override { return {}; }
    std::string topWindowName() override { return {}; }
    bool garageWindowReady() override { return false; }
    void openFormTeamWindow(bool) override {}
    void closeWindow(const std::string&, bool) override {}
    void askQuestion(const std::string&, const std::string&, std::function<void()>,
                     std::function<void()> onClose) override {
        if (onClose) onClose();
    }
};

}  // namespace game

#pragma once
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The screens the team and room services read and open, through the window manager and the garage.
class GarageRoomScreens final : public RoomScreens {
public:
    std::string currentPanelName() override;
    std::string topWindowName() override;
    bool garageWindowReady() override;
    // "FormTeamWindow" by name: nothing opens while no template of that name is in the asset folder.
    void openFormTeamWindow(bool isHost) override;
    void closeWindow(const std::string& name, bool animated) override;
    void askQuestion(const std::string& text, const std::string& button, std::function<void()> onConfirm,
                     std::function<void()> onClose) override;
};

}  // namespace game

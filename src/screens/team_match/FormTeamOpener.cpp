/*
 * Listens from Awake until OnDestroy for window-name events and opens the team lobby for
 * "FormTeamWindow", unless the garage is the current panel.
 */
#include "screens/team_match/FormTeamOpener.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/room_team/RoomTeam.h"
#include "ui/UIManager.h"

namespace game {

FormTeamOpener::FormTeamOpener()
    : open_(Callback<std::string>([this](std::string name) { onWindowNameOpen(name); })) {}

void FormTeamOpener::Awake() {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_WINDOW_NAME_OPEN), open_);
    listening_ = true;
}

void FormTeamOpener::OnDestroy() {
    // The flag keeps a component whose Awake never ran from removing a listener it did not add.
    if (listening_) Messenger::RemoveListener(gameEventKey(GameEvents::EVT_WINDOW_NAME_OPEN), open_);
    listening_ = false;
}

void FormTeamOpener::onWindowNameOpen(const std::string& name) {
    if (name != "FormTeamWindow") return;
    const UIManager* ui = UIManager::instance();
    if (ui && ui->currentPanel == std::string("GaragePanel")) return;
    const RoomTeam* rt = team_match::roomTeam();
    // Without a team service isHost is false, so the lobby opens as for a guest.
    const WindowParams params{{"isHost", rt && rt->team.isLeader()}};
    team_match::openWindow("FormTeamWindow", &params);
}

}  // namespace game

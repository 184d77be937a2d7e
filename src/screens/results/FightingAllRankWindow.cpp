/*
 * Keeps a board of the room's members current while its window is open. Opening registers for kill
 * and revive events and fills the rows once; each kill fills them again, and the local player's
 * revival closes the window. Closing removes the same registrations, so open and close have to
 * stay paired.
 */
#include "screens/results/FightingAllRankWindow.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/results/FightingRankItem.h"
#include "screens/results/ResultRoom.h"
#include "services/room_team/RoomCaster.h"
#include "ui/UIManager.h"

namespace game {

void FightingAllRankWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    refreshItems();
}

void FightingAllRankWindow::close(bool) {
    listen(false);
    Window::close(false);
}

void FightingAllRankWindow::listen(bool on) {
    // The callbacks are bound only when switching on and kept as members, so that switching off
    // passes the very ones that were registered.
    if (on) {
        revive_ =
            Callback<std::shared_ptr<protocol::RoomTank>>::bind(this, &FightingAllRankWindow::selfTankRevive);
        kill_ = Callback<RMKillMsg>::bind(this, &FightingAllRankWindow::killed);
    }
    listenGameEvent(on, GameEvents::EVT_BATTLE_REVIVE_SELF, revive_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL, kill_);
}

void FightingAllRankWindow::refreshItems() {
    const RoomCaster* room = results::room();
    // Without a room the list is empty, and every row is hidden by the loop below.
    const auto members =
        room ? room->RumGetPopUser(0, true) : std::vector<std::shared_ptr<protocol::RoomUser>>();
    // Runs over the rows, not the members: with 10 rows and 7 members the last 3 are hidden, while
    // members beyond the last row are not shown.
    for (std::size_t i = 0; i < FightRankItems.size(); ++i) {
        engine::GameObject* row = FightRankItems[i].get();
        if (!row) continue;
        auto* item = row->GetComponent<FightingRankItem>();
        if (i >= members.size() || !item) {
            row->SetActive(false);
            continue;
        }
        item->refreshRankUI(members[i]);
        // The number comes from the place in the list, so index 0 reads 1.
        if (item->RankNo) item->RankNo->setText(std::to_string(i + 1));
        row->SetActive(true);
    }
}

void FightingAllRankWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// Closes without the button sound, as no button was pressed.
void FightingAllRankWindow::selfTankRevive(std::shared_ptr<protocol::RoomTank>) {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void FightingAllRankWindow::describe(engine::TypeBuilder<FightingAllRankWindow>& t) {
    t.inherit<Window>()
        .field("FightRankItems", &FightingAllRankWindow::FightRankItems)
        .method("CloseWindow", &FightingAllRankWindow::CloseWindow);
}

}  // namespace game

/*
 * Shows the duel rooms as scene cards. open subscribes to the room-list event and copies the rooms
 * from the room service; ActiveRefresh sorts that copy and hands it to itemPanel, and the event
 * runs the same refresh. close removes the subscription, so open and close must stay paired.
 */
#include "screens/team_match/PkModMaxWindow.h"

#include <algorithm>
#include <memory>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "helpers/TankUtils.h"
#include "lua/LuaHelper.h"
#include "screens/team_match/FightModMaxWindow.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/room_team/RoomTeam.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

PkModMaxWindow::PkModMaxWindow() : typeListUpdate_([this] { ActiveRefresh(); }) {
    WindowLevel = 25;
}

void PkModMaxWindow::open(const WindowParams* params) {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), typeListUpdate_);
    Window::open(params);
    // The window keeps its own copy: later changes of the room service's list are not picked up.
    const RoomTeam* rt = team_match::roomTeam();
    // Without a room service the list is emptied, so cards from an earlier opening do not remain.
    pkdatas = rt ? rt->room.pkdatas : std::vector<SceneMapInfo>{};
    ActiveRefresh();
}

void PkModMaxWindow::close(bool playTween) {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), typeListUpdate_);
    Window::close(playTween);
}

// Sorts in place by idx. The sort is stable, so rooms with an equal idx keep the order in which
// the service listed them instead of swapping places between refreshes.
void PkModMaxWindow::ActiveRefresh() {
    std::stable_sort(pkdatas.begin(), pkdatas.end(),
                     [](const auto& a, const auto& b) { return a.idx < b.idx; });
    // A new list is built for each refresh and shared with the panel, so it stays valid after this
    // method returns.
    auto data = std::make_shared<PanelData>();
    for (const auto& e : pkdatas) data->emplace_back(e);
    if (auto* panel = itemPanel.get()) panel->itpRefreshItem(data, FightModMaxWindow::kCardPrefab, nullptr);
}

void PkModMaxWindow::returnButton() {
    LuaHelper::playUISound("ui_close");
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void PkModMaxWindow::ClickPlaySound() {
    LuaHelper::playUISound("ui_table");
}

void PkModMaxWindow::MakesureOverTimeEquip() {
    TankUtils::tkuGoBattleLimitByUseEquip(nullptr);
}

void PkModMaxWindow::describe(engine::TypeBuilder<PkModMaxWindow>& t) {
    t.inherit<LobbyWindow>()
        .field("itemPanel", &PkModMaxWindow::itemPanel)
        .method("returnButton", &PkModMaxWindow::returnButton)
        .method("ClickPlaySound", &PkModMaxWindow::ClickPlaySound)
        .method("MakesureOverTimeEquip", &PkModMaxWindow::MakesureOverTimeEquip)
        .method("onClickFilter", &PkModMaxWindow::onClickFilter);
}

}  // namespace game

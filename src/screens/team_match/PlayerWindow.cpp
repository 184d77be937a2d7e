/*
 * Fills a panel with the followed friends whenever the friend-list event names that kind. Awake
 * subscribes and Destroy, also reached through OnDestroy, unsubscribes. Each event rebuilds the
 * whole list from SocialManager, so no row state is kept here.
 */
#include "screens/team_match/PlayerWindow.h"

#include <memory>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "protocol/account_items/user.h"
#include "screens/team_match/FormTeamWindow.h"
#include "screens/team_match/PlayerItem.h"
#include "services/social/PlayerItemData.h"
#include "services/social/SocialManager.h"
#include "ui/ItemPanel.h"

namespace game {

PlayerWindow::PlayerWindow() : friendList_(Callback<int>([this](int kind) { friendListRefresh(kind); })) {}

void PlayerWindow::Awake() {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_FRIEND_LIST), friendList_);
    listening_ = true;
}

void PlayerWindow::Destroy() {
    // The flag lets Destroy be called directly and again by OnDestroy without removing the
    // listener twice.
    if (listening_) Messenger::RemoveListener(gameEventKey(GameEvents::EVT_FRIEND_LIST), friendList_);
    listening_ = false;
}

void PlayerWindow::friendListRefresh(int kind) {
    if (kind != static_cast<int>(SocialPlayerType::Friend)) return;
    // Without a SocialManager the list stays empty and is still handed to the panel.
    auto data = std::make_shared<PanelData>();
    if (SocialManager* social = SocialManager::instance())
        for (const auto& f : social->getFocusFriends()) {
            // Entries without a user record are left out, since the guid is read from it.
            if (!f.user) continue;
            PlayerItemData row;
            row.type = "Friend";
            row.fdata = f.user;
            // Stamped with the same clock the rows use for their invitation times.
            row.reflashTime = PlayerItem::engineSeconds();
            row.guid = f.user->id();
            row.onLineS = f.onlineState;
            data->emplace_back(std::move(row));
        }
    if (auto* panel = friendListPanel.get())
        panel->itpRefreshItem(data, FormTeamWindow::kPlayerPrefab, nullptr);
}

void PlayerWindow::describe(engine::TypeBuilder<PlayerWindow>& t) {
    t.field("friendListPanel", &PlayerWindow::friendListPanel);
}

}  // namespace game

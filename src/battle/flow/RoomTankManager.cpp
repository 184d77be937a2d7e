/*
 * Sends one revive event per non-null tank in the list, the self event when its id equals the
 * logged-in user's, otherwise the other event.
 */
#include "battle/flow/RoomTankManager.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"

namespace game {

RoomTankManager::~RoomTankManager() {
    // Only the registered manager clears the pointer, so destroying a later one keeps the first
    // registered.
    if (instance == this) instance = nullptr;
}

void RoomTankManager::Awake() {
    if (!instance) instance = this;
}

void RoomTankManager::RtmTankRevive(const std::vector<std::shared_ptr<protocol::RoomTank>>& tanks) {
    const Player* player = Player::current();
    const bool loggedIn = player && player->user;
    for (const auto& tank : tanks) {
        if (!tank) continue;
        const bool self = loggedIn && tank->id() == player->user->id();
        Messenger::Broadcast(
            gameEventKey(self ? GameEvents::EVT_BATTLE_REVIVE_SELF : GameEvents::EVT_BATTLE_REVIVE_OTHER),
            tank, false);
    }
}

}  // namespace game

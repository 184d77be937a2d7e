/*
 * Passes session calls on to Account and Player. Dropping the Account does not log out by itself,
 * so logout has to come before release.
 */
#include "net/AccountSession.h"

#include "net/Account.h"
#include "net/Player.h"

namespace game {

void AccountSession::logout() {
    Account::instance().accLogout();
}

void AccountSession::release() {
    Account::Release();
    Player::releaseInstance();
}

std::optional<SessionService::LoggedInUser> AccountSession::loggedInUser() {
    const Player* player = Player::current();
    if (!player || !player->user) return std::nullopt;
    return LoggedInUser{player->user->id(), player->user->lv()};
}

}  // namespace game

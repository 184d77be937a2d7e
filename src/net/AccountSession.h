#pragma once
#include "platform/SessionService.h"

namespace game {

// The logged-in account as the start-up chain and the platform bridges see it: the game's release logs
// the account out and drops it; the bridges read the logged-in user.
class AccountSession final : public SessionService {
public:
    // Player's held user, or nullopt while nobody is logged in (asking makes no Player).
    std::optional<LoggedInUser> loggedInUser() override;
    // Account::accLogout.
    void logout() override;
    // Account::Release.
    void release() override;
};

}  // namespace game

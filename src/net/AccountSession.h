#pragma once
#include <cstdint>
#include <optional>

namespace game {

// What the start-up chain and the platform bridges ask of the logged-in account: the game's release
// logs the account out and drops it; the bridges read the logged-in user.
class AccountSession {
public:
    struct LoggedInUser {
        std::int64_t id = 0;
        int level = 0;
    };
    // Account::accLogout, then Account::Release.
    static void accountLogout();
    static void accountRelease();
    // Player's held user, or nullopt while nobody is logged in (no Player is made by asking).
    static std::optional<LoggedInUser> loggedInUser();
};

}  // namespace game

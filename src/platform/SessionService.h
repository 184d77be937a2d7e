#pragma once
#include <cstdint>
#include <optional>

namespace game {

// The logged-in account (Player and Account) as the layers below it see it.
class SessionService {
public:
    static constexpr const char* kServiceName = "session";
    struct LoggedInUser {
        std::int64_t id = 0;
        int level = 0;
    };
    virtual ~SessionService() = default;

    // Player.instance's held User; nullopt when no player is logged in.
    virtual std::optional<LoggedInUser> loggedInUser() = 0;
    // Account::accLogout and Account::Release.
    virtual void logout() = 0;
    virtual void release() = 0;
};

}  // namespace game

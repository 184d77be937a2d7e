#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One name's lock after wrong passwords at the account login.
struct LoginCD {
    std::string userName;
    int nextCDTime = 0;                  // index of the next lock time
    std::int64_t attempLoginCDTime = 0;  // UTC seconds until which the name is refused
    int attemptLoginGameCount = 0;       // wrong passwords since the entry was made or last locked
    int attemptLoginGameMaxCount = 3;    // the count that locks next: 3 at first, 1 after a lock
};

// The lock list of the account login, kept in the preference "LOGINCD" as {"loginCDs": [...]}. The
// server keeps the lock that counts; this one spares the player a request that would be refused.
class LoginCDMap {
public:
    static constexpr const char* kPreference = "LOGINCD";

    std::vector<LoginCD> loginCDs;

    const LoginCD* find(const std::string& userName) const;
    // Seconds `userName` is still locked at `now` (UTC seconds); 0 or less when a login may go.
    std::int32_t secondsLeft(const std::string& userName, std::int64_t now) const;
    // Books a login's result with the configured lock times; true when the list must be saved (every
    // change but a name's first wrong password).
    bool attemptLoginResult(const std::string& userName, bool isSuccess,
                            const std::vector<std::int32_t>& cdTimes, std::int64_t now);

    std::string toJson() const;
    void saveLoginCD() const;
    // Appends the stored entries; an unreadable preference adds none.
    void loadLoginCD();
};

}  // namespace game

#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "AccountStore.h"
#include "DevServer.h"
#include "LoginLocks.h"
#include "PlayerStates.h"

namespace devserver {

// The login server (guest creation, password check, login token) and the logic server's login part
// (enter-game with the token, reconnect, logout, and the kick of a session whose account logs in again).
class LoginServers {
public:
    // Reply codes beyond success (1); 3 is the verification failure the client keeps on its screen.
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kBadRequest = 2;
    static constexpr std::int32_t kVerifyFailed = 3;
    static constexpr std::int32_t kBadToken = 4;
    // The name is locked on this device after repeated wrong passwords; the right password waits too.
    static constexpr std::int32_t kLocked = 5;
    using Clock = std::function<std::int64_t()>;  // ms

    LoginServers(AccountStore& accounts, PlayerStates& states, std::string logicHost, int logicPort);
    void install(DevServer& server);
    // The lock times after wrong passwords (seconds, one per lock step) and the clock they run on.
    void setLocks(std::vector<std::int64_t> lockSeconds, Clock clock);
    // The battle room an account still sits in (empty for none): the enter-game record names it, so a
    // client started again during its battle goes back into it.
    using RoomOf = std::function<std::string(std::int64_t accountId)>;
    void setRoomOf(RoomOf roomOf) { roomOf_ = std::move(roomOf); }
    // The account entered on a logic connection, or 0.
    std::int64_t accountOf(std::int64_t logicNetId) const;
    const PlayerAccount* account(std::int64_t id) const { return accounts_.byId(id); }
    const std::map<std::int64_t, PlayerAccount>& accounts() const { return accounts_.all(); }
    // The logic connection of a logged-in account, or 0.
    std::int64_t logicSessionOf(std::int64_t accountId) const;
    // The account whose session the client at `address` (host:port) holds, or 0: the one that entered
    // the game last from that socket (a client's connections all leave from one), still logged in, whose
    // logic connection is up or has been gone for no longer than kResumeMs.
    std::int64_t accountAt(const std::string& address) const;
    // How long after its logic connection went a player may take up its session on a new one.
    static constexpr std::int64_t kResumeMs = 60'000;
    const std::map<std::int64_t, std::int64_t>& online() const { return online_; }  // account -> session
    // The whole seconds the account has been online since it entered or since the last call (0 when
    // offline); the rest of a second carries over to the next call. Runs on the lock clock.
    std::int64_t takeOnlineSeconds(std::int64_t accountId);
    // The seconds the next takeOnlineSeconds would give, leaving them uncounted.
    std::int64_t uncountedOnlineSeconds(std::int64_t accountId) const;

private:
    struct Pending {
        std::int64_t accountId = 0;
        std::int64_t expiresAt = 0;  // ms
    };

    void login(DevServer& server, const Session& session, const DecodedFrame& frame);
    void enterGame(DevServer& server, const Session& session, const DecodedFrame& frame);
    void reconnect(DevServer& server, const Session& session, const DecodedFrame& frame);
    void gone(const Session& session);
    void logout(DevServer& server, const Session& session, const DecodedFrame& frame);

    AccountStore& accounts_;
    PlayerStates& states_;
    std::string logicHost_;
    int logicPort_;
    std::map<std::string, Pending> tokens_;
    LoginLocks locks_{{60, 300}};
    Clock clock_;
    RoomOf roomOf_;
    std::map<std::int64_t, std::int64_t> online_;      // account id -> logic session
    std::map<std::int64_t, std::int64_t> sessions_;    // logic session -> account id
    std::map<std::int64_t, std::int64_t> onlineFrom_;  // account id -> ms online time counts from
    std::map<std::int64_t, std::string> addressOf_;    // account id -> its client's address
    std::map<std::int64_t, std::int64_t> lostAt_;      // account id -> ms its logic connection went

    std::int64_t nowMs() const;
    // Adds the online time not yet counted to the account's daily online record.
    void countOnline(std::int64_t accountId);
};

}  // namespace devserver

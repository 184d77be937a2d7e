/*
 * Takes a player from password to a running session and keeps track of who is online. A login
 * checks the password and its locks, then hands out a short-lived token with the logic server's
 * address; entering the game trades that token for a session. sessions_ maps a live connection to
 * its account and online_ maps the account back to its connection. A lost connection leaves
 * sessions_ but stays in online_, so a reconnect from the same address can take the session up
 * again. Logging out clears both.
 */
#include "LoginServers.h"

#include <algorithm>
#include <cctype>

#include "ActiveSeeds.h"
#include "InventoryKit.h"
#include "Replies.h"
#include "SignInDays.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/login_relays.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"

namespace devserver {
namespace {

using namespace game::protocol;
// Measured on the wall clock, even when setLocks has given the class another clock.
constexpr std::int64_t kTokenLifeMs = 60'000;

std::string newToken() {
    return randomHex(24);
}

// A country code as a client finds it for its player: two or three letters, kept in lower case; empty
// for anything else.
std::string countryCodeOf(std::string code) {
    // The lambdas take unsigned char because the <cctype> functions are undefined for negative
    // values, which a plain char may hold for non-ASCII bytes.
    if (code.size() < 2 || code.size() > 3 ||
        !std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); }))
        return {};
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

}  // namespace

LoginServers::LoginServers(AccountStore& accounts, PlayerStates& states, std::string logicHost, int logicPort)
    : accounts_(accounts), states_(states), logicHost_(std::move(logicHost)), logicPort_(logicPort) {}

std::int64_t LoginServers::nowMs() const {
    return clock_ ? clock_() : wallClockMs();
}

// Whole seconds since the start mark in onlineFrom_; 0 for an account without a mark, or when the
// clock has gone back behind it.
std::int64_t LoginServers::uncountedOnlineSeconds(std::int64_t accountId) const {
    const auto it = onlineFrom_.find(accountId);
    return it == onlineFrom_.end() ? 0 : std::max<std::int64_t>(0, (nowMs() - it->second) / 1000);
}

std::int64_t LoginServers::takeOnlineSeconds(std::int64_t accountId) {
    const std::int64_t seconds = uncountedOnlineSeconds(accountId);
    // The mark moves by the whole seconds taken, not to the present, so the fraction is kept for
    // the next call: after 2500 ms this returns 2 and leaves 500 ms uncounted.
    if (const auto it = onlineFrom_.find(accountId); it != onlineFrom_.end()) it->second += seconds * 1000;
    return seconds;
}

void LoginServers::countOnline(std::int64_t accountId) {
    if (const std::int64_t seconds = takeOnlineSeconds(accountId); seconds > 0)
        if (const auto data = states_.get(accountId)) {
            ActiveSeeds::addOnlineSeconds(*data, seconds);
            states_.save(accountId);
        }
}

// Replaces the lock table, so counts and locks gathered before are dropped. An empty clock makes
// nowMs fall back to the wall clock.
void LoginServers::setLocks(std::vector<std::int64_t> lockSeconds, Clock clock) {
    locks_ = LoginLocks(std::move(lockSeconds));
    clock_ = std::move(clock);
}

// 0 for a connection that has not entered the game, and also for one that was lost, kicked or
// logged out.
std::int64_t LoginServers::accountOf(std::int64_t logicNetId) const {
    const auto it = sessions_.find(logicNetId);
    return it == sessions_.end() ? 0 : it->second;
}

void LoginServers::install(DevServer& server) {
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Login, Commands::MSG_LOGIN, bind(&LoginServers::login));
    server.setHandler(Role::Logic, Commands::MSG_ENTER_GAME, bind(&LoginServers::enterGame));
    server.setHandler(Role::Logic, Commands::MSG_RECONNECT_USEDATA, bind(&LoginServers::reconnect));
    server.setHandler(Role::Logic, Commands::MSG_LOGOUT, bind(&LoginServers::logout));
    server.setGoneHandler(Role::Logic, [this](DevServer&, const Session& session) { gone(session); });
}

// The account whose session a new connection from this address may take up, or 0. It must still be
// in online_, and either its old connection is still known or it was lost no longer than kResumeMs
// ago.
std::int64_t LoginServers::accountAt(const std::string& address) const {
    for (const auto& [account, from] : addressOf_) {
        const auto online = online_.find(account);
        if (from != address || online == online_.end()) continue;
        if (sessions_.count(online->second)) return account;  // its logic connection is still there
        const auto lost = lostAt_.find(account);
        if (lost != lostAt_.end() && nowMs() - lost->second <= kResumeMs) return account;
    }
    return 0;
}

void LoginServers::gone(const Session& session) {
    const auto it = sessions_.find(session.netId);
    // A connection that was kicked, replaced by a reconnect or logged out has already left
    // sessions_, so its closing does not mark the account as lost.
    if (it == sessions_.end()) return;
    // Kept online for a while: the client dials again after a silence and takes its session up.
    lostAt_[it->second] = nowMs();
    sessions_.erase(it);
}

// May name a connection that is already gone, since losing one leaves online_ as it is.
std::int64_t LoginServers::logicSessionOf(std::int64_t accountId) const {
    const auto it = online_.find(accountId);
    return it == online_.end() ? 0 : it->second;
}

void LoginServers::login(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = ProtocolSerializerTable::DeserializeData<LoginRequest>(frame.payload);
    const auto& params = request->params();
    if (!params || params->passwd().empty()) {
        replyCode<LoginResponse>(server, session, frame, kBadRequest);
        return;
    }
    const PlayerAccount* account = nullptr;
    bool created = false;
    if (params->username().empty()) {
        // A guest: the one this device made and never learnt the name of, or a new one.
        account = accounts_.unnamedGuest(params->deviceid(), params->passwd());
        if (!account) {
            account = &accounts_.createGuest(params->passwd(), params->deviceid());
            created = true;
        }
    } else {
        const std::int64_t now = nowMs();
        const std::string& name = params->username();
        // Checked before the password, so while the lock runs even the right password is refused,
        // and no try is counted.
        if (locks_.lockedFor(name, params->deviceid(), now) > 0) {
            logLine("login locked for " + name);
            replyCode<LoginResponse>(server, session, frame, kLocked);
            return;
        }
        account = accounts_.byName(name);
        if (account && !accounts_.passwordMatches(*account, params->passwd())) account = nullptr;
        // An unknown name and a wrong password both arrive here as null: both count towards a lock
        // and get the same code, so the answer does not tell whether the name exists.
        if (account) {
            locks_.rightPassword(name, params->deviceid());
            // A guest's device that logs in by the name has kept it: from now on its nameless logins
            // make a new guest. Marked no sooner, so a server that dies before its enter-game reply
            // reached the device finds that device's guest again.
            accounts_.markNamed(account->id);
        } else {
            locks_.wrongPassword(name, params->deviceid(), now);
            // The wrong password that starts a lock is answered with the lock.
            if (locks_.lockedFor(name, params->deviceid(), now) > 0) {
                logLine("login locked for " + name);
                replyCode<LoginResponse>(server, session, frame, kLocked);
                return;
            }
        }
    }
    if (!account) {
        logLine("login refused for " + params->username());
        replyCode<LoginResponse>(server, session, frame, kVerifyFailed);
        return;
    }
    // The country the client found for its player is the account's until the player picks another.
    if (const std::string country = countryCodeOf(params->country()); !country.empty())
        if (const auto state = states_.get(*account);
            state && state->user()->country().value_or("").empty()) {
            state->user()->set_country(country);
            states_.save(account->id);
        }
    // Expired tokens are swept at each successful login, which keeps those of clients that never
    // entered from piling up. erase returns the next entry, so the loop advances only when it
    // keeps one.
    for (auto it = tokens_.begin(); it != tokens_.end();)
        it = it->second.expiresAt < wallClockMs() ? tokens_.erase(it) : ++it;
    const std::string token = newToken();
    tokens_[token] = Pending{account->id, wallClockMs() + kTokenLifeMs};
    LoginResponse response;
    response.set_responseBase(envelope(frame, kOk));
    auto data = std::make_shared<LoginResponse::Data>();
    data->set_logicip(logicHost_);
    data->set_logicport(logicPort_);
    data->set_token(token);
    data->set_create(created ? 1 : 0);
    response.set_data(data);
    logLine("login " + account->name + (created ? " (created)" : ""));
    reply(server, session, frame, response);
}

void LoginServers::enterGame(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = ProtocolSerializerTable::DeserializeData<EnterGameRequest>(frame.payload);
    const auto& params = request->params();
    const auto pending = params && params->token() ? tokens_.find(*params->token()) : tokens_.end();
    // The expiry is tested again here, because the sweep runs only at a login and may not have
    // reached this token yet.
    if (pending == tokens_.end() || pending->second.expiresAt < wallClockMs()) {
        if (pending != tokens_.end()) tokens_.erase(pending);
        replyCode<EnterGameResponse>(server, session, frame, kBadToken);
        return;
    }
    const std::int64_t accountId = pending->second.accountId;
    tokens_.erase(pending);  // a token enters once
    const PlayerAccount* account = accounts_.byId(accountId);
    if (!account) {
        replyCode<EnterGameResponse>(server, session, frame, kBadToken);
        return;
    }
    // An account has one session: the older connection is kicked and taken out of sessions_ before
    // the new one is entered. Left there, its closing would mark the account as lost while the
    // player is online.
    if (const auto it = online_.find(accountId); it != online_.end() && it->second != session.netId) {
        logLine("kick " + account->name + ": logged in again");
        server.kick(it->second);
        sessions_.erase(it->second);
    }
    online_[accountId] = session.netId;
    sessions_[session.netId] = accountId;
    onlineFrom_[accountId] = nowMs();
    // One client socket is one player's: another account entered from it before is not resumed on it.
    std::erase_if(addressOf_, [&](const auto& entry) { return entry.second == session.address; });
    addressOf_[accountId] = session.address;
    lostAt_.erase(accountId);
    EnterGameResponse response;
    response.set_responseBase(envelope(frame, kOk));
    const auto data = states_.get(*account);
    // Runs before the copy below, so whatever it changes in the record is part of the answer.
    openToday(states_, accountId, *data, nowSeconds());
    // The answer's own copy of the record names the room: the kept one changes with the battle.
    auto snapshot = std::make_shared<EnterGameResponse::Data>(*data);
    // Copying Data copies just the pointer to the user. Without a User of its own, the room id set
    // below would be written into the kept record.
    snapshot->set_user(std::make_shared<User>(*data->user()));
    const std::string room = roomOf_ ? roomOf_(accountId) : std::string();
    if (!room.empty()) snapshot->user()->set_roomid(room);
    response.set_data(snapshot);
    logLine("enter game " + account->name + (room.empty() ? "" : " (still in " + room + ")"));
    reply(server, session, frame, response);
}

// A connection that already has a session just gets its user record again. An unknown one is
// matched by its address and takes over the account's session, without a token or password. If no
// account matches, the answer is kBadToken without data.
void LoginServers::reconnect(DevServer& server, const Session& session, const DecodedFrame& frame) {
    ReconnectUserDataResponse response;
    const auto it = sessions_.find(session.netId);
    const std::int64_t accountId = it == sessions_.end() ? accountAt(session.address) : it->second;
    const PlayerAccount* account = accountId ? accounts_.byId(accountId) : nullptr;
    // online_.at cannot throw here, because accountAt returns only accounts it has found in
    // online_.
    if (account && it == sessions_.end()) {
        // A new connection from the player's own socket: the old one is dead on the client's side.
        const std::int64_t old = online_.at(accountId);
        sessions_.erase(old);
        online_[accountId] = session.netId;
        sessions_[session.netId] = accountId;
        lostAt_.erase(accountId);
        logLine("resume " + account->name + " on peer " + std::to_string(session.netId) + " (was " +
                std::to_string(old) + ")");
    } else if (!account) {
        logLine("reconnect from " + session.address + " refused: no session to resume");
    }
    response.set_responseBase(envelope(frame, account ? kOk : kBadToken));
    if (account) {
        auto data = std::make_shared<ReconnectUserDataResponse::Data>();
        data->set_user(states_.get(*account)->user());
        response.set_data(data);
    }
    reply(server, session, frame, response);
}

void LoginServers::logout(DevServer& server, const Session& session, const DecodedFrame& frame) {
    if (const auto it = sessions_.find(session.netId); it != sessions_.end()) {
        // The seconds must be counted before onlineFrom_ is erased, since they are measured from
        // its mark. Erasing the address as well means a later reconnect from it no longer finds
        // this account. A connection without a session is answered kOk too.
        countOnline(it->second);
        onlineFrom_.erase(it->second);
        online_.erase(it->second);
        addressOf_.erase(it->second);
        lostAt_.erase(it->second);
        sessions_.erase(it);
    }
    server.replyCode(session, frame, kOk);
}

}  // namespace devserver

#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "DevServer.h"
#include "LoopbackPlayer.h"
#include "ServerStack.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/room/room_clock.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace devserver {

// The development server in this process on free loopback ports, its room clock in the test's hands,
// with players that log in through the login and logic servers.
class ServerFixture : public ::testing::Test {
protected:
    using C = game::protocol::Commands;
    using L = LoopbackPlayer::Link;

    void SetUp() override {
        accounts = std::make_unique<AccountStore>(state.str());
        server = std::make_unique<DevServer>();
        ports = server->start("127.0.0.1", Ports{});
        ASSERT_TRUE(ports);
        ServerStack::Options options;
        options.roomSeconds = roomSeconds;
        options.clock = [this] { return now; };
        options.logicClock = [this] { return logicNow; };
        options.loginClock = [this] { return loginNow; };
        options.roomBots = roomBots;
        options.robotHealth = robotHealth;
        options.buildings = buildings;
        stack = std::make_unique<ServerStack>(*server, *ports, *accounts, DEVSERVER_GAME_DATA, options);
    }
    void TearDown() override {
        stack.reset();
        server->stop();
    }

    // Pumps the server and services the players until `done` holds (false once the deadline passed).
    bool until(const std::function<bool()>& done) {
        return pumpUntil(done, loopbackDeadline(), [this] {
            stack->pump(1);
            for (LoopbackPlayer* p : players) p->service();
        });
    }
    // The next message under `cmd`, decoded (null when it does not decode); the test stops with
    // `WaitFailed` when none comes.
    template <class Message>
    std::shared_ptr<Message> await(LoopbackPlayer& p, C cmd) {
        std::optional<std::string> bytes;
        if (!until([&] { return (bytes = p.take(cmd)).has_value(); }))
            throw WaitFailed("no " + std::string(game::protocol::enumName(cmd)) + " for player " +
                             std::to_string(p.id));
        return game::protocol::ProtocolSerializerTable::DeserializeData<Message>(*bytes);
    }
    // The code of the logic server's reply to `p`'s request; 0 when no reply came.
    template <class Response, class Request>
    int replyCode(LoopbackPlayer& p, C cmd, Request& request) {
        p.request(L::Logic, cmd, request);
        const auto reply = await<Response>(p, cmd);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    // Everything the server sent `p` on `link` before now has arrived: a request answered on the same
    // connection comes after it.
    void barrier(LoopbackPlayer& p, L link) {
        if (link == L::Room) {
            game::protocol::RoomSyncTimeRequest sync;
            sync.set_clienttime(1);
            p.send(L::Room, C::MSG_ROOM_SYNC_TIME, sync);
            await<game::protocol::RoomSyncTimeResponse>(p, C::MSG_ROOM_SYNC_TIME);
        } else {
            game::protocol::TeamExistCheckRequest check;
            p.request(L::Logic, C::MSG_ROOM_TEAM_EXIST_CHECK, check);
            await<game::protocol::TeamExistResponse>(p, C::MSG_ROOM_TEAM_EXIST);
        }
    }

    // A new guest account, logged in through the login server (with the country its client found) and
    // entered on the logic server.
    void login(LoopbackPlayer& p, const std::string& country = "") {
        players.push_back(&p);
        const std::string password = "secret-" + std::to_string(players.size());
        const PlayerAccount& account = accounts->createGuest(password, "device");
        p.id = account.id;
        passwords[p.id] = password;
        ASSERT_NO_FATAL_FAILURE(enterAs(p, account.name, country));
    }
    // `fresh`, a client started again, logs in as the account of `before` (whose links stay as they
    // were, as a crashed client leaves them).
    void loginAgain(LoopbackPlayer& fresh, const LoopbackPlayer& before) {
        fresh.id = before.id;
        ASSERT_NO_FATAL_FAILURE(enterAs(fresh, accounts->byId(before.id)->name, ""));
    }
    void enterAs(LoopbackPlayer& p, const std::string& name, const std::string& country) {
        if (std::find(players.begin(), players.end(), &p) == players.end()) players.push_back(&p);
        p.connect(L::Login, ports->login);
        ASSERT_TRUE(until([&] { return p.up(L::Login); }));
        game::protocol::LoginRequest login;
        auto params = std::make_shared<game::protocol::LoginRequest::Params>();
        params->set_username(name);
        params->set_passwd(passwords.at(p.id));
        params->set_deviceid("device");
        if (!country.empty()) params->set_country(country);
        login.set_params(params);
        p.request(L::Login, C::MSG_LOGIN, login);
        const auto token = await<game::protocol::LoginResponse>(p, C::MSG_LOGIN);
        ASSERT_TRUE(token && token->data());
        p.connect(L::Logic, ports->logic);
        ASSERT_TRUE(until([&] { return p.up(L::Logic); }));
        game::protocol::EnterGameRequest enter;
        auto enterParams = std::make_shared<game::protocol::EnterGameRequest::Params>();
        enterParams->set_token(token->data()->token());
        enter.set_params(enterParams);
        p.request(L::Logic, C::MSG_ENTER_GAME, enter);
        const auto entered = await<game::protocol::EnterGameResponse>(p, C::MSG_ENTER_GAME);
        ASSERT_TRUE(entered && entered->responseBase());
        ASSERT_EQ(entered->responseBase()->code(), 1);
        lastEntry = entered;
    }

    // Team steps as the client sends them; each returns the reply's code (0 for none).
    std::shared_ptr<game::protocol::CreateTeamResponse> createTeam(LoopbackPlayer& p,
                                                                   const std::string& type) {
        game::protocol::CreateTeamRequest create;
        auto params = std::make_shared<game::protocol::CreateTeamRequest::Params>();
        params->set_bigtype("TEAM");
        params->set_type(type);
        create.set_params(params);
        p.request(L::Logic, C::MSG_ROOM_TEAM_CREATE, create);
        return await<game::protocol::CreateTeamResponse>(p, C::MSG_ROOM_TEAM_CREATE);
    }
    // The code of a reply that holds an envelope only.
    int code(LoopbackPlayer& p, C cmd) {
        const auto reply = await<game::protocol::AddTeamResponse>(p, cmd);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    void ready(LoopbackPlayer& p, const std::string& teamId, int prepare = 1) {
        game::protocol::PrepareTeamRequest request;
        auto params = std::make_shared<game::protocol::PrepareTeamRequest::Params>();
        params->set_teamId(teamId);
        params->set_prepare(prepare);
        request.set_params(params);
        p.request(L::Logic, C::MSG_ROOM_TEAM_PREPARE, request);
    }
    int match(LoopbackPlayer& p) {
        game::protocol::MateTeamRequest request;
        p.request(L::Logic, C::MSG_ROOM_TEAM_MATE, request);
        return code(p, C::MSG_ROOM_TEAM_MATE);
    }

    std::int64_t loginNow = 1'000'000;                             // the login locks' clock, ms
    std::map<std::int64_t, std::string> passwords;                 // account id -> its guest secret
    std::shared_ptr<game::protocol::EnterGameResponse> lastEntry;  // the last enter-game answer
    TempDir state;
    // Set before SetUp: the computer tanks of each room, the buildings layout (none by default) and the
    // rooms' battle time.
    int roomBots = 0;
    std::int32_t robotHealth = 0;
    std::string buildings;
    std::int64_t roomSeconds = 13;  // 8 s of play after the clients' 5 s hold
    std::unique_ptr<AccountStore> accounts;
    std::unique_ptr<DevServer> server;
    std::optional<Ports> ports;
    std::unique_ptr<ServerStack> stack;
    std::int64_t now = 1'000'000;  // room time
    // The logic server's clock, which the timed rooms follow: 2026-12-28 12:00 UTC.
    static constexpr std::int64_t kDay = 1'798'416'000'000;
    std::int64_t logicNow = kDay + 12 * 3'600'000;
    std::vector<LoopbackPlayer*> players;
};

}  // namespace devserver

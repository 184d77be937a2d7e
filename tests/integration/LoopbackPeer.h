/*
 * Plays a second player inside the test process, speaking to the servers with protocol messages
 * instead of running a client. logIn takes a token from the login server and enters the logic
 * server with it; after that, ask and code send requests over the logic link. All waiting goes
 * through pump, which is also what services the connection, so messages move only while a test
 * waits in one of these methods.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "devserver/LoopbackPlayer.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "support/DevServerProcess.h"
#include "support/PumpUntil.h"

namespace game {

// The other player: a loopback peer of the server that the client under test meets (named apart from
// the client's own Peer, which the test links too).
class LoopbackPeer {
public:
    using L = devserver::LoopbackPlayer::Link;
    using C = protocol::Commands;

    // Serviced while `done` waits, up to `seconds`.
    bool pump(const std::function<bool()>& done, int seconds = 60) {
        // Each round services the player and then sleeps 5 ms, so the wait does not keep a core
        // busy. `done` may take messages from the player, as await does.
        return pumpUntil(done, loopbackDeadline(std::chrono::seconds(seconds)), [this] {
            player.service();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    }
    // The condition stores what it takes, so the bytes are still there once the wait ends. A
    // timeout throws WaitFailed with the command's number instead of returning null.
    template <class Message>
    std::shared_ptr<Message> await(C cmd, int seconds = 60) {
        std::optional<std::string> bytes;
        if (!pump([&] { return (bytes = player.take(cmd)).has_value(); }, seconds))
            throw WaitFailed("no " + std::to_string(static_cast<int>(cmd)) + " within " +
                             std::to_string(seconds) + " s");
        return protocol::ProtocolSerializerTable::DeserializeData<Message>(*bytes);
    }
    // The reply is matched by its command alone, so keep one request per command open at a time.
    template <class Response, class Request>
    std::shared_ptr<Response> ask(C cmd, Request& request) {
        player.request(L::Logic, cmd, request);
        return await<Response>(cmd);
    }
    // Gives 0 also when the reply or its response base is null; a reply that never comes throws
    // out of await instead.
    template <class Response, class Request>
    int code(C cmd, Request& request) {
        const auto reply = ask<Response>(cmd, request);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    // A new guest through the login and logic servers; its user record.
    std::shared_ptr<protocol::User> logIn(const DevServerProcess& server) {
        // The order is fixed: the token that opens the game on the logic server comes from the
        // login reply. A link that does not come up or a reply without data gives nullptr, while a
        // missing reply throws.
        player.connect(L::Login, server.login);
        if (!pump([&] { return player.up(L::Login); })) return nullptr;
        protocol::LoginRequest login;
        login.set_params(std::make_shared<protocol::LoginRequest::Params>());
        login.params()->set_username(std::string());
        login.params()->set_passwd(std::string("peer-secret"));
        login.params()->set_deviceid(std::string("peer-device"));
        player.request(L::Login, C::MSG_LOGIN, login);
        const auto token = await<protocol::LoginResponse>(C::MSG_LOGIN);
        if (!token || !token->data()) return nullptr;
        player.connect(L::Logic, server.logic);
        if (!pump([&] { return player.up(L::Logic); })) return nullptr;
        protocol::EnterGameRequest enter;
        enter.set_params(std::make_shared<protocol::EnterGameRequest::Params>());
        enter.params()->set_token(token->data()->token());
        const auto entered = ask<protocol::EnterGameResponse>(C::MSG_ENTER_GAME, enter);
        return entered && entered->data() ? entered->data()->user() : nullptr;
    }
    // Public, so a test can also send requests or take messages on it directly.
    devserver::LoopbackPlayer player;
};

}  // namespace game

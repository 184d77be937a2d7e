/*
 * Runs the client's network and room services inside the test against a dev server process on
 * loopback. A derived test calls setUpNet, then logIn, then works through net and room(), and ends
 * with tearDownNet. The handlers bound in setUpNet only store the decoded replies; logIn waits on
 * those members while pumpUntil runs frames. The login reply supplies the port and token for the
 * second connection, so the two stages cannot be swapped.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ClientConfig.h"
#include "engine/EngineFixture.h"
#include "net/GameNet.h"
#include "net/Net.h"
#include "net/Player.h"
#include "net/RequestEnvelope.h"
#include "net/ResponseDecode.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/user.h"
#include "services/room_team/RoomTeam.h"
#include "startup/CompositionRoot.h"
#include "support/DevServerProcess.h"
#include "support/PumpUntil.h"

namespace game {

// The game library's network and room services against a tank-devserver of the test's own, with a
// guest that logs in at the protocol level: the login server, then the logic server's enter-game.
class GuestLoginTest : public EngineTest {
protected:
    // The process object is built with the fixture, before a setup method can run, so its
    // arguments have to come through here; setUpNet only checks that it started.
    explicit GuestLoginTest(std::vector<std::string> serverArguments = {})
        : server(DEVSERVER_PATH, std::move(serverArguments)) {}

    // Composes the services (from `given`) and binds the network and the room services.
    void setUpNet(const SubsystemServices& given) {
        ASSERT_TRUE(server.started()) << server.output();
        composeServices(world->facility<Services>(), given);
        // The queues are reached by a static call and can outlast one test's GameNet, so messages
        // left by an earlier test are dropped first.
        GameNet::queues().clear();
        ClientConfig::ConfigClean();
        ClientConfig::AddConfig("loginserver", "\"127.0.0.1:" + std::to_string(server.login) + "\"");
        net = world->createObject("GameNet")->AddComponent<GameNet>();
        net->setLibrary(library);
        RoomTeam::bind(*net);
        net->bindResponseHandler(protocol::Commands::MSG_LOGIN, [this](const std::optional<Bytes>& d) {
            loginReply = decodeBody<protocol::LoginResponse>(d);
        });
        net->bindResponseHandler(protocol::Commands::MSG_ENTER_GAME, [this](const std::optional<Bytes>& d) {
            enterReply = decodeBody<protocol::EnterGameResponse>(d);
        });
        frame();
    }
    void tearDownNet() {
        // The player logs out while the network still stands. The checks let this run after a
        // setup that stopped early, when there may be no player and net may still be null.
        if (Player* player = Player::current()) player->plyLogout();
        if (net && net->isStartNet()) net->StopNet(0);
        frame();
        ClientConfig::ConfigClean();
    }
    bool pumpUntil(const std::function<bool()>& condition) {
        // The leading colons pick the free function; the plain name would find this member again.
        // The short sleep between frames leaves the server process time to answer.
        return ::pumpUntil(condition, loopbackDeadline(pumpLimit), [this] {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    // A new guest of the device, logged in and entered; `enter` fills further enter-game fields.
    void logIn(const std::string& password, const std::string& device,
               const std::function<void(protocol::EnterGameRequest::Params&)>& enter = {}) {
        using C = protocol::Commands;
        // A failed assertion only leaves this method, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        ASSERT_TRUE(net->StartNet());
        net->ConnectToLoginServer();
        ASSERT_TRUE(pumpUntil([this] { return net->isLoginServerConnect(); }));
        auto login = std::make_shared<protocol::LoginRequest>();
        login->set_requestBase(RequestEnvelope::make(C::MSG_LOGIN, *net));
        auto params = std::make_shared<protocol::LoginRequest::Params>();
        params->set_passwd(password);
        params->set_deviceid(device);
        login->set_params(params);
        net->SvcNetSend(C::MSG_LOGIN, login, 1, true, false);
        // The stored replies are not reset here, so this wait holds for one login per fixture
        // object.
        ASSERT_TRUE(pumpUntil([this] { return loginReply != nullptr; }));
        ASSERT_EQ(loginReply->responseBase()->code(), 1);
        net->SetLogicServerInfo("127.0.0.1", loginReply->data()->logicport());
        net->ConnectToLogicServer();
        ASSERT_TRUE(pumpUntil([this] { return net->isLogicServerConnect(); }));
        auto request = std::make_shared<protocol::EnterGameRequest>();
        request->set_requestBase(RequestEnvelope::make(C::MSG_ENTER_GAME, *net));
        auto enterParams = std::make_shared<protocol::EnterGameRequest::Params>();
        enterParams->set_token(loginReply->data()->token());
        // Runs after the token is set, so the callback sees it and can add to or replace what is
        // sent.
        if (enter) enter(*enterParams);
        request->set_params(enterParams);
        net->SvcNetSend(C::MSG_ENTER_GAME, request, 1, true, false);
        ASSERT_TRUE(pumpUntil([this] { return enterReply != nullptr; }));
        ASSERT_EQ(enterReply->responseBase()->code(), 1);
        Player::instance().user = enterReply->data()->user();
    }
    // Call it after logIn, since it goes through the current player.
    RoomCaster& room() { return RoomTeam::of(Player::current())->room; }

    // Declared before the other members here and so destroyed after them: library goes before the
    // server object does.
    DevServerProcess server;
    std::chrono::seconds pumpLimit{20};  // how long one wait of the test may take
    Net library;
    // Not owned: the component belongs to the object that setUpNet creates in world.
    GameNet* net = nullptr;
    std::shared_ptr<protocol::LoginResponse> loginReply;
    std::shared_ptr<protocol::EnterGameResponse> enterReply;
};

}  // namespace game

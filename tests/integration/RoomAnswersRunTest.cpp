#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/EngineFixture.h"
#include "net/GameNet.h"
#include "net/Net.h"
#include "net/Player.h"
#include "net/RequestEnvelope.h"
#include "net/ResponseDecode.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/envelopes.h"
#include "protocol/room/room_type_list.h"
#include "services/room_team/RoomTeam.h"
#include "startup/CompositionRoot.h"
#include "support/DevServerProcess.h"
#include "support/FakeServices.h"
#include "support/PumpUntil.h"

namespace game {
namespace {

using C = protocol::Commands;

// The texts of the sample's English language file.
Localization::Dictionary sampleTexts() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/lang.json");
    std::stringstream text;
    text << in.rdbuf();
    Localization::Dictionary out;
    const boost::json::value root = boost::json::parse(text.str());
    for (const auto& [key, value] : root.at("en").as_object())
        out.emplace(std::string(key), std::string(value.as_string()));
    return out;
}

// The room service of the game library against tank-devserver: a guest logs in at the protocol level,
// then the room service asks for the room types and reports novice steps.
class RoomAnswersRunTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.started()) << server.output();
        SubsystemServices given;
        given.ui = ui;
        composeServices(world->facility<Services>(), given);
        Localization::Set("en", sampleTexts());
        GameNet::queues().clear();
        ClientConfig::ConfigClean();
        ClientConfig::AddConfig("loginserver", "\"127.0.0.1:" + std::to_string(server.login) + "\"");
        net = world->createObject("GameNet")->AddComponent<GameNet>();
        net->setLibrary(library);
        RoomTeam::bind(*net);
        net->bindResponseHandler(C::MSG_LOGIN, [this](const std::optional<Bytes>& d) {
            loginReply = decodeBody<protocol::LoginResponse>(d);
        });
        net->bindResponseHandler(C::MSG_ENTER_GAME, [this](const std::optional<Bytes>& d) {
            enterReply = decodeBody<protocol::EnterGameResponse>(d);
        });
        frame();
    }
    void TearDown() override {
        if (Player* player = Player::current()) player->plyLogout();
        if (net->isStartNet()) net->StopNet(0);
        frame();
        ClientConfig::ConfigClean();
        Localization::Set("en", Localization::Dictionary{});
        EngineTest::TearDown();
    }
    bool pumpUntil(const std::function<bool()>& condition) {
        return ::pumpUntil(condition, loopbackDeadline(), [this] {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    void logIn() {
        ASSERT_TRUE(net->StartNet());
        net->ConnectToLoginServer();
        ASSERT_TRUE(pumpUntil([this] { return net->isLoginServerConnect(); }));
        auto login = std::make_shared<protocol::LoginRequest>();
        login->set_requestBase(RequestEnvelope::make(C::MSG_LOGIN, *net));
        auto params = std::make_shared<protocol::LoginRequest::Params>();
        params->set_passwd(std::string("secret-1"));
        params->set_deviceid(std::string("device-room"));
        login->set_params(params);
        net->SvcNetSend(C::MSG_LOGIN, login, 1, true, false);
        ASSERT_TRUE(pumpUntil([this] { return loginReply != nullptr; }));
        ASSERT_EQ(loginReply->responseBase()->code(), 1);
        net->SetLogicServerInfo("127.0.0.1", loginReply->data()->logicport());
        net->ConnectToLogicServer();
        ASSERT_TRUE(pumpUntil([this] { return net->isLogicServerConnect(); }));
        auto enter = std::make_shared<protocol::EnterGameRequest>();
        enter->set_requestBase(RequestEnvelope::make(C::MSG_ENTER_GAME, *net));
        auto enterParams = std::make_shared<protocol::EnterGameRequest::Params>();
        enterParams->set_token(loginReply->data()->token());
        enterParams->set_gv(std::string("1.0.0"));
        enterParams->set_loginpt(std::string("guest"));
        enter->set_params(enterParams);
        net->SvcNetSend(C::MSG_ENTER_GAME, enter, 1, true, false);
        ASSERT_TRUE(pumpUntil([this] { return enterReply != nullptr; }));
        ASSERT_EQ(enterReply->responseBase()->code(), 1);
        Player::instance().user = enterReply->data()->user();
    }
    RoomCaster& room() { return RoomTeam::of(Player::current())->room; }

    DevServerProcess server{DEVSERVER_PATH};
    Net library;
    GameNet* net = nullptr;
    std::shared_ptr<fakes::Ui> ui = std::make_shared<fakes::Ui>();
    std::shared_ptr<protocol::LoginResponse> loginReply;
    std::shared_ptr<protocol::EnterGameResponse> enterReply;
};

TEST_F(RoomAnswersRunTest, TheRoomTypeListHoldsTheTimedRoomsOnly) {
    logIn();
    int updates = 0;
    Callback<> onList([&] { ++updates; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), onList);
    room().sevRoomTypeListRequest();
    ASSERT_TRUE(pumpUntil([&] { return updates > 0; }));
    ASSERT_EQ(room().roomTypes().size(), 1u);
    const auto& type = *room().roomTypes().front();
    EXPECT_EQ(type.id(), std::optional<std::string>("nightfight"));
    EXPECT_EQ(type.end() - type.start(), 3'600'000);
    EXPECT_EQ(type.start() % 86'400'000, 20 * 3'600'000);
    EXPECT_EQ(updates, 1);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), onList);
}

TEST_F(RoomAnswersRunTest, ANoviceStepEarnsItsExperienceOnceAndTheRepeatShowsTheServersText) {
    logIn();
    const std::int64_t exp = Player::current()->user->exp();
    room().sevNewFinishRequest(12, 1);
    ASSERT_TRUE(pumpUntil([&] { return Player::current()->user->exp() != exp; }));
    EXPECT_EQ(Player::current()->user->exp(), exp + 150);
    EXPECT_NE(server.output().find("logic MSG_NEW_FINISH"), std::string::npos) << server.output();

    room().sevNewFinishRequest(12, 1);
    ASSERT_TRUE(pumpUntil([&] { return !ui->informs.empty(); }));
    EXPECT_EQ(ui->informs.front().msgText, Localization::Get("function_114_6"));
    EXPECT_FALSE(ui->informs.front().msgText.empty());
    EXPECT_EQ(Player::current()->user->exp(), exp + 150);
}

}  // namespace
}  // namespace game

/*
 * Runs the game library's room service in-process against a dev server, with a fake window layer
 * in place of the real one. The fixture sets up the network with that fake and loads the sample's
 * English texts; each test then logs a guest in, sends a request through the room service and
 * pumps until its effect shows. The effects are read from shared state: the messenger's events,
 * the current player's experience and the messages the fake collects.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "GuestLoginFixture.h"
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
    // A file that can't be opened leaves the text empty, and the parse below then throws, so a
    // wrong path fails the test instead of yielding an empty dictionary.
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
class RoomAnswersRunTest : public GuestLoginTest {
protected:
    void SetUp() override {
        // The engine comes up before the network and goes down after it; TearDown mirrors this
        // order.
        EngineTest::SetUp();
        SubsystemServices given;
        given.ui = ui;
        setUpNet(given);
        Localization::Set("en", sampleTexts());
    }
    void TearDown() override {
        tearDownNet();
        // The dictionary is static state that outlives the fixture, so it is emptied for the tests
        // that follow.
        Localization::Set("en", Localization::Dictionary{});
        EngineTest::TearDown();
    }
    void logIn() {
        GuestLoginTest::logIn("secret-1", "device-room", [](protocol::EnterGameRequest::Params& params) {
            params.set_gv(std::string("1.0.0"));
            params.set_loginpt(std::string("guest"));
        });
    }

    std::shared_ptr<fakes::Ui> ui = std::make_shared<fakes::Ui>();
};

TEST_F(RoomAnswersRunTest, TheRoomTypeListHoldsTheTimedRoomsOnly) {
    logIn();
    int updates = 0;
    Callback<> onList([&] { ++updates; });
    // Listening starts before the request goes out, so the answer's event can't be missed.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), onList);
    room().sevRoomTypeListRequest();
    ASSERT_TRUE(pumpUntil([&] { return updates > 0; }));
    // The sample's two timed activity rooms, then the night battle.
    ASSERT_EQ(room().roomTypes().size(), 3u);
    EXPECT_EQ(room().roomTypes()[0]->id(), std::optional<std::string>("pvetimed"));
    const auto& type = *room().roomTypes().back();
    EXPECT_EQ(type.id(), std::optional<std::string>("nightfight"));
    // Times are in milliseconds: the battle lasts one hour and starts 72,000,000 ms into the UTC
    // day, at 20:00.
    EXPECT_EQ(type.end() - type.start(), 3'600'000);
    EXPECT_EQ(type.start() % 86'400'000, 20 * 3'600'000);
    EXPECT_EQ(updates, 1);
    // The callback refers to the local counter, so it must be gone before the test returns.
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), onList);
}

TEST_F(RoomAnswersRunTest, ANoviceStepEarnsItsExperienceOnceAndTheRepeatShowsTheServersText) {
    logIn();
    const std::int64_t exp = Player::current()->user->exp();
    room().sevNewFinishRequest(12, 1);
    ASSERT_TRUE(pumpUntil([&] { return Player::current()->user->exp() != exp; }));
    EXPECT_EQ(Player::current()->user->exp(), exp + 150);
    EXPECT_NE(server.output().find("logic MSG_NEW_FINISH"), std::string::npos) << server.output();

    // The repeat should leave the experience alone, so the wait is for the message instead; the
    // total stays at 150 above the start, not 300.
    room().sevNewFinishRequest(12, 1);
    ASSERT_TRUE(pumpUntil([&] { return !ui->informs.empty(); }));
    EXPECT_EQ(ui->informs.front().msgText, Localization::Get("function_114_6"));
    EXPECT_FALSE(ui->informs.front().msgText.empty());
    EXPECT_EQ(Player::current()->user->exp(), exp + 150);
}

}  // namespace
}  // namespace game

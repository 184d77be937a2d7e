#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "GuestLoginFixture.h"
#include "PlayPair.h"
#include "core/ClientConfig.h"
#include "engine/EngineFixture.h"
#include "net/GameNet.h"
#include "net/Net.h"
#include "net/Player.h"
#include "net/RequestEnvelope.h"
#include "net/ResponseDecode.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomTeam.h"
#include "startup/CompositionRoot.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/FakeServices.h"
#include "support/GameCommand.h"
#include "support/PumpUntil.h"
#include "support/TempDir.h"

namespace game {
namespace {

using C = protocol::Commands;
using State = RoomCaster::RoomState;

// The game library's room service as a player of a team-battle room against tank-devserver, with a
// room-bot as the other member: the player uses its battle items at the bot's tank and at one outside
// the room.
class RoomItemRunTest : public GuestLoginTest {
protected:
    RoomItemRunTest() : GuestLoginTest({"--room-size", "2", "--new-guide", "1"}) {
        pumpLimit = std::chrono::seconds(30);
    }
    void SetUp() override {
        EngineTest::SetUp();
        setUpNet(SubsystemServices{});
    }
    void TearDown() override {
        if (partner.joinable()) partner.join();
        tearDownNet();
        RoomCaster::roomState = State::NONE;
        EngineTest::TearDown();
    }
    // The guest has played the tutorial.
    void logIn() { GuestLoginTest::logIn("secret-items", "device-items"); }
    // Team, match and entry as the battle flow does them, beside the room-bot.
    void enterWithPartner() {
        const std::string script =
            std::string(GAME_SOURCE_DIR) + "/tests/integration/room-bot/scripts/item-partner.json";
        partner = std::thread([this, script] {
            bot =
                runCommand(gameCommand(botHome, server, ROOMBOT_PATH, "--name P --script '" + script + "'"));
        });
        TeamCaster& team = RoomTeam::of(Player::current())->team;
        const std::int64_t me = Player::current()->user->id();
        team.sevCreateTeamRequest("teamfight", "TEAM");
        ASSERT_TRUE(pumpUntil([&] { return team.leader() == me && !team.requireTeamId().empty(); }));
        team.sevPrepareTeamRequest(1);
        ASSERT_TRUE(pumpUntil([&] { return team.isPrepare(me); }));
        team.sevMateTeamRequest();
        ASSERT_TRUE(pumpUntil([&] { return room().hasRoomServer(); }));
        net->ConnectToRoomServer();
        ASSERT_TRUE(pumpUntil([&] { return net->isRoomServerConnect(); }));
        room().sevRoomInRequest();
        ASSERT_TRUE(
            pumpUntil([&] { return RoomCaster::roomState == State::IN && room().tanks.size() == 2; }));
        // The room lists both tanks from its distribution on; the bot hears the room's broadcasts only
        // once its own entry is in.
        ASSERT_TRUE(pumpUntil([&] { return count(server.output(), "MSG_ROOM_IN (1303)") >= 2; }))
            << server.output();
    }
    std::string itemId(const std::string& itemno) const {
        for (const auto& item : enterReply->data()->item())
            if (item->itemno() == itemno) return item->id().value_or("");
        return {};
    }
    bool hasBuff(std::int64_t tank, const std::string& buffId) {
        const auto record = room().tanks.get(tank);
        return record && std::any_of(record->buffs().begin(), record->buffs().end(),
                                     [&](const auto& b) { return b && b->buffid() == buffId; });
    }
    TempDir botHome;
    CommandRun bot;
    std::thread partner;
};

TEST_F(RoomItemRunTest, AnItemAimedAtATankOfTheRoomReachesItAndOneAimedOutsideIsRefused) {
    logIn();
    enterWithPartner();
    const std::int64_t me = Player::current()->user->id();
    std::int64_t other = 0;
    for (const auto& [id, user] : room().users.entries())
        if (id != me) other = id;
    ASSERT_NE(other, 0);

    const std::string outside = itemId("4001");
    ASSERT_FALSE(outside.empty());
    room().sevRoomUseItemRequestWithUserId(outside, "4001", false, 0, 0, 0, 999'999);
    ASSERT_TRUE(pumpUntil([&] { return count(server.output(), "item use at tank 999999") > 0; }))
        << server.output();

    const std::string fly = itemId("4002");  // armour and speed for a while
    ASSERT_FALSE(fly.empty());
    room().sevRoomUseItemRequestWithUserId(fly, "4002", true, 0, 9.81f, 0, other);
    // The server's word that the use went in, then the buffs on the client's record of the tank.
    const std::string used =
        "item 4002 (" + fly + ") used by " + std::to_string(me) + " on tank " + std::to_string(other);
    ASSERT_TRUE(pumpUntil([&] { return count(server.output(), used) > 0; })) << server.output();
    ASSERT_TRUE(pumpUntil([&] { return hasBuff(other, "102") && hasBuff(other, "103"); }));
    EXPECT_FALSE(hasBuff(me, "102"));
    partner.join();
    EXPECT_EQ(bot.exitCode, 0) << bot.output;
    const std::string log = server.output();
    EXPECT_EQ(count(log, "item 4001"), 0u) << log;  // the refused use spent nothing
    EXPECT_EQ(count(log, used), 1u) << log;
}

}  // namespace
}  // namespace game

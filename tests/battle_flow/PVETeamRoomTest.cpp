#include "LocalRoomFixture.h"
#include "battle/flow/PVETeamBattleRoom.h"
#include "engine/Clock.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_over.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/TeamCaster.h"

namespace game {
namespace {

struct SilentScripts : RoomScripts {
    void call(std::string_view, std::vector<ScriptArg>) override {}
    bool callBool(std::string_view, std::vector<ScriptArg>) override { return false; }
};

// The sample room "pveteam" (revival 5000 ms, four people: the player 1001 and robots 1 to 3) with a
// room service whose clock the room-in sets, as the room-in answer does.
class PVETeamRoomTest : public LocalRoomTest {
protected:
    void SetUp() override {
        LocalRoomTest::SetUp();
        RoomCaster::roomState = RoomCaster::RoomState::WAIT_IN;
        room = start<PVETeamBattleRoom>("pveteam");
        setUpAt = engine::Clock::main().utcMilliseconds();
    }
    void TearDown() override {
        if (room) room->onFini();
        room.reset();
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
        LocalRoomTest::TearDown();
    }
    void enterRoom() {
        roomIn();
        service.rmUpdateSevRmTime(last<protocol::RoomInResponse>(C::MSG_ROOM_IN)->roomservertime());
        RoomCaster::roomState = RoomCaster::RoomState::IN;
    }
    void kill(std::int64_t target, const std::string& shot) {
        room->getRoomTank(target)->set_curHealthpoint(1);
        fire(kMe, shot);
        hit(kMe, shot, {target});
    }
    // Frames of a quarter second (exact in binary), each followed by the room's update, noting each birth
    // with the game time of its update.
    void tick(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5); ++i) {
            frame(0.25);
            const std::size_t before = count(C::MSG_ROOM_BORN);
            ASSERT_TRUE(room->onUpdate());
            if (count(C::MSG_ROOM_BORN) > before)
                births.emplace_back(last<protocol::RoomBornBroadcast>(C::MSG_ROOM_BORN)->tank()[0]->id(),
                                    now());
        }
    }

    std::shared_ptr<SilentScripts> scripts = std::make_shared<SilentScripts>();
    TeamCaster team{scripts};
    RoomCaster service{scripts, team};
    std::unique_ptr<PVETeamBattleRoom> room;
    std::int64_t setUpAt = 0;
    std::vector<std::pair<std::int64_t, double>> births;
};

TEST_F(PVETeamRoomTest, KillsASecondApartComeBackFiveSecondsAfterEachInOrder) {
    enterRoom();
    const double first = now();
    kill(1, "b1");
    tick(1);
    kill(2, "b2");
    EXPECT_EQ(room->getRoomTank(2)->curHealthpoint(), 0);
    tick(4);
    // Between the two revival times only the first is back.
    ASSERT_EQ(births.size(), 1u);
    EXPECT_EQ(births[0], std::make_pair(std::int64_t{1}, first + 5));
    EXPECT_EQ(room->getRoomTank(1)->curHealthpoint(), room->getRoomTank(1)->healthpoint());
    EXPECT_EQ(room->getRoomTank(2)->curHealthpoint(), 0);
    tick(1.5);
    ASSERT_EQ(births.size(), 2u);
    EXPECT_EQ(births[1], std::make_pair(std::int64_t{2}, first + 6));
    EXPECT_TRUE(room->rebornMap.empty());
}

TEST_F(PVETeamRoomTest, TheRebornRequestBringsThePlayerBackAtOnceUntilTheRoomEnds) {
    enterRoom();
    room->getRoomTank(kMe)->set_curHealthpoint(0);
    send(C::MSG_ROOM_REBORN, std::make_shared<protocol::RoomRebornRequest>());
    ASSERT_EQ(count(C::MSG_ROOM_BORN), 1u);
    EXPECT_EQ(last<protocol::RoomBornBroadcast>(C::MSG_ROOM_BORN)->tank()[0]->id(), kMe);
    room->onFini();
    EXPECT_FALSE(OfflinePackage::instance().hasHandler(C::MSG_ROOM_REBORN));
}

// The room service's clock, left by an earlier room far past this room's end, is not this room's time:
// the room runs until the room-in, then ends on its own clock 100.5 s after set-up (the reading lags
// 500 ms), with revivals still pending.
TEST_F(PVETeamRoomTest, TheRoomEndsOnItsOwnClockWithTheFixedResultOnlyInTheOverMessage) {
    service.rmUpdateSevRmTime(setUpAt + 10'000'000);
    EXPECT_TRUE(room->onUpdate());
    auto& account = *Player::instance().user;
    account.set_exp(40);
    account.set_crystal(7);
    enterRoom();
    kill(1, "b1");
    ASSERT_EQ(room->rebornMap.size(), 1u);
    engine::Clock::main().advanceMilliseconds(setUpAt + 100'499 - engine::Clock::main().utcMilliseconds());
    EXPECT_TRUE(room->onUpdate());
    EXPECT_EQ(count(C::MSG_ROOM_OVER), 0u);
    engine::Clock::main().advanceMilliseconds(1);
    EXPECT_EQ(service.rmGetCurSevRmTime(), room->room->endtime());
    EXPECT_FALSE(room->onUpdate());

    ASSERT_EQ(count(C::MSG_ROOM_OVER), 1u);
    const auto over = last<protocol::RoomOverBroadcast>(C::MSG_ROOM_OVER);
    EXPECT_EQ(over->mvp(), kMe);
    EXPECT_EQ(over->roomid(), room->room->id());
    ASSERT_EQ(over->users().size(), 1u);
    EXPECT_EQ(over->users()[0]->id(), kMe);
    EXPECT_EQ(over->users()[0]->exp(), 140);
    EXPECT_EQ(over->users()[0]->crystal(), 1007);
    EXPECT_TRUE(got.back().offline) << "delivered as the local room's message";
    EXPECT_FALSE(net->userOfflineSend);
    // Neither the account nor the room's own record takes the bonus.
    EXPECT_EQ(account.exp(), 40);
    EXPECT_EQ(account.crystal(), 7);
    EXPECT_EQ(room->getRoomUser(kMe)->exp(), 0);
    EXPECT_EQ(room->getRoomUser(kMe)->crystal(), 0);
}

TEST_F(PVETeamRoomTest, WithoutThePlayersRoomUserTheResultNamesNoneAndTheRoomStillEnds) {
    enterRoom();
    auto& users = room->room->user();
    auto& tanks = room->room->tank();
    users.erase(users.begin());
    tanks.erase(tanks.begin());
    ASSERT_EQ(room->getRoomUser(kMe), nullptr);
    engine::LogCapture log;
    engine::Clock::main().advanceMilliseconds(100'500);
    EXPECT_FALSE(room->onUpdate());
    ASSERT_EQ(count(C::MSG_ROOM_OVER), 1u);
    EXPECT_TRUE(last<protocol::RoomOverBroadcast>(C::MSG_ROOM_OVER)->users().empty());
    EXPECT_TRUE(log.contains("has no room user"));
    EXPECT_FALSE(net->userOfflineSend);
}

}  // namespace
}  // namespace game

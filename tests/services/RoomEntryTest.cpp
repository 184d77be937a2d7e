/*
 * Drives a room's life from the client's side: distribution, entry, clock synchronisation, item
 * use, the repeated finish message and the start delay. Answers are injected as coming from the
 * logic or the room peer, and the tests then look at the room state, the script calls, the loaded
 * frames and the messages sent. Time moves only through run, frame and the frame that an injection
 * takes, so the timing checks depend on exact sums. RoomCaster keeps its state and refused room id
 * in statics, so several tests set them by hand before injecting.
 */
#include <functional>

#include <glm/vec3.hpp>
#include "RoomTeamFixture.h"
#include "core/HelperConversions.h"
#include "data/UiService.h"
#include "engine/Debug.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/room_clock.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_members.h"

namespace game {
namespace {

using C = protocol::Commands;
using State = RoomCaster::RoomState;

// The defaults describe a distribution that is accepted. Tests change one value at a time, so a
// refusal can be traced to that value.
protocol::DistributeRoomResponse distribution(std::int64_t server = 7, std::string host = "127.0.0.1",
                                              int port = 40001) {
    protocol::DistributeRoomResponse d;
    d.set_server(server);
    d.set_roomserverip(host);
    d.set_roomserverport(port);
    d.set_roomid(std::string("r1"));
    d.set_type(std::string("captureroom"));
    d.set_scene(std::string("scene_capture"));
    d.set_isinvitepk(1);
    d.user().push_back(std::make_shared<protocol::QueueUser>());
    return d;
}

class RoomEntryTest : public RoomTeamTest {
protected:
    // The answer goes through the logic peer like a real one, so the registered handler does the
    // work. The server time sets the room clock's starting point, which matters only to the clock
    // tests.
    void enter(std::shared_ptr<protocol::Room> r, std::int64_t serverTime = 1000) {
        protocol::RoomInResponse in;
        in.set_roomservertime(serverTime);
        in.set_room(std::move(r));
        inject(kLogic, C::MSG_ROOM_IN, in);
    }
};

TEST_F(RoomEntryTest, DistributionFromTheLogicPeerLoadsTheFrameOnceAndClearsTheTeam) {
    formTeam();
    ASSERT_EQ(team().leader(), kMe);
    RoomCaster::roomState = State::WAIT_DISTRIBUTE;
    inject(kRoom, C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution());
    EXPECT_FALSE(room().hasRoomServer());  // the room peer may not distribute

    inject(kLogic, C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution());
    EXPECT_EQ(room().roomserver, 7);
    EXPECT_EQ(net->roomServer->publicIp, "127.0.0.1");
    EXPECT_EQ(net->roomServer->publicPort, 40001);
    EXPECT_TRUE(Player::current()->lastispk);
    EXPECT_EQ(team().leader(), 0);
    EXPECT_EQ(team().lastTeamId, "t9");
    // The exact list fixes the order as well as the content: the single queued user is reported
    // before the room's type and scene.
    EXPECT_EQ(scripts->named("LuaQueue."),
              (std::vector<std::string>{"LuaQueue.UpdateUser([1])",
                                        "LuaQueue.roomUpdate(captureroom, scene_capture)"}));
    EXPECT_EQ(flow->frames, std::vector<std::string>{"gf_battleTeamCapture"});
    // Accepting the distribution does not move the state on.
    EXPECT_EQ(RoomCaster::roomState, State::WAIT_DISTRIBUTE);

    // Server 8 would show in roomserver if the second distribution replaced the first, and a
    // second frame would be loaded.
    inject(kLogic, C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution(8));  // a second one while one is held
    EXPECT_EQ(room().roomserver, 7);
    EXPECT_EQ(flow->frames.size(), 1u);
}

TEST_F(RoomEntryTest, DistributionWithoutServerOrAddressOrOfTheLeftRoom) {
    RoomCaster::roomState = State::WAIT_DISTRIBUTE;
    // An empty host, then a port above the 16-bit limit of 65535. Neither may leave a half-set
    // room server behind.
    inject(kLogic, C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution(7, "", 40001));
    inject(kLogic, C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution(7, "127.0.0.1", 70000));
    EXPECT_FALSE(room().hasRoomServer());
    EXPECT_EQ(RoomCaster::roomState, State::WAIT_DISTRIBUTE);  // the wait goes on
    // The id matches the one in the distribution, so an otherwise good message is dropped. It is
    // cleared again below, or the next case would be dropped for the same reason instead of for
    // its server number.
    RoomCaster::invalidRoomId = "r1";
    inject(kLogic, C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution());
    EXPECT_FALSE(room().hasRoomServer());
    RoomCaster::invalidRoomId.clear();
    // Server 0 ends the wait with INVALID, unlike a bad address, which leaves the state as it was.
    inject(kLogic, C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution(0));
    EXPECT_EQ(RoomCaster::roomState, State::INVALID);
    EXPECT_TRUE(flow->frames.empty());
}

TEST_F(RoomEntryTest, RoomInKeepsTheFirstDeadlineAndALateAnswerOpensTheReconnectWindow) {
    auto ui = std::make_shared<fakes::Ui>();
    services().provide<UiService>(ui);
    room().sevRoomInRequest();
    run(5.0);
    // The repeat sends a second message but must not push the deadline back. The answer arrives 5
    // + 15 = 20 seconds after the first request and only 15 after this one, and it has to count as
    // late.
    room().sevRoomInRequest();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN), 2u);
    run(15.0);
    auto r = std::make_shared<protocol::Room>();
    r->set_id(std::string("r1"));
    enter(r);
    EXPECT_EQ(ui->reconnectState, 4);
    // The late room is not entered, and the cleared timeout keeps the same deadline from running
    // out again.
    EXPECT_EQ(RoomCaster::roomState, State::WAIT_IN);
    EXPECT_EQ(room().roomInTimeout, 0);
}

TEST_F(RoomEntryTest, TeamBattleEntryTakesTheSidesAndCreatesEachTank) {
    std::vector<std::int64_t> fronts;
    // Held in a named variable because the same callback is needed to remove the listener. It
    // captures fronts by reference, so it must be removed before the test returns.
    Callback<std::shared_ptr<protocol::RoomTank>, std::int64_t> onFront(
        [&](std::shared_ptr<protocol::RoomTank> t, std::int64_t) { fronts.push_back(t->id()); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_CREAT_FRONT_TANK), onFront);
    Counter entered(GameEvents::EVT_BATTLE_ENTER);
    room().rmDistribute("r1", "scene_desert", "teamfight", 7);
    room().sevRoomInRequest();
    auto r = std::make_shared<protocol::Room>();
    r->set_id(std::string("r1"));
    // The own player is on side 2 and the other on side 1. With red at 3 and blue at 5, our score
    // has to be 5, so side 2 reads the blue score; taking red as ours regardless of side would
    // give 3.
    r->user() = {member(kMe, 2), member(2002, 1)};
    r->tank() = {tank(kMe), tank(2002)};
    auto free = std::make_shared<protocol::RoomTeamFreeBattle>();
    free->set_scoreRed(3);
    free->set_scoreBlue(5);
    r->set_teamfreebattle(free);
    enter(r);
    EXPECT_EQ(RoomCaster::roomState, State::IN);
    EXPECT_EQ(room().usScore, 5);
    EXPECT_EQ(room().themScore, 3);
    EXPECT_EQ(fronts, (std::vector<std::int64_t>{kMe, 2002}));
    // Creating the tanks does not yet announce the battle as entered.
    EXPECT_EQ(entered.count, 0);
    EXPECT_EQ(scripts->named("LuaRoom.UpdateScore").back(), "LuaRoom.UpdateScore(5, 3)");
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_CREAT_FRONT_TANK), onFront);
}

TEST_F(RoomEntryTest, ARoomWithATankWithoutMemberOrARepeatedMemberIsRefusedWhole) {
    room().rmDistribute("r1", "scene_desert", "teamfight", 7);
    room().sevRoomInRequest();
    // Taken after the request, so whatever the setup wrote to the scripts is left out of the
    // comparison.
    const auto calls = scripts->calls.size();
    auto lacking = std::make_shared<protocol::Room>();
    lacking->user() = {member(kMe, 1)};
    // Tank 2002 has no user entry, while the own tank and member are fine. The empty user list
    // below shows that the good part is not kept either.
    lacking->tank() = {tank(kMe), tank(2002)};
    enter(lacking);
    auto repeated = std::make_shared<protocol::Room>();
    // The same player appears on both sides, so taking either entry would be a guess.
    repeated->user() = {member(kMe, 1), member(kMe, 2)};
    enter(repeated);
    EXPECT_EQ(RoomCaster::roomState, State::WAIT_IN);
    EXPECT_EQ(room().users.size(), 0u);
    EXPECT_EQ(scripts->calls.size(), calls);  // not even "LuaRoom.Start"
}

TEST_F(RoomEntryTest, SyncAnswerSetsTheRoomClock) {
    room().rmDistribute("r1", "scene_desert", "teamfight", 7);
    room().sevRoomInRequest();
    auto r = std::make_shared<protocol::Room>();
    r->user() = {member(kMe, 1)};
    enter(r);
    // Sent at 5000 and answered at 5140 after 40 ms on the server: 100 ms on the way.
    const std::int64_t arrival = HelperConversions::hlpGetMilliseconds() + 20;  // the injection's frame
    protocol::RoomSyncTimeResponse sync;
    sync.set_servertime(10000);
    // The round trip is 140 ms, less 40 ms of handling leaves 100 ms, and half of that, 50 ms, is
    // added to the server's 10000.
    sync.set_clienttime(arrival - 140);
    sync.set_handletime(40);
    inject(kRoom, C::MSG_ROOM_SYNC_TIME, sync);
    frame(0.3);
    EXPECT_EQ(room().rmGetCurSevRmTime(), 9850);  // 10050 at arrival, 300 ms on, read 500 ms behind
}

TEST_F(RoomEntryTest, ResyncDemandIsAnsweredAndABadOrMissingAnswerLeavesTheClockRunning) {
    room().rmDistribute("r1", "scene_desert", "teamfight", 7);
    room().sevRoomInRequest();
    auto r = std::make_shared<protocol::Room>();
    r->user() = {member(kMe, 1)};
    // Entry at 50000 gives the clock a known start, so the cases below can be near it or far from
    // it.
    enter(r, 50000);
    // The demand has an empty body and is answered with a sync request of our own.
    injectRaw(kRoom, C::MSG_ROOM_RESYNC_TIME, "");
    ASSERT_EQ(peer.sentCount(C::MSG_ROOM_SYNC_TIME), 1u);
    const std::int64_t before = room().rmGetCurSevRmTime();
    frame(1.0);  // no answer comes: the clock goes on from its entry setting
    EXPECT_EQ(room().rmGetCurSevRmTime(), before + 1000);
    const std::int64_t now = HelperConversions::hlpGetMilliseconds();
    struct Case {
        std::int64_t servertime, handletime;
        const char* what;
    } cases[] = {
        {-1, 0, "a negative server time"},
        {50000, -5, "a negative handling time"},
        {50000 + 2 * 86400000LL, 0, "two days away"},
        {INT64_MAX, 0, "the largest time"},
    };
    for (const Case& c : cases) {
        protocol::RoomSyncTimeResponse sync;
        sync.set_servertime(c.servertime);
        sync.set_clienttime(now);
        sync.set_handletime(c.handletime);
        engine::LogCapture log;
        // Read anew for each case, because every injection moves time by a frame. A rise of
        // exactly 20 shows that the clock neither jumped to the bad answer nor stopped.
        const std::int64_t reading = room().rmGetCurSevRmTime();
        inject(kRoom, C::MSG_ROOM_SYNC_TIME, sync);  // one 20 ms frame
        EXPECT_EQ(room().rmGetCurSevRmTime(), reading + 20) << c.what;
        EXPECT_TRUE(log.contains("room clock answer ignored")) << c.what;
    }
}

TEST_F(RoomEntryTest, ItemUseCarriesItsTargetOrHitPoint) {
    // The coordinates are zero in this call and in the next one. With false they are left out of
    // the message, with true they are specified, so a zero position stays distinct from none.
    room().sevRoomUseItemRequestWithUserId("i7", "4002", false, 0, 0, 0, 2002);
    const auto aimed = peer.last<protocol::RoomUseItemRequest>(C::MSG_ROOM_USE_ITEM);
    ASSERT_TRUE(aimed);
    EXPECT_EQ(aimed->itemid(), "i7");
    EXPECT_FALSE(aimed->xSpecified());
    EXPECT_EQ(aimed->hitTargetTankGuid(), 2002);
    EXPECT_FALSE(aimed->hitPoint());
    room().sevRoomUseItemRequestWithHitPoint("i8", "4003", true, 0, 0, 0, glm::vec3(1, 0, -3));
    const auto placed = peer.last<protocol::RoomUseItemRequest>(C::MSG_ROOM_USE_ITEM);
    ASSERT_TRUE(placed && placed->hitPoint());
    EXPECT_TRUE(placed->xSpecified() && placed->ySpecified() && placed->zSpecified());
    EXPECT_FALSE(placed->hitTargetTankGuidSpecified());
    // Converted back to scene coordinates before comparing, so the check does not rely on how the
    // message stores the point.
    EXPECT_EQ(protocol::RoomVectors::toScene(*placed->hitPoint()), glm::vec3(1, 0, -3));
    EXPECT_EQ(peer.sent.back().to, kRoom);
}

TEST_F(RoomEntryTest, RoomInFinishedRepeatsUntilTheEndTimeAndStopsWithTheReset) {
    room().rmDistribute("r1", "scene_desert", "teamfight", 7);
    room().sevRoomInFinishedRequest();
    // The first message goes out at once and the repeats follow every five seconds, giving 1, 2
    // and 3 at 0, 5 and 10 seconds.
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN_FINISH), 1u);
    run(5.0);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN_FINISH), 2u);
    run(5.0);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN_FINISH), 3u);
    room().rmClean();
    // The room is brought up again so that the silence over the next 15 seconds comes from the
    // reset.
    bringRoomUp();
    run(15.0);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN_FINISH), 3u);

    room().rmDistribute("r2", "scene_desert", "teamfight", 7);
    room().sevRoomInFinishedRequest();
    protocol::RoomRealStartBroadcast started;
    started.set_endtime(99000);
    inject(kRoom, C::MSG_ROOM_REAL_START_BROADCAST, started);
    // Ten seconds would bring two more repeats. The count stays at 4, the one sent at once for r2,
    // because the end time has arrived.
    run(10.0);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN_FINISH), 4u);
}

// The room counts as started five seconds after its start flag, the room server's real start or a
// local room's own, while the start count runs; a player coming back into a running room whose end time
// is known plays at once.
TEST_F(RoomEntryTest, TheRoomCountsAsStartedFiveSecondsAfterItsStartFlag) {
    // Both ways of starting go through the same checks, and the name tells which one failed.
    const std::vector<std::pair<const char*, std::function<void()>>> starts = {
        {"real start",
         [&] {
             protocol::RoomRealStartBroadcast started;
             started.set_endtime(99000);
             inject(kRoom, C::MSG_ROOM_REAL_START_BROADCAST, started);
         }},
        {"local room", [&] { room().SetStart(); }},
    };
    for (const auto& [name, start] : starts) {
        room().rmDistribute("r1", "scene_desert", "teamfight", 7);
        EXPECT_FALSE(room().isStart()) << name;
        start();
        EXPECT_FALSE(room().isStart()) << name;
        // 4.9 seconds is just short of the delay and the further 0.2 makes 5.1, so the change is
        // pinned between the two.
        run(4.9);
        EXPECT_FALSE(room().isStart()) << name;
        run(0.2);
        EXPECT_TRUE(room().isStart()) << name;
        // The reset has to take back the started state, or the second pass would begin with a room
        // already started.
        room().rmClean();
        EXPECT_FALSE(room().isStart()) << name;
        bringRoomUp();
    }
    room().isRebackRoom = true;
    room().roomEndTime = 99000;
    // No time runs between this call and the check, so the five-second wait must be skipped.
    room().SetStart();
    EXPECT_TRUE(room().isStart()) << "back into a running room";
    room().isRebackRoom = false;
}

}  // namespace
}  // namespace game

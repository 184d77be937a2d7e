/*
 * Drives a SceneBattle component through simulated frames and broadcast battle events, with the
 * battle entities replaced by a recording fake. Each case sets the static room state and the room
 * service's clock first, then starts the scene, then advances time or raises events. Results are
 * read from three places: the messages counted at the peer, the calls noted by the fakes and the
 * frames opened by the flow.
 */
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include "battle/flow/SceneBattle.h"
#include "core/HelperConversions.h"
#include "engine/GameObject.h"

#include "data/TableFixture.h"
#include "protocol/room/room_records.h"
#include "services/RoomTeamFixture.h"

namespace game {
namespace {

class SceneBattleTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        room().roomId = "r1";
        room().sceneId = "scene_desert";
        // Has to be in place before startScene, because the scene's calls are judged by what this
        // fake records.
        entities_ = &fake<BattleEntities, fakes::BattleEntitiesFake>();
    }
    // Runs one frame after adding the component, so events broadcast by a test reach a scene that
    // has already been through a frame.
    SceneBattle* startScene() {
        auto* scene = engine::GameObject::Create("SceneBattle")->AddComponent<SceneBattle>();
        frame();
        return scene;
    }
    fakes::BattleEntitiesFake& entities() { return *entities_; }
    fakes::BattleEntitiesFake* entities_ = nullptr;
};

TEST_F(SceneBattleTest, RoomInGoesOutWhenTheConnectionComesUpAndEveryFiveSeconds) {
    net->CloseRoomServerConnection();
    frame();
    // The connection is closed before the scene starts, so the three seconds that follow show that
    // no room-in goes out while it is down.
    startScene();
    run(3);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN), 0u);
    bringRoomUp();
    const double up = engine::Engine::currentClock().time();
    std::vector<double> sent;
    // 600 frames of 0.02 s cover 12 s. With the first request about 1 s after the connection and a
    // gap of 5 s, sends fall near 1, 6 and 11 s; a fourth would come near 16 s, outside the
    // window.
    for (int i = 0; i < 600; ++i) {
        const auto before = peer.sentCount(C::MSG_ROOM_IN);
        frame(0.02);
        if (peer.sentCount(C::MSG_ROOM_IN) > before)
            sent.push_back(engine::Engine::currentClock().time() - up);
    }
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_LE(sent[0], 1.05);  // at the first check after the connection came up
    EXPECT_NEAR(sent[1] - sent[0], 5, 0.1);
    EXPECT_NEAR(sent[2] - sent[1], 5, 0.1);
}

TEST_F(SceneBattleTest, WithoutARoomOverTheResultIsAskedForAndTheGarageComesAtTheDeadline) {
    auto data = boost::json::parse(readSampleData()).as_object();
    data["config"].as_object()["legion.battle.addtime"].as_object()["value"] = 60000;
    DataAccessor::instance().loadDataText(boost::json::serialize(data));
    // In the room and started, with 120 s left on the room server's clock.
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    RoomCaster::isRebackRoom = true;
    room()._isStart = true;
    const std::int64_t now = HelperConversions::hlpGetMilliseconds();
    room().rmUpdateSevRmTime(now);
    // The service's reading lags 500 ms, so it starts at now - 500 while the end is now + 120000.
    // That leaves 120500 ms, and the extra half second keeps the whole-second count at 120 when
    // the first frame has used a little time.
    room().roomEndTime = now - 500 + 120000 + 500;  // a margin: the seconds left are whole seconds
    const double start = engine::Engine::currentClock().time();
    startScene();
    const auto at = [&] { return engine::Engine::currentClock().time() - start; };
    std::vector<double> requests;
    double garage = -1;
    // The 230 s cap ends the loop even if the garage never opens; garage then stays -1 and the
    // last check fails.
    while (at() < 230 && garage < 0) {
        const auto before = peer.sentCount(C::MSG_ROOM_OVER_RESULT);
        frame(0.02);
        if (peer.sentCount(C::MSG_ROOM_OVER_RESULT) > before) requests.push_back(at());
        if (!flow->frames.empty() && flow->frames.back() == "gf_garage") garage = at();
    }
    ASSERT_FALSE(requests.empty());
    // The 120 s run out first, so the first request comes 5 s after the end and repeats at the
    // same gap. The garage follows at 210 s, 90 s after the end.
    EXPECT_NEAR(requests.front(), 125, 0.1);
    EXPECT_NEAR(requests[1] - requests[0], 5, 0.1);
    EXPECT_NEAR(garage, 210, 0.1);
    // The flag is static, so it would carry over into the next test if left set.
    RoomCaster::isRebackRoom = false;
}

TEST_F(SceneBattleTest, ARoomOverStopsTheResultRequests) {
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    RoomCaster::isRebackRoom = true;
    room()._isStart = true;
    const std::int64_t now = HelperConversions::hlpGetMilliseconds();
    room().rmUpdateSevRmTime(now);
    // Without the margin of the previous test exactly 10 s are left. The over event arrives after
    // 2 s, and the 60 s run that follows goes well past the moment when a first request would be
    // due, about 15 s in.
    room().roomEndTime = now - 500 + 10000;
    startScene();
    run(2);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_OVER), kMe, false);
    run(60, 0.5);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_OVER_RESULT), 0u);
    RoomCaster::isRebackRoom = false;
}

TEST_F(SceneBattleTest, EachTankBecomesTheEntityOfWhoDrivesIt) {
    startScene();
    const auto enter = [&](std::int64_t id, std::int64_t controlBy) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_ENTER), tank(id), controlBy, false);
    };
    enter(kMe, 0);
    enter(7, 0);
    enter(8, 555);
    enter(9, kMe);
    // A driver of 0 means the tank is a player's: the own id enters as the player, 7 as a remote
    // tank. Any other driver makes it a computer tank, and the one driven by this client (9) also
    // gets its activeAI call.
    EXPECT_EQ(entities().calls,
              (std::vector<std::string>{"plyEnterBattle", "remote TankAvatar_7", "computer AITankPlayer_8",
                                        "computer AITankPlayer_9", "activeAI 9 off"}));
}

TEST_F(SceneBattleTest, FireOfWhatThisClientDrivesIsNotShownTwice) {
    startScene();
    roomEntities->entities = {{5, "aitank"}, {6, "aitank"}, {kMe, "tank"}};
    auto mine = member(5, 1);
    mine->set_controlby(kMe);
    // Tank 5 is a member driven by this client, so its fire event must add no call to the fake.
    room().users.set(5, mine);
    const auto fire = [&](std::int64_t id, std::vector<std::shared_ptr<protocol::RoomBullet>> bullets = {}) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_FIRE), id, bullets, std::string(), false);
    };
    fire(5);
    fire(6);   // no room member: counts as not driven here
    fire(44);  // no entity
    EXPECT_EQ(entities().calls, std::vector<std::string>{"fire 6"});

    // The player's super-weapon bullet coming back ends the wait once.
    int cd = 0;
    Callback<bool> weaponCd([&](bool) { ++cd; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_WEAPON_CD), weaponCd);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_WAIT_WEAPON_CD), std::string("sw1"), false);
    auto bullet = std::make_shared<protocol::RoomBullet>();
    bullet->set_id(std::string("sw1"));
    bullet->set_equipno(std::string("2600"));
    // The bullet carries the id given to the wait event, which is what ends the wait. The second,
    // identical fire finds no wait left, so the counter stays at 1.
    fire(kMe, {bullet});
    fire(kMe, {bullet});
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_WEAPON_CD), weaponCd);
    EXPECT_EQ(cd, 1);
}

TEST_F(SceneBattleTest, TheBattleScreenOpensOnceAndTheEntryIsToldAfter200Ms) {
    int entered = 0;
    Callback<> enteredCb([&] { ++entered; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_PLAYER_ENTER_SCENE), enteredCb);
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    auto& ui = fake<UiService, fakes::Ui>();
    startScene();
    // The finish event is raised twice to show that a repeat neither opens a second panel nor
    // tells the entry again.
    for (int i = 0; i < 2; ++i)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), false);
    EXPECT_EQ(ui.calls, std::vector<std::string>{"showPanel:BattlePVPPanel:top"});
    // Checks at 0.1 s and 0.3 s bracket the 200 ms delay without depending on the exact frame in
    // which it ends.
    run(0.1);
    EXPECT_EQ(entered, 0);
    run(0.2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_IN_FINISH), 1u);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_PLAYER_ENTER_SCENE), enteredCb);
}

}  // namespace
}  // namespace game

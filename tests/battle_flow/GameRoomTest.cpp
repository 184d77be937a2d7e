/*
 * Sends match and leave requests through the offline package and checks how the game room creates,
 * refuses, updates and drops its local room. A match picks a room by id, takes over the player's
 * items for a tutorial and answers; every way out has to give the items back once, remove the room
 * handlers and end offline sending. The game room, the offline package and the room caster are
 * process-wide, so what one test changes must be put back for the next.
 */
#include "LocalRoomFixture.h"
#include "battle/flow/AvatarSpawn.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "protocol/room/room_entry.h"
#include "protocol/team/team_lifecycle.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

class GameRoomTest : public LocalRoomTest {
protected:
    void SetUp() override {
        LocalRoomTest::SetUp();
        OfflinePackage::onInitModules();  // the game room's handlers, as at game start
    }
    void TearDown() override {
        // One test swaps this factory, and the map belongs to the singleton, so the saved one is
        // put back after each test.
        GameRoom::instance().roomTypes["TEAM_BATLE"] = teamRoom;
        LocalRoomTest::TearDown();
    }
    // Plays one offline match request. The room id is a static that is needed only while send
    // runs; it is emptied afterwards so that a later request does not pick the same room again.
    void match(const std::string& roomId) {
        OfflinePackage::enterLocalRoomId = roomId;
        RoomCaster::roomState = RoomCaster::RoomState::WAIT_DISTRIBUTE;
        send(C::MSG_ROOM_TEAM_MATE, std::make_shared<protocol::MateTeamRequest>());
        OfflinePackage::enterLocalRoomId.clear();
    }
    static GameRoom& holder() { return GameRoom::instance(); }
    // Copied while the fixture is being constructed, before a test body can replace the entry.
    GameRoom::RoomFactory teamRoom = GameRoom::instance().roomTypes["TEAM_BATLE"];
    // The player's own item before the battle: one "i4001".
    static void holdOwnItem() {
        auto mine = std::make_shared<protocol::Item>();
        mine->set_id("i4001");
        mine->set_itemno("4001");
        items().gameLogin({mine}, std::nullopt);
    }
};

TEST_F(GameRoomTest, TheTutorialRoomAnswersTheOfflineMatchOnce) {
    engine::LogCapture log;
    match("training");
    ASSERT_TRUE(holder().roombase);
    EXPECT_EQ(holder().roombase->getRoomType(), "TUTORIAL_FB");
    EXPECT_TRUE(holder().isTutorialBattle);
    EXPECT_TRUE(log.contains("OfflinePackage.enterTutorialScene = training"));
    EXPECT_EQ(count(C::MSG_ROOM_DISTRIBUTE_FROMROOM), 1u);
    // Kept only to compare identity: a second match must leave the running room in place and send
    // no second answer.
    auto* first = holder().roombase.get();
    match("training");
    EXPECT_EQ(holder().roombase.get(), first);
    EXPECT_EQ(count(C::MSG_ROOM_DISTRIBUTE_FROMROOM), 1u);
}

TEST_F(GameRoomTest, EveryOtherBattleTypeGetsTheTeamBattleRoom) {
    match("pveteam");
    ASSERT_TRUE(holder().roombase);
    EXPECT_EQ(holder().roombase->getRoomType(), "TEAM_BATLE");
    EXPECT_FALSE(holder().isTutorialBattle);
    EXPECT_TRUE(OfflinePackage::instance().hasHandler(C::MSG_ROOM_REBORN));
}

TEST_F(GameRoomTest, ARoomThatCannotStartIsRefusedBeforeAnyAnswer) {
    struct Case {
        const char* roomId;
        const char* focusScene;
        const char* logged;
    };
    // One row for each check that can fail: the room id, the scene that focusSceneId names in
    // place of the room's own, and the spawn points of that scene.
    const std::vector<Case> cases{
        {"nowhere", "", "no room row 'nowhere'"},
        {"training", "scene_nowhere", "no scene row 'scene_nowhere'"},
        {"training", "scene_arena", "scene row 'scene_arena' has no blue points"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        got.clear();
        // Turned on beforehand, so the check below proves that the refusal switches it off. The
        // room state is treated alike: match sets WAIT_DISTRIBUTE and a refusal has to return it
        // to NONE.
        net->userOfflineSend = true;
        OfflinePackage::focusSceneId = c.focusScene;
        match(c.roomId);
        EXPECT_FALSE(holder().roombase) << c.roomId;
        EXPECT_FALSE(holder().isTutorialBattle);
        EXPECT_FALSE(net->userOfflineSend);
        EXPECT_EQ(RoomCaster::roomState, RoomCaster::RoomState::NONE);
        EXPECT_TRUE(got.empty());
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_FALSE(OfflinePackage::instance().hasHandler(C::MSG_ROOM_IN));
    }
}

TEST_F(GameRoomTest, AMalformedFightItemRowIsRefusedWithTheItemsKept) {
    auto data = boost::json::parse(patchedData()).as_object();
    // The JSON text breaks off inside its first object, so the row exists but cannot be parsed.
    // The refusal has to come without losing the player's own item.
    data["pvescene"].as_object()["scene_training"].as_object()["fightItems"] = "items_[{\"shopno\":";
    DataAccessor::instance().loadDataText(boost::json::serialize(data));
    holdOwnItem();
    match("training");
    EXPECT_FALSE(holder().roombase);
    ASSERT_EQ(items().itmGetItems().size(), 1u);
    EXPECT_EQ(items().itmGetItems()[0]->id(), "i4001");
}

TEST_F(GameRoomTest, ALeaveMidTutorialRestoresTheItemsAndEndsOfflineBeforeTheOneLeaveBroadcast) {
    holdOwnItem();
    match("training");
    // Shows that the tutorial's items are in place; without this, finding one item after the leave
    // would prove nothing.
    ASSERT_EQ(items().itmGetItems().size(), 2u);
    AvatarSpawn::sSetFSMNode(5, {CFSM::FSMNode{}});
    // Drops the answers to the match, so the list checked below holds only what the leave sent.
    got.clear();
    send(C::MSG_ROOM_OUT, std::make_shared<protocol::RoomOutRequest>());
    ASSERT_EQ(cmds(), std::vector<C>{C::MSG_ROOM_OUT_BROADCAST});
    // Shows the order: offline mode had already ended when the broadcast went out.
    EXPECT_FALSE(got[0].offline);
    EXPECT_EQ(last<protocol::RoomOutBroadcast>(C::MSG_ROOM_OUT_BROADCAST)->userid(), kMe);
    EXPECT_FALSE(holder().roombase);
    EXPECT_FALSE(OfflinePackage::instance().hasHandler(C::MSG_ROOM_IN));
    EXPECT_EQ(AvatarSpawn::sGetFSMNode(5), nullptr);
    ASSERT_EQ(items().itmGetItems().size(), 1u);
    EXPECT_EQ(items().itmGetItems()[0]->id(), "i4001");
}

TEST_F(GameRoomTest, LeavingTheBattleAfterTheResultDropsTheRoomWithTheItemsRestoredOnce) {
    holdOwnItem();
    match("training");
    roomIn();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_SHOWRESULT), false);
    run(1.1);
    ASSERT_EQ(count(C::MSG_ROOM_OVER), 1u);
    // The end of the tutorial has already restored the items here, before the battle is cleaned
    // up.
    ASSERT_EQ(items().itmGetItems().size(), 1u);
    // The result window's exit or the garage return: the room service cleans the battle up.
    items().itmGetItems()[0]->set_total(3);
    // The total of 3 set above marks the restored item. A second restore would bring the saved
    // item back without that mark.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_CLEAN), false);
    EXPECT_FALSE(holder().roombase);
    EXPECT_FALSE(net->userOfflineSend);
    ASSERT_EQ(items().itmGetItems().size(), 1u);
    EXPECT_EQ(items().itmGetItems()[0]->total(), 3);  // not given back a second time
}

TEST_F(GameRoomTest, ARoomWhoseUpdateEndsItIsFinishedOnce) {
    int made = 0;
    // Points into the room owned by the game room, so it may be used only until the update that
    // drops the room.
    TestRoom* room = nullptr;
    holder().roomTypes["TEAM_BATLE"] = [&] {
        ++made;
        auto r = std::make_unique<TestRoom>();
        room = r.get();
        return std::unique_ptr<LocalRoomBase>(std::move(r));
    };
    match("teamfour");
    ASSERT_TRUE(holder().roombase);
    EXPECT_FALSE(holder().isTutorialBattle);
    holder().onUpdate();
    EXPECT_TRUE(holder().roombase);
    // The room now reports its end from its next update, which makes the game room drop it and
    // remove its handlers.
    room->keepRunning = false;
    holder().onUpdate();
    EXPECT_FALSE(holder().roombase);
    EXPECT_FALSE(OfflinePackage::instance().hasHandler(C::MSG_ROOM_HIT));
    EXPECT_FALSE(net->userOfflineSend);
    // An update with no room must do nothing; the factory count stays at 1.
    holder().onUpdate();
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace game

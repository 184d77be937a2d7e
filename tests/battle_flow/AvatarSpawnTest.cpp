/*
 * Checks how spawn points in a level put tanks into a local room, and how path nodes keep their
 * lists. The fixture enters an offline room, builds a small level from JSON text and notes the
 * number of room members, so the tests compare against that number. Requests arrive as Messenger
 * events, as messages sent to the object or as the room's start event. The results are read from
 * the room's users and tanks and from the calls recorded by the entities object.
 */
#include <algorithm>

#include "LocalRoomFixture.h"
#include "battle/flow/AvatarSpawn.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneDocument.h"
#include "engine/TypeRegistry.h"
#include "protocol/team/team_lifecycle.h"
#include "startup/ComponentTypes.h"

namespace game {
namespace {

// A small level: spawn points of each kind of request and three path nodes, two of them on one spot.
constexpr const char* kLevel = R"({"objects": [
  {"name": "OnEvent", "transform": {"position": [10, 0, 20]},
   "components": [{"type": "AvatarSpawn", "fields": {"pveNpcId": "pve_tank_2", "teamId": "3",
     "messageTrigger": ["EVT_TEST_SPAWN"], "messageFSMTrigger": ["EVT_TEST_FSM"]}}]},
  {"name": "Delayed", "transform": {"position": [-5, 0, 0]},
   "components": [{"type": "AvatarSpawn", "fields": {"pveNpcId": "pve_tank_2", "teamId": "4",
     "delayTime": 2, "maxSpawnCount": 2}}]},
  {"name": "AtStart",
   "components": [{"type": "AvatarSpawn", "fields": {"pveNpcId": "pve_tank_2", "spawnWhenInRoom": true}}]},
  {"name": "BadTeam",
   "components": [{"type": "AvatarSpawn", "fields": {"pveNpcId": "pve_tank_2", "teamId": "blue",
     "messageTrigger": ["EVT_TEST_SPAWN"]}}]},
  {"name": "Wave", "children": [{"name": "NoRow",
   "components": [{"type": "AvatarSpawn", "fields": {"pveNpcId": "pve_none", "teamId": "1",
     "messageTrigger": ["EVT_TEST_SPAWN"]}}]}]},
  {"name": "Path1", "transform": {"position": [1, 0, 1]}, "components": [{"type": "PathNode"}]},
  {"name": "Path2", "transform": {"position": [1, 0, 1]}, "components": [{"type": "PathNode"}]},
  {"name": "Fly", "transform": {"position": [0, 9, 0]},
   "components": [{"type": "PathNode", "fields": {"isFlyPoint": true}}]}
]})";

class AvatarSpawnTest : public LocalRoomTest {
protected:
    void SetUp() override {
        LocalRoomTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        OfflinePackage::onInitModules();
        // The id is set just for the request that enters the room and cleared right after it, so
        // later requests do not see it.
        OfflinePackage::enterLocalRoomId = "training";
        send(C::MSG_ROOM_TEAM_MATE, std::make_shared<protocol::MateTeamRequest>());
        OfflinePackage::enterLocalRoomId.clear();
        roomIn();
        // Built beside the fixture's objects, as a level's objects are.
        engine::SceneDocument::parseScene(kLevel, "spawn_fixture").build().activate();
        frame();
        // Taken after the level has run one frame, so the count covers whatever was present before
        // a test makes its first request.
        before = members();
    }
    void TearDown() override {
        // The state-machine store belongs to the current engine, so it is emptied before the base
        // class takes the world down.
        AvatarSpawn::sCleanFSMNode();
        LocalRoomTest::TearDown();
    }
    // Game time runs at most a third of a second a frame: long waits take several frames.
    void wait(double seconds) {
        // Adding 0.5 rounds to the nearest count of 0.1 s frames; without it a product such as
        // 5.999 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) frame(0.1);
    }
    std::size_t members() const { return GameRoom::instance().roombase->room->user().size(); }
    static AvatarSpawn& point(const char* name) {
        // The name must be one from the level text and carry a spawn point, because both results
        // are used without a check.
        return *engine::GameObject::Find(name)->GetComponent<AvatarSpawn>();
    }
    std::size_t before = 0;
};

TEST_F(AvatarSpawnTest, AnEventSpawnsUpToTheCountAtThePointsPlaceAndTeam) {
    engine::LogCapture log;
    for (int i = 0; i < 2; ++i) Messenger::Broadcast("EVT_TEST_SPAWN", false);
    // The type is spelled out because the literal alone would be sent as a character pointer
    // instead of a std::string.
    Messenger::Broadcast<std::string>("EVT_TEST_FSM", "ignored", false);
    // The point OnEvent hears both events, three requests in all, but its count allows a single
    // tank.
    EXPECT_EQ(members(), before + 1) << "one tank for two requests; the bad team spawns nothing";
    EXPECT_TRUE(log.contains("spawn point BadTeam: team 'blue' is no integer"));
    // The log names the point by its path from the parent, so equal names in different groups can
    // be told apart.
    EXPECT_TRUE(log.contains("spawn point Wave/NoRow: no PvE enemy row 'pve_none'"));
    EXPECT_EQ(point("NoRow").curSpawnCount, 0) << "a spawn that cannot happen spends nothing";
    const AvatarSpawn& spawn = point("OnEvent");
    EXPECT_EQ(spawn.curSpawnCount, 1);
    auto& room = *GameRoom::instance().roombase;
    ASSERT_NE(room.getRoomUser(spawn.spawnAvatarId), nullptr);
    EXPECT_EQ(room.getRoomUser(spawn.spawnAvatarId)->teamid(), 3);
    const auto& tanks = room.room->tank();
    const auto tank = std::find_if(tanks.begin(), tanks.end(),
                                   [&](const auto& t) { return t->id() == spawn.spawnAvatarId; });
    // The iterator is dereferenced below, so a missing tank has to end the test here.
    ASSERT_NE(tank, tanks.end());
    ASSERT_FALSE((*tank)->movePoint().empty());
    // The spawn place is the last move point, and it equals the object's position of 10 and 20 in
    // the level.
    EXPECT_FLOAT_EQ((*tank)->movePoint().back()->x(), 10.0f);
    EXPECT_FLOAT_EQ((*tank)->movePoint().back()->z(), 20.0f);
    const auto& calls = entities->calls;
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), "activeAI " + std::to_string(spawn.spawnAvatarId) + " off"),
        calls.end());
}

TEST_F(AvatarSpawnTest, DelayedRequestsEachSpawnTheirOwnTankAfterTheDelay) {
    engine::GameObject& delayed = *engine::GameObject::Find("Delayed");
    // The state machine reaches the point by the trigger's name.
    delayed.SendMessage("FSM_TRIGGER_SPAWN", std::string());
    // The requests come at 0 s and 1 s with a delay of 2 s, so the tanks are due at 2 s and 3 s.
    // The checks fall at 1.5, 2.1 and 3.1 s, which shows that the second request does not restart
    // or replace the first one.
    wait(1.0);
    delayed.SendMessage("FSM_TRIGGER_SPAWN", std::string());
    wait(0.5);
    EXPECT_EQ(members(), before);
    wait(0.6);
    EXPECT_EQ(members(), before + 1);
    wait(1.0);
    EXPECT_EQ(members(), before + 2);
    delayed.SendMessage("FSM_TRIGGER_SPAWN", std::string());
    // Half a second longer than the delay, so a third tank would have appeared by now.
    wait(2.5);
    EXPECT_EQ(members(), before + 2) << "the count is spent";
}

TEST_F(AvatarSpawnTest, TheRoomStartSpawnsOnlyInOfflineMode) {
    // The same event is sent in both modes. The refused one must not spend the count, or the point
    // would have nothing left for the second.
    net->userOfflineSend = false;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_INIT_FINISHED), false);
    EXPECT_EQ(members(), before);
    net->userOfflineSend = true;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_INIT_FINISHED), false);
    EXPECT_EQ(members(), before + 1);
    EXPECT_EQ(point("AtStart").curSpawnCount, 1);
}

TEST_F(AvatarSpawnTest, PathNodesJoinTheirListAndALeavingNodeTakesOneEqualEntry) {
    // Fly points are kept in a list of their own, so the three nodes of the level split into two
    // and one.
    EXPECT_EQ(PathNode::GetNodeCount(), 2u);
    EXPECT_EQ(PathNode::GetFlyNodeCount(), 1u);
    EXPECT_EQ(PathNode::GetAllFlyNodes().front(), glm::vec3(0, 9, 0));
    engine::Object::Destroy(engine::GameObject::Find("Path2"));
    // Destruction takes effect with the frame, and the node leaves its list then.
    frame();
    ASSERT_EQ(PathNode::GetNodeCount(), 1u);
    // Path1 and Path2 share one position, so it makes no difference which of the two equal entries
    // was removed, but the other one has to remain.
    EXPECT_EQ(PathNode::GetAllNodes().front(), glm::vec3(1, 0, 1));
    AvatarSpawn::sSetFSMNode(7, {CFSM::FSMNode{}});
    {
        // Another engine keeps its own nodes and its own state-machine store.
        engine::Engine other;
        EXPECT_EQ(PathNode::GetNodeCount(), 0u);
        EXPECT_EQ(AvatarSpawn::sGetFSMNode(7), nullptr);
    }
    ASSERT_NE(AvatarSpawn::sGetFSMNode(7), nullptr);
    EXPECT_EQ(AvatarSpawn::sGetFSMNode(7)->size(), 1u);
    AvatarSpawn::sCleanFSMNode();
    EXPECT_EQ(AvatarSpawn::sGetFSMNode(7), nullptr);
}

}  // namespace
}  // namespace game

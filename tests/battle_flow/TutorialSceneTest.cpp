/*
 * Drives a TutorialScene through broadcast messages and direct trigger calls, and checks the
 * room's member list, the FSM nodes kept per tank id and the calls recorded by the entity double.
 * The fixture enters the local "training" room first, then builds a scene with seven slots and
 * runs one frame, so test bodies start from a running scene. Counts are compared with a baseline
 * taken before the first action. The last test reads the sample level from disk rather than
 * relying on the hand-made slots.
 */
#include "LocalRoomFixture.h"
#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/TutorialScene.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/team/team_lifecycle.h"
#include "startup/ComponentTypes.h"

namespace game {
namespace {

class TutorialSceneTest : public LocalRoomTest {
protected:
    void SetUp() override {
        LocalRoomTest::SetUp();
        OfflinePackage::onInitModules();
        // The id is static and would outlive this test, so it is set just for the team request and
        // cleared before the room is entered.
        OfflinePackage::enterLocalRoomId = "training";
        send(C::MSG_ROOM_TEAM_MATE, std::make_shared<protocol::MateTeamRequest>());
        OfflinePackage::enterLocalRoomId.clear();
        roomIn();
        auto* root = engine::GameObject::Create("TutorialScene");
        scene = root->AddComponent<TutorialScene>();
        // Slots and node texts are filled in before the closing frame(), so the scene's first
        // frame already finds them.
        for (auto* slot : {&scene->tank1, &scene->tank2, &scene->tank3, &scene->tank4, &scene->tank5,
                           &scene->tank6, &scene->tank7})
            *slot = engine::Ref<engine::GameObject>(engine::GameObject::Create("Slot"));
        // The fields count from 1 and the tanks array from 0, so this text turns up at tanks[1]
        // and the broken one at tanks[2].
        scene->tank2Fsm = R"([{"state":"guard","default":true}])";
        scene->tank3Fsm = "[{";  // bad level text: the slot's bot runs no behaviour
        frame();
    }
    std::size_t members() const { return GameRoom::instance().roombase->room->user().size(); }
    void wave(std::int32_t n) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_ATTACK_OTHER), n, false);
    }
    TutorialScene* scene = nullptr;
};

TEST_F(TutorialSceneTest, WavesOnlyMoveForwardAndEachSlotsBotRunsItsNodes) {
    const std::size_t before = members();
    wave(1);
    // Wave 1 adds two bots and wave 2 four more, hence before + 2 and then before + 6.
    EXPECT_EQ(members(), before + 2);
    // The id is the key of the lookups below, so a slot without a bot has to stop the test here.
    ASSERT_NE(scene->tanks[1].tankId, 0);
    const auto* nodes = AvatarSpawn::sGetFSMNode(scene->tanks[1].tankId);
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(nodes->at(0).fsmStateId, "guard");
    EXPECT_TRUE(AvatarSpawn::sGetFSMNode(scene->tanks[2].tankId)->empty());
    EXPECT_EQ(GameRoom::instance().roombase->getRoomUser(scene->tanks[2].tankId)->teamid(), 3);
    wave(2);
    EXPECT_EQ(members(), before + 6);
    // A repeated wave and an earlier one must both leave the count at before + 6.
    wave(2);
    wave(1);
    EXPECT_EQ(members(), before + 6);
    // The node table is static, so it is emptied here to keep these bots' entries out of later
    // tests.
    AvatarSpawn::sCleanFSMNode();
}

TEST_F(TutorialSceneTest, TheFirstHitAndTheFirstRepairAreReportedOnce) {
    auto& e = *entities;
    int health = 0, repaired = 0;
    // The callbacks are named because the same objects are needed again to remove them. They
    // capture locals by reference, so they must be unregistered before the test returns.
    Callback<> onHealth([&] { ++health; });
    Callback<> onRepair([&] { ++repaired; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TUTORIAL_USE_ITEM_HEALTH), onHealth);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TUTORIAL_ATTACK_FIRST), onRepair);
    const auto damage = gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE);
    Messenger::Broadcast(damage, std::int64_t{5}, kMe, std::int32_t{1}, std::int32_t{1}, false, false);
    // Together with the broadcast above, which has the player's id second, these make three hits
    // that may raise the health event only once.
    for (int i = 0; i < 2; ++i)
        Messenger::Broadcast(damage, kMe, std::int64_t{5}, std::int32_t{1}, std::int32_t{1}, false, false);
    const auto buff = gameEventKey(GameEvents::EVT_ROOM_BUFF_ADD);
    const auto of = [](std::int64_t tank, const char* id) {
        return BuffData(tank, id, 0, 0, "", "", "", "");
    };
    // Two near misses: the player with another buff, then another tank with the right buff.
    // Neither may count as the repair, so both the tank and the buff id have to match.
    Messenger::Broadcast(buff, of(kMe, "buff_item_4002"), false, false);
    Messenger::Broadcast(buff, of(5, "buff_item_4001"), false, false);
    EXPECT_EQ(repaired, 0);
    Messenger::Broadcast(buff, of(kMe, "buff_item_4001"), false, false);
    Messenger::Broadcast(buff, of(kMe, "buff_item_4001"), false, false);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TUTORIAL_USE_ITEM_HEALTH), onHealth);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TUTORIAL_ATTACK_FIRST), onRepair);
    EXPECT_EQ(health, 1);
    EXPECT_EQ(repaired, 1);
    // Comparing the whole list also proves that the repeated hits and buffs caused no second
    // "unlock".
    EXPECT_EQ(e.calls, std::vector<std::string>{"unlock"});
}

TEST_F(TutorialSceneTest, ThePlayerReachingTheWayPointLocksTheTankAndSpawnsTheFirstBot) {
    auto* wayPoint = engine::GameObject::Create("WayPoint");
    scene->pointWayObj = engine::Ref<engine::GameObject>(wayPoint);
    auto* botBody = engine::GameObject::Create("Bot")->AddComponent<engine::BoxCollider>();
    auto* playerBody = engine::GameObject::Create("Player")->AddComponent<engine::BoxCollider>();
    // The trigger receives just a collider; this map tells which entity its object belongs to, 5
    // for the bot and the player's id for the other.
    entities->tanksOn[botBody->gameObject()] = 5;
    entities->tanksOn[playerBody->gameObject()] = Player::current()->getPlayerEntityId();
    const std::size_t before = members();
    scene->msgPointWayOnTriggerEnter(botBody);
    EXPECT_EQ(members(), before);
    scene->msgPointWayOnTriggerEnter(playerBody);
    // Entering again must change nothing: one new member and a single "lock" in total.
    scene->msgPointWayOnTriggerEnter(playerBody);
    EXPECT_EQ(members(), before + 1);
    EXPECT_FALSE(wayPoint->activeSelf());
    EXPECT_EQ(entities->calls, std::vector<std::string>{"lock"});
    EXPECT_EQ(scene->curTriggerOp, 2);
}

TEST_F(TutorialSceneTest, TheSampleTrainingLevelHoldsTheSceneWithSevenSlotsAndTheirNodes) {
    registerComponentTypes(engine::TypeRegistry::global());
    engine::SceneManager::setSceneFolder(std::string(GAME_SOURCE_DIR) + "/assets/sample/scenes");
    engine::SceneManager::LoadScene("map_training");
    frame();
    auto* root = engine::GameObject::Find("TutorialScene");
    ASSERT_NE(root, nullptr);
    auto* level = root->GetComponent<TutorialScene>();
    ASSERT_NE(level, nullptr);
    for (const auto& slot : level->tanks) {
        EXPECT_TRUE(slot.trans);
        // SetUp made an object of the same name whose second slot has one node, so three nodes in
        // each slot also show that the level's own scene was found. The assertion guards the index
        // below.
        ASSERT_EQ(slot.fsmNode.size(), 3u);
        EXPECT_TRUE(slot.fsmNode[0].isDefault);
    }
    EXPECT_TRUE(level->pointWayObj);
    EXPECT_EQ(PathNode::GetNodeCount(), 4u) << "the bots' way points";
}

}  // namespace
}  // namespace game

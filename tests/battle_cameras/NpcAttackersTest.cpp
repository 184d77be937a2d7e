/*
 * Checks the buildings that attack by themselves: towers that search for a target and triggers
 * that fire when a tank's chassis enters them. Teams come from the room's member records, looked
 * up by entity id, so each tank and each building's driver needs a record to count as friend or
 * enemy. The first test spawns whole buildings from prepared models; the other two assemble the
 * attacker by hand and load its weapon. Results are read from the attacker's state and from the
 * fire messages counted at the peer.
 */
#include <string>

#include "battle/flow/cameras/TowerAttackNPC.h"
#include "battle/flow/cameras/TriggerAttackNPC.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle_flow/NpcFixture.h"
#include "core/ObjectCache.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace game {
namespace {

using C = protocol::Commands;

// The player 1001 on team 1; tanks of team 2 are its enemies and the towers' targets.
class NpcAttackersTest : public NpcWorld {
protected:
    void SetUp() override {
        NpcWorld::SetUp();
        room().users.set(kMe, member(kMe, 1));
    }
    void TearDown() override {
        // Cleared before the world goes down, because the static player reference may point to a
        // tank that belongs to this world.
        PlayerAvatar::set(nullptr);
        NpcWorld::TearDown();
    }
    // The member record is stored before the avatar is initialised. The object's name contains the
    // id so that a test can find the tank again, and the collider lets sight rays hit it.
    TankAvatar* tankAt(std::int64_t id, glm::vec3 at, std::int64_t team) {
        room().users.set(id, member(id, team));
        auto* object = world->createObject("TankAvatar_" + std::to_string(id));
        object->transform()->setPosition(at);
        object->setLayer(TriggerAttackNPC::kTankLayer);
        object->AddComponent<engine::BoxCollider>();
        auto* made = object->AddComponent<TankAvatar>();
        made->onInit(tank(id));
        made->lockPoints.emplace_back(id, object->transform(), "chassis");  // as its model gives it
        return made;
    }
    // A weapon with one fire point and a shell on `object`, with numbers that let it fire.
    static FireControlEx* armed(engine::GameObject* object) {
        auto* weapon = object->AddComponent<FireControlEx>();
        weapon->firePoints.emplace_back(engine::GameObject::Create("fp")->transform());
        weapon->firePoints.back()->SetParent(object->transform(), false);
        auto* shell = engine::GameObject::Create("shell");
        // The shell is a template for the weapon to use, so it stays inactive and does not act as
        // an object in the scene.
        shell->SetActive(false);
        shell->transform()->SetParent(object->transform(), false);
        shell->AddComponent<ObjectCache>();
        weapon->bulletPrefab = shell;
        return weapon;
    }
    static void load(FireControlEx& weapon, std::int64_t owner, float range) {
        // Starts from the weapon's present data and overrides only what firing needs: a clip of 4
        // with 4 rounds left, one used per shot. The range set here is also the one a tower
        // searches within.
        FireControlEx::FireBaseData d = weapon.m_fireData;
        d.ownerEntityId = owner;
        d.equipno = "2001";
        d.onceBullet = 1;
        d.leftBulletCount = d.clipCount = 4;
        d.reloadTime = 2;
        d.bulletMaxDistance = range;
        weapon.Init(d, true);
    }
};

TEST_F(NpcAttackersTest, ATowerInitialisesOnlyOnceItHasShownUpAndOnlyItsDrivingClientAttacks) {
    // Models are prepared before spawn() is called, since the building's parts come from them.
    auto* templ = model("Tank/turret_2001");  // tower1's equipment model
    auto* turret = templ->AddComponent<TurretController>();
    armed(templ);
    auto* towerTempl = templ->AddComponent<TowerAttackNPC>();
    towerTempl->turretControl = turret;
    towerTempl->fireControl = templ->GetComponent<FireControlEx>();
    model("Npc/trigger1");

    record(-70, "tower1", kMe);
    auto* building = spawn(-70);
    ASSERT_TRUE(building);
    auto* tower = dynamic_cast<TowerAttackNPC*>(building->npcControl.get());
    ASSERT_TRUE(tower);
    // Initialisation falls between 1.8 s and 2.2 s: nothing is set after this run, and everything
    // is after the next 0.4 s.
    run(1.8);
    EXPECT_EQ(tower->controlId, 0) << "not initialised before it has shown up";
    EXPECT_FALSE(tower->activeAttack);
    EXPECT_FALSE(tower->canSyncPositionAndRotation());
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_BUILDING_FIRE), 0u);
    run(0.4);
    EXPECT_EQ(tower->controlId, kMe);
    EXPECT_TRUE(tower->activeAttack);
    EXPECT_TRUE(tower->isShowFinished);
    EXPECT_EQ(tower->turretControl->operateType_, TurretController::OT_TOWER);

    // Another client's tower only follows the relayed heading.
    record(-71, "tower1", 3003);
    auto* remote = spawn(-71);
    ASSERT_TRUE(remote);
    run(2.2);
    auto* remoteTower = dynamic_cast<TowerAttackNPC*>(remote->npcControl.get());
    ASSERT_TRUE(remoteTower);
    EXPECT_EQ(remoteTower->controlId, 3003);
    EXPECT_FALSE(remoteTower->activeAttack);
    // The heading is given to the building and read from its tower, which has a second to turn to
    // it within one degree.
    remote->setDirection({0, 90, 0});
    run(1);
    EXPECT_NEAR(remoteTower->getDirection().y, 90, 1);
}

TEST_F(NpcAttackersTest, ATowerPicksTheNearestVisibleEnemyWithinRangeTheEarlierOfEqualOnes) {
    model("Npc/trigger1");
    record(-60, "trigger1", kMe);  // the tower's building, driven here
    auto* owner = spawn(-60);
    ASSERT_TRUE(owner);
    auto* object = world->createObject("tower");
    object->transform()->setPosition({0, 0, 0});
    auto* tower = object->AddComponent<TowerAttackNPC>();
    tower->turretControl = object->AddComponent<TurretController>();
    tower->fireControl = armed(object);
    // This tower was not spawned, so the building is linked by hand. Its driver, the local player
    // on team 1, makes team 2 the enemy.
    tower->ownerNpcBuilding = owner;
    load(*tower->fireControl, -60, 10);

    auto* first = tankAt(2002, {8, 0, 0}, 2);
    tankAt(2003, {0, 0, 8}, 2);   // as near, later in the registry
    tankAt(2004, {0, 0, -3}, 1);  // nearer, but a friend of the tower's driver
    // New or moved colliders reach the physics world with the next step, so a frame has to pass
    // before a search casts its rays.
    frame();
    tower->aiSearchTarget();
    EXPECT_EQ(tower->curTargetAvt.get(), first);
    EXPECT_EQ(tower->turretControl->target.get(), first->getLockBody().target.get());

    // Exactly at the range it qualifies; beyond it it does not.
    first->transform()->setPosition({10, 0, 0});
    // Moves the rival out of range, so that only the tank at exactly 10 can be chosen.
    engine::GameObject::Find("TankAvatar_2003")->transform()->setPosition({0, 0, 10.5f});
    frame();
    tower->aiSearchTarget();
    EXPECT_EQ(tower->curTargetAvt.get(), first);
    first->transform()->setPosition({10.5f, 0, 0});
    frame();
    tower->aiSearchTarget();
    // Both enemies now stand at 10.5. The friend at distance 3 is still in range and must not be
    // taken instead.
    EXPECT_FALSE(tower->curTargetAvt);

    // A kept target is ray-tested at most once a second: behind cover it stays visible until the next test.
    first->transform()->setPosition({8, 0, 0});
    frame();
    // Makes the ray test due at once, so the following call looks for itself and starts the
    // one-second wait.
    tower->nextCheckSeeTime = 0;
    EXPECT_TRUE(tower->canSeeAvatar(first, true));
    auto* wall = world->createObject("wall");
    // Halfway along the line from the tower at 0 to the target at 8.
    wall->transform()->setPosition({4, 0, 0});
    wall->AddComponent<engine::BoxCollider>();
    frame();
    EXPECT_TRUE(tower->canSeeAvatar(first, true)) << "within the second: no new ray";
    // Passes the one-second limit, so the next call casts a ray again and meets the wall.
    frame(1.1);
    EXPECT_FALSE(tower->canSeeAvatar(first, true));
}

TEST_F(NpcAttackersTest, ATriggerBuildingFiresOnceForAnEnemysChassisOnly) {
    PlayerAvatar::set(tankAt(kMe, {0, 0, 30}, 1));
    // The tanks are there to give the owner ids of the chassis below a team. They stand 30 away
    // and never touch the trigger themselves.
    tankAt(2002, {0, 0, -30}, 2);
    tankAt(2005, {30, 0, 0}, 1);
    auto* object = world->createObject("trigger");
    auto* trigger = object->AddComponent<TriggerAttackNPC>();
    trigger->fireControl = armed(object);
    trigger->npcControlInit(nullptr, record(-61, "boss1", kMe), nullptr);
    load(*trigger->fireControl, -61, 20);
    EXPECT_FALSE(trigger->canBeLock());

    // Builds a separate object whose ChassisController names the owner, and returns the collider
    // that onTriggerEnter takes. The layer is a parameter so that an enemy's chassis can also be
    // tried off the tank layer.
    const auto chassis = [&](std::int64_t owner, int layer) {
        auto* go = world->createObject("chassis_" + std::to_string(owner));
        go->setLayer(layer);
        auto* collider = go->AddComponent<engine::BoxCollider>();
        go->AddComponent<ChassisController>()->ownderId = owner;
        return collider;
    };
    const auto fires = [&] { return peer.sentCount(C::MSG_ROOM_BUILDING_FIRE); };
    trigger->onTriggerEnter(*chassis(kMe, TriggerAttackNPC::kTankLayer));   // its own driver
    trigger->onTriggerEnter(*chassis(2005, TriggerAttackNPC::kTankLayer));  // a friend
    trigger->onTriggerEnter(*chassis(2002, 0));                             // not on the tank layer
    EXPECT_EQ(fires(), 0u);
    auto* enemy = chassis(2002, TriggerAttackNPC::kTankLayer);
    trigger->onTriggerEnter(*enemy);
    // The same chassis enters again; the trigger has already gone off, so the count stays at 1.
    trigger->onTriggerEnter(*enemy);
    EXPECT_EQ(fires(), 1u);
    EXPECT_TRUE(trigger->isTrigger);
}

}  // namespace
}  // namespace game

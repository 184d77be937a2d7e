/*
 * Tests the stand that fires a FireControlEx on the same object by hand. On its first frame the
 * stand finds the weapon, makes a lock point and hands its fire data on; afterwards fsFire or the
 * space bar starts the weapon, and hit events shorten the list of awaited bullets.
 */
#include <gtest/gtest.h>

#include "battle/tanks/TankTypes.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/FireSimulation.h"
#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/InputKeys.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"

namespace game {
namespace {

using FireSimulationTest = EngineWorld;

TEST_F(FireSimulationTest, TheStandStartsItsWeaponAndRefreshesItsTargetsFromTheirParent) {
    auto* go = world->createObject("stand");
    auto* weapon = go->AddComponent<FireControlEx>();
    auto* stand = go->AddComponent<FireSimulation>();
    // The data and the target parent are filled in before the first frame, because that is when
    // the stand passes them to the weapon.
    stand->fireBaseData.equipno = "2001";
    stand->fireBaseData.onceBullet = 1;
    auto* targets = world->createObject("targets")->transform();
    for (const char* name : {"a", "b"}) world->createObject(name, targets);
    stand->targetParent = targets;
    frame();

    EXPECT_EQ(stand->fireHandle, weapon);
    ASSERT_TRUE(stand->lockPoint);
    EXPECT_EQ(stand->lockPoint->gameObject()->name(), "lockRayPoint");
    EXPECT_EQ(stand->lockPoint->parent(), go->transform());
    EXPECT_TRUE(weapon->m_isInit);
    EXPECT_EQ(weapon->m_fireData.equipno, "2001");
    EXPECT_TRUE(weapon->lockHandle) << "the lock search runs from the weapon's own origin";

    // Adds the stand itself as a stale target. fsFire rebuilds the list from the parent's
    // children, so exactly "a" and "b" remain.
    stand->lockTargets.emplace_back(go->transform());
    stand->fsFire();
    ASSERT_EQ(stand->lockTargets.size(), 2u);
    EXPECT_EQ(stand->lockTargets[0]->gameObject()->name(), "a");
    EXPECT_TRUE(weapon->m_autoFire);

    stand->waitBulletHit_ = {"1_1_2001", "1_2_2001"};
    // No frame follows, so the id has to be taken off the list during the broadcast itself.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT), std::string("1_1_2001"), false);
    EXPECT_EQ(stand->waitBulletHit_, std::vector<std::string>{"1_2_2001"});
}

// The stand's owner is an entity id of 64 bits, set in scene data.
TEST_F(FireSimulationTest, TheStandsOwnerComesFromSceneDataWithAllItsBits) {
    // The component types must be registered before the prefab is instantiated, as the scene data
    // names them as text.
    registerTankTypes(engine::TypeRegistry::global());
    // The owner is 2^53 + 1, which a double cannot hold: read through one it would become
    // 9007199254740992. The checks below cover both the stand's field and the copy in the weapon.
    const char* stand = R"({"name": "stand", "components": [{"type": "FireControlEx"},
        {"type": "FireSimulation", "fields": {"fireBaseData.equipno": "2001",
                                              "fireBaseData.ownerEntityId": 9007199254740993}}]})";
    auto* go = engine::Object::Instantiate(engine::Prefab::parse(stand, "stand.json"));
    frame();
    EXPECT_EQ(go->GetComponent<FireSimulation>()->fireBaseData.ownerEntityId, 9007199254740993LL);
    EXPECT_EQ(go->GetComponent<FireControlEx>()->m_fireData.ownerEntityId, 9007199254740993LL);
}

// Holding the space bar starts the weapon once; releasing it stops it.
TEST_F(FireSimulationTest, TheSpaceBarStartsTheWeaponWhileHeldAndStopsItOnRelease) {
    auto* go = world->createObject("stand");
    auto* weapon = go->AddComponent<FireControlEx>();
    auto* stand = go->AddComponent<FireSimulation>();
    stand->fireBaseData.equipno = "2001";
    frame();
    ASSERT_FALSE(weapon->m_autoFire);
    engine::InputKeys::setKey("space", true);
    frame();
    EXPECT_TRUE(weapon->m_autoFire);
    weapon->m_autoFire = false;  // as a shot in progress would leave it
    frame();
    EXPECT_FALSE(weapon->m_autoFire) << "holding the key is not another press";
    engine::InputKeys::setKey("space", false);
    // Switched on by hand so that the stop caused by the release can be seen.
    weapon->m_autoFire = true;
    frame();
    EXPECT_FALSE(weapon->m_autoFire);
    // Key state is shared by the process, so it is cleared for the tests that follow.
    engine::InputKeys::reset();
}

}  // namespace
}  // namespace game

/*
 * Loads the sample turrets, effects and the weapon test scene and checks that their components
 * arrive wired together with the expected values. One test goes from a turret's weapon to its
 * shell prefab and on to the effect that the shell names. The other loads a whole scene, lets it
 * start and fires, so it covers the pool, the stand and the weapon at work.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/tanks/bullets/BulletGuns.h"
#include "battle/tanks/bullets/BulletParticleGem.h"
#include "battle/tanks/bullets/BulletXLine.h"
#include "battle/tanks/bullets/F3DLightningEx.h"
#include "battle/tanks/weapons/FireControl.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/FirePoint.h"
#include "battle/tanks/weapons/FireSimulation.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "resources/TemplateLibrary.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

// The sample weapons as their templates and the test scene build them.
class WeaponAssetsTest : public SampleWorld {
protected:
    // The callback writes into a local that is returned straight away, so the result is set only
    // if the load finishes within the call; otherwise it is null.
    engine::GameObject* load(const std::string& name) {
        engine::GameObject* made = nullptr;
        TemplateLibrary::current().load(name, name, [&made](engine::GameObject* t) { made = t; });
        return made;
    }
    // Gives null when the weapon, its prefab or the wanted component is absent, so a test needs
    // one check for all three.
    template <class T>
    T* shellOf(engine::GameObject& turret) {
        auto* weapon = turret.GetComponent<FireControlEx>();
        return weapon && weapon->bulletPrefab ? weapon->bulletPrefab->GetComponent<T>() : nullptr;
    }
};

TEST_F(WeaponAssetsTest, TheGunTurretSplitsIntoThreeRaysAndTheBeamTurretDrawsALightning) {
    engine::GameObject* gun = load("Tank/turret_2002");
    ASSERT_NE(gun, nullptr);
    auto* rays = shellOf<BulletGuns>(*gun);
    ASSERT_NE(rays, nullptr);
    EXPECT_EQ(rays->damageSplit, 3);
    EXPECT_EQ(gun->GetComponent<FireControlEx>()->firePoints.size(), 1u);

    engine::GameObject* beamTurret = load("Tank/turret_2003");
    ASSERT_NE(beamTurret, nullptr);
    auto* beam = shellOf<BulletXLine>(*beamTurret);
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(beam->isF3DBeam) << "the lightning, not the straight beam";
    // A live copy is activated and inspected, which leaves the shared prefab as it was.
    auto* shell = engine::Object::Instantiate(*beam->gameObject());
    shell->SetActive(true);
    const auto& fly = shell->GetComponent<BulletParticleGem>()->prt_flyIds;
    ASSERT_EQ(fly.size(), 1u);
    EXPECT_EQ(fly[0].prefabName, "fx_lightning");

    // This is the effect named in the shell's flight list above, loaded under its folder.
    engine::GameObject* bolt = load("Effect/fx_lightning");
    ASSERT_NE(bolt, nullptr);
    auto* live = engine::Object::Instantiate(*bolt);
    live->SetActive(true);
    auto* lightning = live->GetComponent<F3DLightningEx>();
    ASSERT_NE(lightning, nullptr);
    EXPECT_FALSE(lightning->enabled()) << "the beam bullet switches it on";
    ASSERT_EQ(lightning->f3dLightInfos.size(), 1u);
    const F3DLightInfo& strand = lightning->f3dLightInfos[0];
    EXPECT_TRUE(strand.Oscillate && strand.isReceiverSpawned);
    EXPECT_EQ(strand.Points, 2);
    EXPECT_EQ(strand.BeamFrames.size(), 2u);
    // The strand must point to the renderer on this copy, not to the one on the template it was
    // made from.
    EXPECT_EQ(strand.lineRenderer.get(), live->GetComponent<engine::LineRenderer>());
}

TEST_F(WeaponAssetsTest, TheTestStandArmsItsWeaponWithItsNumbersAndAimsAtItsTargets) {
    // The pool is made before the scene loads, so it is already there when the stand starts.
    engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
    // Built from the source folder, the path does not depend on where the tests are run.
    engine::SceneManager::setSceneFolder(std::string(GAME_SOURCE_DIR) + "/assets/sample/scenes");
    engine::SceneManager::LoadScene("weapon_stand");
    // Two frames let the scene's objects start before they are looked up.
    frame();
    frame();
    auto* stand = engine::GameObject::Find("Stand")->GetComponent<FireSimulation>();
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(stand->fireHandle, nullptr);
    EXPECT_TRUE(stand->fireHandle->m_isInit);
    EXPECT_EQ(stand->fireHandle->m_fireData.onceBullet, 1);
    EXPECT_EQ(stand->fireHandle->m_fireData.equipno, "2001");
    EXPECT_EQ(stand->fireHandle->curReadyBulletCount, 1);
    EXPECT_FALSE(engine::GameObject::Find("Stand/FirePoint")->GetComponent<FirePoint>()->canReady_)
        << "the display shell is loaded";
    stand->fsFire();
    // The targets are there as soon as the call returns, while the bullet count is read after some
    // time has run.
    EXPECT_EQ(stand->lockTargets.size(), 2u);
    run(0.1);
    // One bullet goes with each shot, so 9 left means the stand had armed the weapon with 10.
    EXPECT_EQ(stand->fireHandle->m_fireData.leftBulletCount, 9) << "one shot went";

    auto* launcher = engine::GameObject::Find("Launcher")->GetComponent<FireControlProjectile>();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->radianYs, std::vector<float>{30});
}

}  // namespace
}  // namespace game

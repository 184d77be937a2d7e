/*
 * Checks the counted magazine of FireControl: fsResetBullet brings shells in, a frame loads them
 * onto the fire points, and fsFire spends them by a list of orders. A volley can run over several
 * frames, during which the weapon is busy and refuses another.
 */
#include <gtest/gtest.h>

#include "battle/tanks/weapons/FireControl.h"
#include "core/EngineWorld.h"
#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {
namespace {

// A counted magazine weapon with `points` fire points and a reserve filled from outside.
class FireControlTest : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
    }
    // The fields are set before the frame, so the weapon's first update already sees its template,
    // count and fire points.
    FireControl* magazine(int points, int clipNum) {
        auto* go = world->createObject("weapon");
        auto* fc = go->AddComponent<FireControl>();
        auto* shell = world->createObject("shell", nullptr, false);
        shell->AddComponent<ObjectCache>();
        fc->bulletPrefab = shell;
        fc->checkLeftBullet = true;
        fc->bulletClipNum = clipNum;
        for (int i = 0; i < points; ++i)
            fc->firePoints.emplace_back(world->createObject("fp", go->transform())->transform());
        frame();
        return fc;
    }
    // Fills in the ids alone, "5_0_2001", "5_1_2001" and so on; other order fields keep their
    // defaults.
    static std::vector<TankFireData> orders(int n) {
        std::vector<TankFireData> out(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            out[static_cast<std::size_t>(i)].bulletId = "5_" + std::to_string(i) + "_2001";
        return out;
    }
};

// All 5 shells move from the reserve into the magazine and two of them stand ready, one per fire
// point. The volley leaves 5 - 2 = 3, still enough for both points, so no reload wait follows.
TEST_F(FireControlTest, TheFirstLoadFillsTheMagazineFromTheReserveAndAVolleyStartsOnlyWhenReady) {
    auto* fc = magazine(2, 3);
    EXPECT_FALSE(fc->fsFire(5, orders(2))) << "nothing loaded";
    fc->fsResetBullet(5);
    frame();
    EXPECT_EQ(fc->curClipsBulletNum_, 5);
    EXPECT_EQ(fc->leftBulletCount, 0);
    EXPECT_EQ(fc->readyBullets.size(), 2u);
    fc->fsResetBullet(5);
    EXPECT_EQ(fc->getCurLeftBullet(), 5) << "not above what it holds";

    fc->bulletIntervalTime = 0.1f;  // the volley takes two pauses
    ASSERT_TRUE(fc->fsFire(5, orders(2)));
    EXPECT_FALSE(fc->fsFire(5, orders(2))) << "busy";
    run(0.3);
    EXPECT_FALSE(fc->isBusy());
    EXPECT_EQ(fc->curClipsBulletNum_, 3);
    EXPECT_TRUE(fc->isBulletReady()) << "a whole load left: loaded at once";
}

// An empty list is accepted as a volley but costs no shell, and the busy state must end all the
// same.
TEST_F(FireControlTest, AVolleyWithoutOrdersHandsNothingOutAndTheWeaponStaysUsable) {
    auto* fc = magazine(2, 1);
    fc->fsResetBullet(2);
    frame();
    ASSERT_TRUE(fc->fsFire(5, {}));
    frame();
    EXPECT_FALSE(fc->isBusy());
    EXPECT_TRUE(fc->isBulletReady());
    EXPECT_EQ(fc->curClipsBulletNum_, 2);
}

// After two of three shells one is left for two fire points. It must be loaded alone; waiting for
// a full pair would strand it. Firing it empties the magazine and starts the reload.
TEST_F(FireControlTest, AMagazineWithFewerShellsThanFirePointsStillLoadsThem) {
    auto* fc = magazine(2, 2);
    fc->fsResetBullet(3);  // a magazine of three for two fire points
    frame();
    EXPECT_EQ(fc->curClipsBulletNum_, 3);
    ASSERT_TRUE(fc->fsFire(5, orders(2)));
    frame();
    frame();
    EXPECT_TRUE(fc->isBulletReady()) << "the odd shell is loaded at once";
    EXPECT_EQ(fc->readyBullets.size(), 1u);
    ASSERT_TRUE(fc->fsFire(5, orders(1)));
    frame();
    EXPECT_EQ(fc->curClipsBulletNum_, 0);
    EXPECT_LT(fc->getReloeadProgress(), 0.5f) << "the empty magazine reloads";
    EXPECT_GE(fc->getReloeadProgress(), 0.0f);
}

// Half way after 150 ms means a reload of 300 ms; at 450 ms the value stays capped at 1. No frame
// runs here, so progress is worked out from the clock when asked.
TEST_F(FireControlTest, ReloadProgressRunsOnTheMillisecondClock) {
    auto* fc = magazine(1, 1);
    EXPECT_EQ(fc->getReloeadProgress(), 1.0f) << "no reload";
    fc->fdReloadStart();
    engine::Clock::main().advanceMilliseconds(150);
    EXPECT_NEAR(fc->getReloeadProgress(), 0.5f, 1e-3f);
    engine::Clock::main().advanceMilliseconds(300);
    EXPECT_EQ(fc->getReloeadProgress(), 1.0f);
}

}  // namespace
}  // namespace game

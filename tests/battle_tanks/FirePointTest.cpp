/*
 * Follows a FirePoint from loading its shell on first enable to shooting it at a target, partly
 * through the lines it logs. In these tests canReady_ is false while a loaded shell waits and true
 * while there is none, so frpShoot needs it false.
 */
#include <gtest/gtest.h>

#include "battle/tanks/bullets/BulletAvatar.h"
#include "battle/tanks/bullets/BulletFly.h"
#include "battle/tanks/weapons/FirePoint.h"
#include "core/Logger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

class FirePointTest : public SampleWorld {
protected:
    // The tests read log lines, so logging is switched on before a fire point exists. The flag is
    // static and is switched off again in TearDown.
    void SetUp() override {
        SampleWorld::SetUp();
        Logger::logEnable = true;
    }
    void TearDown() override {
        Logger::logEnable = false;
        SampleWorld::TearDown();
    }
    // A fire point whose first enable has run.
    FirePoint* point() {
        auto* made = engine::GameObject::Create("muzzle")->AddComponent<FirePoint>();
        frame();
        return made;
    }
};

TEST_F(FirePointTest, ItLoadsTheBuiltInShellOnceAndShootsItAtATarget) {
    // Capturing starts before the fire point is made, because the load message is already written
    // during its first frame.
    engine::LogCapture log;
    FirePoint* fp = point();
    ASSERT_FALSE(fp->canReady_) << "the built-in shell answers at once";
    EXPECT_TRUE(log.contains("Bullet load finished!"));
    engine::GameObject* shell = fp->readyBulletObj.get();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->transform()->parent(), fp->transform());
    EXPECT_NE(shell->GetComponent<BulletPlayer>()->bulletPrtGem_.get(), nullptr);

    fp->frpReady();
    EXPECT_TRUE(log.contains("Bullet load failure! canReady_ = False"));
    EXPECT_EQ(fp->transform()->childCount(), 1) << "a second load creates nothing";

    // Without a target the shot is refused and the shell is kept, so the next call can still use
    // it.
    fp->frpShoot(nullptr);
    EXPECT_TRUE(log.contains("Fire miss target"));
    EXPECT_FALSE(fp->canReady_) << "the shell stays loaded";

    auto* target = engine::GameObject::Create("target")->transform();
    fp->frpShoot(target);
    EXPECT_TRUE(fp->canReady_);
    EXPECT_EQ(shell->transform()->parent(), nullptr) << "detached from the fire point";
    EXPECT_EQ(shell->GetComponent<BulletPlayer>()->target_.get(), target);
    EXPECT_NE(shell->GetComponent<BulletFly>(), nullptr);
    EXPECT_EQ(fp->transform()->childCount(), 0) << "nothing reloads by itself";
}

TEST_F(FirePointTest, ShootingBeforeTheShellHasLoadedOnlyAsksToWait) {
    // Set before the fire point is made, since its first enable starts the load.
    engine::Application::setStreamingAssetsPath("/nonexistent");  // the shell never arrives
    engine::LogCapture log;
    FirePoint* fp = point();
    fp->frpShoot(engine::GameObject::Create("target")->transform());
    EXPECT_TRUE(log.contains("Wait load bullet!"));
    EXPECT_TRUE(fp->canReady_);
    // The object exists before its content has arrived, so a pointer that is not null does not
    // mean the shell can be shot; canReady_ tells that.
    EXPECT_NE(fp->readyBulletObj.get(), nullptr) << "the loading shell stays";
}

}  // namespace
}  // namespace game

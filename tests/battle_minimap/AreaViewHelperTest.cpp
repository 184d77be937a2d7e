#include <algorithm>

#include "battle/flow/ai/AreaViewHelper.h"
#include "battle_minimap/MinimapWorld.h"
#include "engine/Clock.h"

namespace game {
namespace {

// The player 1001 far behind; its teammate 2002 (view 100) and the enemy 3003 80 units apart.
class AreaViewHelperTest : public MinimapWorld {
protected:
    void SetUp() override {
        MinimapWorld::SetUp();
        own = tankAt(kMe, 1, {0, 0, -300}, 50);
        mate = tankAt(kMate, 1, {0, 0, 0}, 100);
        enemy = tankAt(kEnemy, 2, {80, 0, 0}, 100);
        frame();
    }
    void TearDown() override {
        engine::Clock::main().setTimeScale(1);
        MinimapWorld::TearDown();
    }
    // The next due recomputation.
    void update() {
        run(0.5);
        AreaViewHelper::UpdatePlayerView();
    }
    static bool detected(std::int64_t id) { return AreaViewHelper::isDetected(id); }
    static bool inView(std::int64_t id) { return AreaViewHelper::isInView(id); }

    TankAvatar *own = nullptr, *mate = nullptr, *enemy = nullptr;
};

TEST_F(AreaViewHelperTest, AnEnemyInATeammatesRangeIsDetectedAndInViewOnlyWithAClearSight) {
    engine::GameObject* block = wall({40, 0, 0});
    frame();
    update();
    EXPECT_TRUE(detected(kEnemy));
    EXPECT_FALSE(inView(kEnemy)) << "the wall is in the way";
    // Teammates and the player are in both sets; the enemy is listed once however many see it.
    for (const std::int64_t id : {kMe, kMate}) EXPECT_TRUE(detected(id) && inView(id)) << id;
    EXPECT_EQ(std::count(AreaViewHelper::userInDetection().begin(), AreaViewHelper::userInDetection().end(),
                         kEnemy),
              1);

    engine::Object::Destroy(block);
    frame();
    update();
    EXPECT_TRUE(detected(kEnemy) && inView(kEnemy));

    enemy->isHide = true;  // a hidden enemy is in neither set
    update();
    EXPECT_FALSE(detected(kEnemy) || inView(kEnemy));
    enemy->isHide = false;
    enemy->transform()->setPosition({100.5f, 0, 0});  // out of every friendly range
    update();
    EXPECT_FALSE(detected(kEnemy));
}

TEST_F(AreaViewHelperTest, TheSetsChangeAtMostTwiceASecondAndNotWhileTheGameClockStands) {
    update();
    ASSERT_TRUE(detected(kEnemy));
    enemy->transform()->setPosition({150, 0, 0});
    run(0.3);
    AreaViewHelper::UpdatePlayerView();
    EXPECT_TRUE(detected(kEnemy)) << "not due yet";
    engine::Clock::main().setTimeScale(0);
    run(2);
    AreaViewHelper::UpdatePlayerView();
    EXPECT_TRUE(detected(kEnemy)) << "the game clock stands";
    engine::Clock::main().setTimeScale(1);
    update();
    EXPECT_FALSE(detected(kEnemy));
}

TEST_F(AreaViewHelperTest, OnlyTheLocalTeamSeesAndWithoutARoomTheSetsEmpty) {
    // An enemy of the player sees nothing for the player's side, and a dead enemy is not listed.
    mate->transform()->setPosition({0, 0, 500});
    update();
    EXPECT_FALSE(detected(kEnemy));
    mate->transform()->setPosition({0, 0, 0});
    enemy->isDead = true;
    update();
    EXPECT_FALSE(detected(kEnemy));
    enemy->isDead = false;
    update();
    ASSERT_TRUE(detected(kEnemy));

    RoomCaster* saved = RoomCaster::instance;
    RoomCaster::instance = nullptr;
    update();
    EXPECT_TRUE(AreaViewHelper::userInDetection().empty() && AreaViewHelper::userInViews().empty());
    update();
    EXPECT_TRUE(AreaViewHelper::userInDetection().empty());
    RoomCaster::instance = saved;
}

}  // namespace
}  // namespace game

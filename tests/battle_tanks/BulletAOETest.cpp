/*
 * Fires an area bullet among placed avatars and reads the hit report it sends to the room.
 * HitFinished collects the avatars within attackradius that the shooter may lock. The friend list
 * is static and shared, so changing it between two hits changes who counts as hostile.
 */
#include <gtest/gtest.h>

#include "battle/tanks/bullets/BulletAOE.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle_tanks/BulletWorld.h"

namespace game {
namespace {

// A computer tank that this client drives and that may lock anything but itself and the friends.
class ShooterTank : public TankAvatar {
public:
    void Awake() override {
        TankAvatar::Awake();
        entityId_ = 70;
    }
    bool canLockByPlayer(Avatar* avatar, bool) override {
        return avatar && avatar != this && !TargetAvatar::friendsOfAll.count(avatar->entityId());
    }
};

class BulletAOETest : public BulletWorld {
protected:
    BulletAOE* fireArea(std::int64_t shooter) {
        auto* area = take<BulletAOE>(bulletTemplate<BulletAOE>("area"));
        area->bulletId = "area";
        area->isPlayer = true;
        area->attackradius = 5;
        // The radius and the player flag are set before the shot.
        area->Fire(shooter, {}, {0, 0, 1}, "2004", 0);
        return area;
    }
};

TEST_F(BulletAOETest, EveryHostileInRangeIsReportedInRegistryOrderAndNothingHostileReportsZero) {
    auto* shooter = engine::GameObject::Create("shooter")->AddComponent<ShooterTank>();
    const std::int64_t shooterId = shooter->entityId();
    avatar(-40, {0, 0, 3}, "npc", 14);
    avatar(50, {4, 0, 0});
    avatar(51, {0, 0, 9});  // out of range
    avatar(52, {1, 0, 1});
    // Avatar 52 is in range but a friend, and 51 is 9 away with a radius of 5. That leaves -40,
    // reported by its other number 14, and 50.
    TargetAvatar::friendsOfAll = {52};

    BulletAOE* area = fireArea(shooterId);
    area->HitFinished();
    auto reports = hitReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->targetid(), (std::vector<std::int64_t>{14, 50}));
    EXPECT_EQ(reports[0]->hitid(), shooterId);

    peer.sent.clear();
    // With nobody hostile left a report still goes out, holding a single 0.
    TargetAvatar::friendsOfAll = {-40, 50, 52};
    area->HitFinished();
    reports = hitReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->targetid(), std::vector<std::int64_t>{0});

    peer.sent.clear();
    fireArea(777)->HitFinished();
    EXPECT_TRUE(hitReports().empty()) << "no registered tank fired it";
}

}  // namespace
}  // namespace game

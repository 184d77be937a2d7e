#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "engine/physics/BoxCollider.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// An avatar anyone may lock, with a body to strike and one lock point on itself.
class Target : public Avatar {
public:
    bool canLockByPlayer(Avatar*, bool) override { return true; }
};

class LockCasterTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        world->createObject("Registry")->AddComponent<EntityManager>();
        root = world->createObject("root")->transform();
        owner = world->createObject("owner")->AddComponent<Target>();
        frame();
    }
    void TearDown() override {
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
        RoomTeamTest::TearDown();
    }

    Target* target(glm::vec3 at) {
        auto* go = world->createObject("target");
        go->transform()->setPosition(at);
        go->AddComponent<engine::BoxCollider>()->setSize({0.8f, 0.8f, 0.8f});
        auto* avatar = go->AddComponent<Target>();
        avatar->lockPoints = {LockData(avatar->entityId(), go->transform(), "body")};
        return avatar;
    }

    static std::vector<std::int64_t> ids(const std::vector<LockData>& locks) {
        std::vector<std::int64_t> out;
        for (const auto& l : locks) out.push_back(l.entityId);
        return out;
    }

    engine::Transform* root = nullptr;
    Target* owner = nullptr;
};

TEST_F(LockCasterTest, TheLockAreaIsACorridorAlongTheHeadingWidenedCloseToTheRoot) {
    struct Case {
        int count;
        float angle;
        glm::vec3 point;
        bool inside;
    };
    const auto at = [](float distance, float degrees) {
        return glm::vec3(distance * std::sin(glm::radians(degrees)), 0,
                         distance * std::cos(glm::radians(degrees)));
    };
    for (const Case& c : {
             Case{1, 4, {0.9f, 0, 30}, true},    // past 8 units, inside the corridor of 1
             Case{1, 4, {1.1f, 0, 30}, false},   // outside the corridor
             Case{1, 4, at(1, 15), true},        // close: within max(4, 20)
             Case{1, 4, at(1, 25), false},       // close but too wide
             Case{1, 4, {0, 0, -5}, false},      // behind
             Case{1, 4, {0.2f, 5, 6}, true},     // heights do not count
             Case{2, 30, at(1, 40), true},       // multi lock: close within 45
             Case{2, 30, {1.9f, 0, 10}, true},   // multi lock corridor of 2
             Case{2, 30, {2.5f, 0, 10}, false},  // outside it
         }) {
        LockCaster lock(root, 50, c.count, false, -0.5f, c.angle);
        EXPECT_EQ(lock.isInRect2(c.point), c.inside)
            << c.count << " locks, angle " << c.angle << " at " << c.point.x << "," << c.point.z;
    }
}

TEST_F(LockCasterTest, TheLastLockStaysValidForUnderTwoSeconds) {
    LockCaster lock(root, 50, 1, false, -0.5f, 4);
    EXPECT_FALSE(lock.isValidLastLockData()) << "nothing locked yet";
    lock.setLastLockData(LockData(99, nullptr, "body"));  // an entity that has gone
    frame(1.9);
    EXPECT_TRUE(lock.isValidLastLockData());
    frame(0.1);
    EXPECT_FALSE(lock.isValidLastLockData());
}

TEST_F(LockCasterTest, ASearchTakesTheNearestInSightAndKeepsFarOnesForTheHudOnly) {
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    auto* near = target({-1.5f, 0, 6});
    auto* mid = target({0, 0, 10});
    target({1.5f, 0, 14});
    frame();

    // Two at most: the search stops after the two nearest.
    LockCaster two(root, 50, 2, false, -0.5f, 30);
    two.lkcUpdate(owner, glm::vec3(0, 0, 1), false);
    EXPECT_EQ(ids(two.lockedEntitys), (std::vector<std::int64_t>{near->entityId(), mid->entityId()}));
    EXPECT_EQ(ids(two.uilockedEntitys), ids(two.lockedEntitys));
    EXPECT_EQ(two.getLastLockData().entityId, mid->entityId());

    // Past the lock distance a target is marked on the HUD but not fired at.
    LockCaster shortRange(root, 8, 3, false, -0.5f, 30);
    shortRange.lkcUpdate(owner, glm::vec3(0, 0, 1), false);
    EXPECT_EQ(ids(shortRange.lockedEntitys), (std::vector<std::int64_t>{near->entityId()}));
    EXPECT_EQ(shortRange.uilockedEntitys.size(), 3u);

    // Searches are rate-limited; outside a room the firing list empties.
    RoomCaster::roomState = RoomCaster::RoomState::NONE;
    shortRange.lkcUpdate(owner, glm::vec3(0, 0, 1), false);
    EXPECT_EQ(shortRange.lockedEntitys.size(), 1u) << "within 0.2 s the lists stay";
    frame(0.25);
    shortRange.lkcUpdate(owner, glm::vec3(0, 0, 1), false);
    EXPECT_TRUE(shortRange.lockedEntitys.empty());
    EXPECT_EQ(shortRange.uilockedEntitys.size(), 3u);
}

// The owner's own rule says what it may lock: a candidate that would refuse the owner (a computer tank
// sparing a new player) is locked, one the owner refuses (a stealthed enemy) is not.
TEST_F(LockCasterTest, TheOwnersRuleSaysWhichCandidatesItMayLock) {
    class Refusing : public Avatar {
    public:
        Avatar* refused = nullptr;
        bool canLockByPlayer(Avatar* avatar, bool) override { return avatar != refused; }
    };
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    auto* picky = world->createObject("picky")->AddComponent<Refusing>();
    auto* hidden = target({-1.5f, 0, 4});
    auto* go = world->createObject("sparing");
    go->transform()->setPosition({0, 0, 6});
    go->AddComponent<engine::BoxCollider>()->setSize({0.8f, 0.8f, 0.8f});
    auto* sparing = go->AddComponent<Refusing>();
    sparing->lockPoints = {LockData(sparing->entityId(), go->transform(), "body")};
    sparing->refused = picky;
    picky->refused = hidden;
    frame();

    LockCaster lock(root, 50, 2, false, -0.5f, 30);
    lock.lkcUpdate(picky, glm::vec3(0, 0, 1), false);
    EXPECT_EQ(ids(lock.lockedEntitys), (std::vector<std::int64_t>{sparing->entityId()}));
}

}  // namespace
}  // namespace game

/*
 * Checks which enemy a computer tank targets, when it counts that enemy as seen and when it fires.
 * The targeting tests place tanks at known distances and call the search or the sight check
 * directly, first zeroing the time that limits how often it runs. The firing tests mostly let
 * simulated time pass and look at what the tank did by itself. Chance is taken out by setting the
 * give-up roll to 0 or 100 percent and by switching off the random first draw.
 */
#include <cmath>
#include <vector>

#include "battle_ai/AITankFixture.h"
#include "engine/Debug.h"

namespace game {
namespace {

using C = protocol::Commands;

// Computer tank 10 (side 1) at the origin facing +z; on side 2 the human players 21 (6 m ahead) and
// 22 (12 m ahead) and the computer tanks 31 (8 m to the right) and 32 (14 m to the left).
class AITargetsTest : public AITankTest {
protected:
    void SetUp() override {
        AITankTest::SetUp();
        near = human(21, 2, {0, 0, 6});
        far = human(22, 2, {0, 0, 12});
        c1 = computer(31, 2, {8, 0, 0});
        c2 = computer(32, 2, {-14, 0, 0});
        me = computer(10, 1, {0, 0, 0});
        drive(*me);
    }
    // Runs a full search at once, whatever interval the last one left, and returns the id of the
    // chosen tank, or 0 if there is none.
    std::int64_t searched() {
        me->nextSerachTime = 0;
        me->aiSearchTarget(false);
        return me->curTargetAvt ? me->curTargetAvt->entityId() : 0;
    }
    // Puts `t` at `at` facing +z, its relayed sample with it.
    static void place(TankAvatar& t, glm::vec3 at, float yaw = 0) {
        t.transform()->setPosition(at);
        t.transform()->setEulerAngles({0, yaw, 0});
    }

    TankAvatar *near = nullptr, *far = nullptr;
    AITankPlayer *c1 = nullptr, *c2 = nullptr, *me = nullptr;
};

TEST_F(AITargetsTest, TheHateListOutranksALockTheLastQualifyingAttackerWinsAndTheGiveUpRollSparesPlayers) {
    struct Case {
        const char* what;
        int percent;
        bool lockFar;
        std::vector<std::int64_t> hate;
        std::int64_t target;
    };
    // The ids tell the rules apart: 21 is the nearest enemy at 6 m, 22 the player that gets locked
    // at 12 m, and 31 and 32 are computer tanks at 8 m and 14 m.
    const Case cases[] = {
        {"a lock and an attacker: the attacker", 0, true, {31}, 31},
        {"two attackers: the farther", 0, false, {31, 32}, 32},
        {"a locked player, p = 0", 0, true, {}, 22},
        {"a locked player, p = 100: the nearest enemy", 100, true, {}, 21},
        {"an attacking player, p = 0", 0, false, {22}, 22},
        {"an attacking player, p = 100: the nearest enemy", 100, false, {22}, 21},
    };
    for (const Case& c : cases) {
        // At 0 or 100 percent the roll has a certain result, so no case depends on luck.
        loadData({{"ai.target.giveupplayer", "[[3, " + std::to_string(c.percent) + "]]"}});
        // All cases share one tank, so a lock from the case before would still count.
        me->fireHandle->lockHandle->lockedEntitys.clear();
        if (c.lockFar) lockOn(*me, *far);
        me->hateList_ = c.hate;
        // Otherwise the fallback would draw at random among the four enemies and the expected 21
        // would be a matter of luck.
        me->randomSerach = false;
        EXPECT_EQ(searched(), c.target) << c.what;
        // The turret has to follow the target just chosen, also when it differs from the one of
        // the case before.
        EXPECT_EQ(me->turretControl->target.get(), me->targetTrans.get()) << c.what;
    }
}

TEST_F(AITargetsTest, DeadOrGoneAttackersAreDroppedAndTheTutorialIgnoresTheHateList) {
    me->randomSerach = false;
    c1->isDead = true;
    // 31 has just been marked dead and no tank 999 exists, so the search must remove both and keep
    // 32.
    me->hateList_ = {31, 999, 32};
    EXPECT_EQ(searched(), 32);
    EXPECT_EQ(me->hateList_, std::vector<std::int64_t>{32});
    GameRoom::instance().isTutorialBattle = true;
    // The list still holds 32, so getting 21 shows that the list was passed over and not merely
    // empty.
    EXPECT_EQ(searched(), 21);  // the nearest enemy
}

TEST_F(AITargetsTest, AnEmptyLockedOnlyCheckKeepsTheTargetAndPostponesTheNextFullSearch) {
    me->randomSerach = false;
    ASSERT_EQ(searched(), 21);  // the nearest
    // The host's low setting lengthens the wait before the next full search from 0.5 s to 2 s.
    for (const bool low : {false, true}) {
        host->low = low;
        const double before = engine::Clock::main().realtimeSinceStartup();
        me->aiSearchTarget(true);
        EXPECT_EQ(me->curTargetAvt->entityId(), 21);
        // No frame runs between reading the clock and the search, so the two times can be compared
        // exactly.
        EXPECT_DOUBLE_EQ(me->nextSerachTime, before + (low ? 2.0 : 0.5));
        // A full search inside the interval does nothing, even for a dropped target.
        me->curTargetAvt = nullptr;
        me->aiSearchTarget(false);
        EXPECT_FALSE(me->curTargetAvt) << low;
        // The next pass again expects 21 to be kept, so the target cleared above is put back.
        me->curTargetAvt = near;
    }
}

TEST_F(AITargetsTest, TheFirstNearestEnemySearchDrawsAtRandomAndTheNextTakeTheNearest) {
    ASSERT_TRUE(me->randomSerach);
    searched();
    EXPECT_FALSE(me->randomSerach);
    // The random draw itself cannot be predicted; what can be checked is that all four enemies
    // were candidates.
    EXPECT_EQ(me->canHitAvtars.size(), 4u);
    EXPECT_EQ(searched(), 21);
}

TEST_F(AITargetsTest, SightIsRayTestedWithinFiveMetresOrFortyDegreesAndBlockedByTheLevel) {
    struct Case {
        const char* what;
        glm::vec3 from, target;
        bool seen;
    };
    // Both targets stand 6 m away, beyond the 5 m where the angle does not matter: one at about
    // (4.24, 4.24), the other at (3, 5.20). That leaves the angle to decide.
    const float s45 = 6 * std::sin(glm::radians(45.0f)), s30 = 6 * std::sin(glm::radians(30.0f));
    const Case cases[] = {
        {"4 m straight behind", {0, 0, 0}, {0, 0, -4}, true},
        {"6 m at 45 degrees: no ray", {0, 0, 0}, {s45, 0, s45}, false},
        {"6 m at 30 degrees", {0, 0, 0}, {s30, 0, 6 * std::cos(glm::radians(30.0f))}, true},
        {"3.2 m ahead behind a block", {-3, 0, -4}, {-3, 0, -0.8f}, false},
    };
    // The search is skipped here, so the target and its transform are set together by hand.
    me->curTargetAvt = near;
    me->targetTrans = near->getLockBody().target;
    for (const Case& c : cases) {
        place(*me, c.from);
        place(*near, c.target);
        me->nextSeeTime = 0;
        EXPECT_EQ(me->canSeeTarget(), c.seen) << c.what;
        EXPECT_EQ(me->lastSeeTarget, c.seen) << c.what;
        // Inside the interval the last result stands.
        place(*near, {40, 0, 30});
        // Seen from the origin the new place is 50 m away at 53 degrees, outside the 40 degree
        // cone. A fresh test would fail there, so a result that is still true must be the stored
        // one.
        EXPECT_EQ(me->canSeeTarget(), c.seen) << c.what;
    }
}

TEST_F(AITargetsTest, ASeenTargetNearerThanThreeMetresHaltsTheAgent) {
    me->curTargetAvt = near;
    me->targetTrans = near->getLockBody().target;
    place(*near, {0, 0, 3.2f});  // the ray meets its box 2.8 m from the turret
    me->nextSeeTime = 0;
    ASSERT_TRUE(me->canSeeTarget());
    // The distance to the point the ray hits is what counts: 2.8 m is under 3, although the
    // target's position is 3.2 m away.
    EXPECT_TRUE(me->mNavAgent->isStopped());
    place(*near, {0, 0, 5});
    me->nextSeeTime = 0;
    ASSERT_TRUE(me->canSeeTarget());
    // The same check that halted the agent also releases it once the target is farther off.
    EXPECT_FALSE(me->mNavAgent->isStopped());
}

// A computer tank alone on the level: it sees nothing.
class AIFireTest : public AITankTest {};

TEST_F(AIFireTest, ASuperWeaponFiresUnseenTenSecondsAfterItIsMountedAnyOtherOnlyOnSight) {
    for (const char* turret : {"2501", "2001"}) {
        const std::size_t before = sent(C::MSG_ROOM_FIRE);
        // The second digit tells the two turrets apart: "2501" is the super weapon and gets tank
        // 40, "2001" gets tank 41.
        AITankPlayer* t = computer(turret[1] == '5' ? 40 : 41, 1, {0, 0, 20}, 0, turret);
        drive(*t);
        // The stored time is when the hold ends, so taking the hold off gives the moment of
        // mounting.
        const double mounted = t->holdSupperWenponTime - AITankPlayer::kSuperWeaponHoldSeconds;
        EXPECT_EQ(t->isSupperWeapon, turret[1] == '5') << turret;
        while (now() < mounted + 9.9) frame();
        EXPECT_EQ(sent(C::MSG_ROOM_FIRE), before) << turret;
        // Moves the clock from 9.9 s to about 10.2 s, just past the end of the hold.
        run(0.3);
        EXPECT_EQ(sent(C::MSG_ROOM_FIRE) > before, turret[1] == '5') << turret;
        // Removed before the next pass takes its starting count, so that this tank's shots cannot
        // be mistaken for the next one's.
        engine::Object::Destroy(t->gameObject());
        frame();
    }
}

TEST_F(AIFireTest, AProtectedPlayerHeldOverTenSecondsIsSparedForFifteen) {
    // Level 5 is still protected and level 6 is not; the level also gives each pass its own ids,
    // 55 and 65, then 56 and 66.
    for (const std::int32_t level : {5, 6}) {
        const std::int64_t id = 50 + level;
        TankAvatar* player = human(id, 2, {0, 0, 10 + level}, level);
        AITankPlayer* t = computer(id + 10, 1, {0, 0, 0});
        drive(*t);
        run(1);
        ASSERT_TRUE(t->curTargetAvt) << level;
        ASSERT_EQ(t->curTargetAvt->entityId(), id);
        run(10);  // the target is dropped at the first full search after it is protected
        EXPECT_EQ(t->isTargetSafe(id), level == 5) << level;
        EXPECT_EQ(static_cast<bool>(t->curTargetAvt), level == 6) << level;
        // The clock is now at 24.5 s. Protection began between 10 s and 11 s, so its 15 s end
        // between 25 s and 26 s, and a level 5 player is still spared here.
        run(13.5);
        EXPECT_EQ(static_cast<bool>(t->curTargetAvt), level == 6) << level;
        // At 26 s the protection is over, and the tank must have taken the same player again.
        run(1.5);
        EXPECT_FALSE(t->isTargetSafe(id));
        ASSERT_TRUE(t->curTargetAvt) << level;
        EXPECT_EQ(t->curTargetAvt->entityId(), id);
        engine::Object::Destroy(t->gameObject());
        engine::Object::Destroy(player->gameObject());
        frame();
    }
}

TEST_F(AIFireTest, AnUnreadableGiveUpTableSparesNoPlayerAndIsLoggedOnce) {
    // Valid JSON, but a text where the table of number pairs is expected.
    loadData({{"ai.target.giveupplayer", R"("every other")"}});
    TankAvatar* player = human(21, 2, {0, 0, 8});
    AITankPlayer* a = computer(10, 1, {0, 0, 0});
    AITankPlayer* b = computer(11, 1, {4, 0, 0});
    engine::LogCapture log;
    // Tank a searches twice and tank b once, so a single log line shows that the warning is
    // shared, not given per tank or per search.
    for (AITankPlayer* t : {a, b, a}) {
        drive(*t);
        lockOn(*t, *player);
        t->nextSerachTime = 0;
        t->aiSearchTarget(false);
        ASSERT_TRUE(t->curTargetAvt);
        EXPECT_EQ(t->curTargetAvt->entityId(), 21);
    }
    EXPECT_EQ(log.count("ai.target.giveupplayer"), 1u);
}

}  // namespace
}  // namespace game

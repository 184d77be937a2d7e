/*
 * Follows a shot through the code that bullet kinds share: a shell is taken from the pool, fired,
 * strikes, reports to the room and goes back to the pool. A stub shell replaces the real flight,
 * so without a delay or a pending effect load Fire has struck and reported by the time it returns.
 * The tests then read the messages recorded by the peer and the ids in returned, which need one
 * more frame to fill. Later cases hold back the start, by a delay or an unfinished load, and check
 * whether it still happens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_tanks/BulletWorld.h"
#include "engine/Clock.h"
#include "resources/TemplateLibrary.h"

namespace game {
namespace {

// A shell that records when its flight starts and strikes where it is as soon as it does, like a
// projectile with no range.
class StrikingShell : public BulletCannon {
public:
    // Clock time of each start. Nothing in this class empties it when the shell is pooled, so a
    // test that may be handed a reused shell clears it before counting.
    std::vector<double> flyStarts;
    // Read at the moment the flight starts, so changing it after Fire has an effect only while the
    // start is still held back.
    bool strikeOnStart = true;
    void FlyStart(const BulletTargetInfo&, const glm::vec3&, std::int64_t, float) override {
        flyStarts.push_back(engine::Clock::main().time());
        if (strikeOnStart) Hit(false);
    }
    static void describe(engine::TypeBuilder<StrikingShell>& t) { t.inherit<BulletCannon>(); }
};

class BulletBaseTest : public BulletWorld {
protected:
    void SetUp() override {
        BulletWorld::SetUp();
        shellTemplate = bulletTemplate<StrikingShell>("shell");
        // Off the origin on all three axes, so that a report carrying a default zero point cannot
        // pass for the real one.
        muzzle->setPosition({3, 1, 4});
    }
    StrikingShell* take() { return BulletWorld::take<StrikingShell>(shellTemplate); }
    // The shot's values go in before Fire, because the report may leave inside that call. The
    // travel list is overwritten even when empty, so a reused shell does not play the effects of
    // its last shot.
    StrikingShell* fire(std::int64_t shooter, const std::string& id, bool isPlayer = true,
                        std::vector<RunTimeParticleData> travel = {}) {
        StrikingShell* shell = take();
        shell->particleGem->prt_flyIds = std::move(travel);
        shell->bulletId = id;
        shell->isPlayer = isPlayer;
        shell->Fire(shooter, {}, {0, 0, 1}, "2001", 0);
        return shell;
    }
    std::size_t hits() const { return peer.sentCount(protocol::Commands::MSG_ROOM_HIT); }

    engine::GameObject* shellTemplate = nullptr;
};

TEST_F(BulletBaseTest, AnOwnMissReportsTargetZeroOnceAndTheShellGoesBackToThePool) {
    StrikingShell* shell = fire(kMe, "1001_1_2001");
    ASSERT_EQ(hits(), 1u);
    const auto hit = peer.last<protocol::RoomHitRequest>(protocol::Commands::MSG_ROOM_HIT);
    EXPECT_EQ(hit->bulletid(), "1001_1_2001");
    EXPECT_EQ(hit->equipno(), "2001");
    EXPECT_EQ(hit->hitid(), 0);
    EXPECT_EQ(hit->targetid(), std::vector<std::int64_t>{0});
    EXPECT_EQ(hit->harmindex(), 0);
    EXPECT_EQ(glm::vec3(hit->shotpoint()->x(), hit->shotpoint()->y(), hit->shotpoint()->z()),
              glm::vec3(3, 1, 4))
        << "the shell left the muzzle where it was";

    shell->Hit(false);
    EXPECT_EQ(hits(), 1u) << "a second impact is silent";
    // The report goes out at the strike, but the return to the pool takes a step of the world.
    frame();
    EXPECT_EQ(returned, std::vector<std::string>{"1001_1_2001"});
    EXPECT_FALSE(shell->gameObject()->activeSelf());

    // Taken but not fired, so the checks below see what the pool hands out: no id, the report flag
    // down again, and the muzzle as parent.
    StrikingShell* again = take();
    EXPECT_EQ(again, shell) << "the pooled shell is reused";
    EXPECT_EQ(again->bulletId, "");
    EXPECT_FALSE(again->isHitRequest);
    EXPECT_EQ(again->transform()->parent(), muzzle);
    EXPECT_EQ(returned.size(), 1u);
}

TEST_F(BulletBaseTest, TheReportNamesTheSimulatedShooterAndOnlyTheDrivingClientReports) {
    enum class Sent { Hit, BuildingHit, Nothing };
    struct Case {
        std::int64_t shooter;
        bool isPlayer;
        Sent sent;
        std::int64_t hitid;
    };
    // The player's own id is sent as hitid 0 and other ids go unchanged. A negative shooter
    // switches the message: -4 leaves as a building hit with hitid -4. The last row differs from
    // the first only in isPlayer, which alone silences it.
    const Case cases[] = {
        {kMe, true, Sent::Hit, 0},
        {77, true, Sent::Hit, 77},  // a computer tank this client simulates
        {-4, true, Sent::BuildingHit, -4},
        {kMe, false, Sent::Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shooter);
        peer.sent.clear();
        fire(c.shooter, "shot", c.isPlayer);
        frame();
        const auto buildingHits = peer.sentCount(protocol::Commands::MSG_ROOM_BUILDING_HIT);
        EXPECT_EQ(hits(), c.sent == Sent::Hit ? 1u : 0u);
        EXPECT_EQ(buildingHits, c.sent == Sent::BuildingHit ? 1u : 0u);
        if (c.sent == Sent::Hit) {
            EXPECT_EQ(peer.last<protocol::RoomHitRequest>(protocol::Commands::MSG_ROOM_HIT)->hitid(),
                      c.hitid);
        }
        if (c.sent == Sent::BuildingHit) {
            EXPECT_EQ(peer.last<protocol::RoomBuildingHitRequest>(protocol::Commands::MSG_ROOM_BUILDING_HIT)
                          ->hitid(),
                      c.hitid);
        }
    }
    // The pointer is static and outlives the test, so it has to be put back. The check before that
    // is an EXPECT because a failed ASSERT would leave the function with the pointer still null.
    RoomCaster* kept = RoomCaster::instance;
    RoomCaster::instance = nullptr;
    peer.sent.clear();
    fire(kMe, "no room service");
    EXPECT_EQ(hits(), 0u) << "without a room service the closing report is not sent";
    RoomCaster::instance = kept;
}

TEST_F(BulletBaseTest, ADelayedFlightStartsLateAndReturningFirstCancelsIt) {
    // Set on the template before the first take, so that the shells made from it carry the delay.
    shellTemplate->GetComponent<StrikingShell>()->delayFlyTime = 0.5f;
    StrikingShell* shell = fire(kMe, "late");
    // Still in time after Fire, since the start is half a second away.
    shell->strikeOnStart = false;
    const double firedAt = engine::Clock::main().time();
    run(0.4);
    EXPECT_TRUE(shell->flyStarts.empty());
    run(0.2);
    ASSERT_EQ(shell->flyStarts.size(), 1u);
    // The start falls on a step of the clock, not at exactly 0.5 s, hence the tolerance.
    EXPECT_NEAR(shell->flyStarts[0] - firedAt, 0.5, 0.03);

    StrikingShell* other = fire(kMe, "stored early");
    other->strikeOnStart = false;
    other->flyStarts.clear();
    // Stored by hand before the delay is up. The run that follows passes the moment at which the
    // flight was due.
    ASSERT_TRUE(ObjectCachePool::instance()->Store(engine::Ref<ObjectCache>(other), false));
    run(1.0);
    EXPECT_TRUE(other->flyStarts.empty());
}

TEST_F(BulletBaseTest, AFailedTravelEffectLoadStillLaunchesButACleanedShotDoesNot) {
    std::vector<TemplateCallback> pending;
    // Keeps the callbacks instead of answering, so the test decides when a load ends and with
    // what.
    TemplateLibrary::current().loader = [&](const std::string&, const std::string&, TemplateCallback done) {
        pending.push_back(std::move(done));
    };
    RunTimeParticleData missing;
    missing.prefabName = "fx_missing";
    const std::vector<RunTimeParticleData> travel{missing};

    StrikingShell* shell = fire(kMe, "no effect", true, travel);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(shell->flyStarts.empty()) << "the flight waits for its effects";
    // A null template stands for a failed load.
    pending[0](nullptr);
    EXPECT_EQ(shell->flyStarts.size(), 1u);
    EXPECT_EQ(hits(), 1u) << "it flew, struck and reported";
    frame();
    EXPECT_EQ(returned, std::vector<std::string>{"no effect"});

    StrikingShell* cleaned = fire(kMe, "cleaned", true, travel);
    // This may be the shell of the first shot, whose list still holds that start.
    cleaned->flyStarts.clear();
    ASSERT_EQ(pending.size(), 2u);
    // The clean comes before the load answers, so the late callback must find nothing left to
    // launch.
    cleaned->particleGem->bpgClean();
    pending[1](nullptr);
    EXPECT_TRUE(cleaned->flyStarts.empty());
}

}  // namespace
}  // namespace game

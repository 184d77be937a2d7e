/*
 * Drives FireControlEx weapons through whole volleys and checks the requests they send, the shells
 * and effects they launch, and how magazine, charge and reload values move. A weapon takes its
 * fire points, template and type first, then Init with its FireBaseData, then lockActive; the
 * helpers keep that order. Sent requests are read back through the fixture's peer, while counters
 * are read from the weapon once frame or run has moved the clock. Shot ids come from a counter
 * shared by the whole process, so expected ids are relative to its last value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "core/Callback.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCache.h"
#include "core/ObjectCachePool.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_records.h"
#include "resources/CacheParticle.h"
#include "resources/SceneAudioCache.h"
#include "resources/TemplateLibrary.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

using C = protocol::Commands;

// A weapon on its own object with `points` fire points, one shell template and a lock search (no
// targets) so that volleys carry bullets; the room is open so that volleys are sent.
class FireControlExTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        room().roomId = "room1";
        RoomCaster::roomState = RoomCaster::RoomState::IN;
    }
    void TearDown() override {
        // The room state is static and outlives the fixture; without this a later test would begin
        // with the room still open.
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
        RoomTeamTest::TearDown();
    }

    // Fire points are children of the weapon, so they move and turn with it. Anything set on the
    // returned weapon comes after Init has run, so a test that changes a field read by Init has to
    // call Init again.
    FireControlEx* weapon(int points, FireControlEx::FireBaseData data, int type = FireControlEx::FCT_SIMPLE,
                          bool lockSearch = true) {
        auto* go = world->createObject("weapon");
        auto* fc = go->AddComponent<FireControlEx>();
        shell = world->createObject("shell", nullptr, false);
        shell->AddComponent<ObjectCache>();
        fc->bulletPrefab = shell;
        for (int i = 0; i < points; ++i)
            fc->firePoints.emplace_back(
                world->createObject("fp" + std::to_string(i), go->transform())->transform());
        fc->fireControlType = type;
        fc->Init(data, true);
        if (lockSearch) fc->lockActive(nullptr, false);
        return fc;
    }

    // The magazine starts full, because the rounds left and the clip size take the same number.
    // Several tests lean on the fixed times: with a reload of 2 s, one second of waiting is half
    // of it.
    static FireControlEx::FireBaseData numbers(std::int64_t owner, const std::string& equipno, int onceBullet,
                                               int magazine) {
        FireControlEx::FireBaseData d;
        d.ownerEntityId = owner;
        d.equipno = equipno;
        d.onceBullet = onceBullet;
        d.leftBulletCount = magazine;
        d.clipCount = magazine;
        d.reloadTime = 2;
        d.bulletIntervalTime = 0.5f;
        d.bulletMaxDistance = 50;
        return d;
    }

    // Template of the weapon made last; each call of weapon() replaces it.
    engine::GameObject* shell = nullptr;
};

TEST(VolleyLocks, BulletsAreSharedOutInRunsPerLockWithTheSurplusOnTheLast) {
    struct Case {
        int onceBullet, locks;
        std::vector<int> expected;
    };
    // Five bullets on two locks give 5 / 2 = 2 for each lock, and the odd one joins the last: 0,
    // 0, 1, 1, 1. With more locks than bullets the later locks go unused, and without locks each
    // bullet gets -1.
    for (const Case& c : {Case{5, 2, {0, 0, 1, 1, 1}}, Case{2, 3, {0, 1}}, Case{3, 0, {-1, -1, -1}},
                          Case{4, 4, {0, 1, 2, 3}}, Case{0, 2, {}}})
        EXPECT_EQ(volleyLockIndices(c.onceBullet, c.locks), c.expected) << c.onceBullet << " on " << c.locks;
}

TEST_F(FireControlExTest, AVolleyNamesItsShotsByShooterCounterAndWeaponAndIsSentByTheOwnersKind) {
    // Entity 5 with 1203: three bullets whose ids carry the shared counter.
    auto* tank = weapon(3, numbers(5, "1203", 3, 6));
    // Other tests in the same process may already have drawn ids, so the start is read and not
    // assumed. If it is 10, the third bullet is "5_13_1203".
    const std::int32_t before = protocol::ShotIdCounter::process().last();
    ASSERT_TRUE(tank->fire());
    const auto sent = peer.last<protocol::RoomFireRequest>(C::MSG_ROOM_FIRE);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->fireid(), 5);
    ASSERT_EQ(sent->bullets().size(), 3u);
    EXPECT_EQ(sent->bullets()[2]->id(), "5_" + std::to_string(before + 3) + "_1203");
    for (const auto& b : sent->bullets()) {
        EXPECT_EQ(b->equipno(), "1203");
        EXPECT_EQ(b->targetid(), 0);
        const glm::vec3 d = protocol::RoomVectors::toScene(*b->direction());
        EXPECT_GT(d.z, 0.9f) << "along the weapon's forward, spread 0";
    }

    // A building sends its own request with the weapon; entity 0 sends nothing but still plays.
    const std::size_t fires = peer.sentCount(C::MSG_ROOM_FIRE);
    // The sign of the owner id picks the request: 5 went out as a tank's, -3 goes out as a
    // building's, and 0 sends neither.
    auto* tower = weapon(1, numbers(-3, "3001", 1, 4));
    ASSERT_TRUE(tower->fire());
    const auto building = peer.last<protocol::RoomBuildingFireRequest>(C::MSG_ROOM_BUILDING_FIRE);
    ASSERT_TRUE(building);
    EXPECT_EQ(building->equipno(), "3001");
    auto* nobody = weapon(1, numbers(0, "2001", 1, 4));
    // Counted after the tower has fired, so its own request belongs to the baseline and only one
    // from the ownerless weapon could change the number.
    const std::size_t buildingFires = peer.sentCount(C::MSG_ROOM_BUILDING_FIRE);
    ASSERT_TRUE(nobody->fire());
    frame();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_FIRE), fires);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_BUILDING_FIRE), buildingFires);
    EXPECT_EQ(nobody->getCurLeftBullet(), 3) << "played locally";
}

// Four bullets in groups of two with 0.2 s between them: 8 - 2 = 6 after the first frame, still 6
// at 0.11 s, and 4 at 0.23 s, when the pause is over.
TEST_F(FireControlExTest, AVolleyPausesAfterEveryDelayCountOfBullets) {
    auto data = numbers(7, "2001", 4, 8);
    auto* fc = weapon(4, data);
    fc->bulletDelayTime = 0.2f;
    fc->bulletDelayFireCount = 2;
    ASSERT_TRUE(fc->fire());
    frame(0.01);
    EXPECT_EQ(fc->getCurLeftBullet(), 6) << "two at once";
    frame(0.1);
    EXPECT_EQ(fc->getCurLeftBullet(), 6) << "waiting";
    frame(0.12);
    EXPECT_EQ(fc->getCurLeftBullet(), 4) << "two after 0.2 s";
}

TEST_F(FireControlExTest, EachBulletOfAVolleyLaunchesTheShellOfItsFirePointWithTheWeaponsTuning) {
    auto data = numbers(7, "2001", 2, 6);
    data.speed = 80;
    data.bulletAutoDestroyTime = 3;
    // Built by hand instead of through weapon(), because the template has to carry a BulletCannon
    // before Init loads shells from it.
    auto* fc = world->createObject("weapon")->AddComponent<FireControlEx>();
    auto* templ = world->createObject("cannon_shell", nullptr, false);
    templ->AddComponent<BulletCannon>();
    fc->bulletPrefab = templ;
    for (int i = 0; i < 2; ++i)
        fc->firePoints.emplace_back(world->createObject("fp", fc->transform())->transform());
    fc->Init(data, true);
    fc->lockActive(nullptr, false);
    // The shells are noted before firing, since a volley uses up the loaded ones and they could
    // not be matched to the sent bullets afterwards.
    std::vector<BulletBase*> shells;
    for (const auto& shell : fc->loadedBullets) shells.push_back(shell->GetComponent<BulletBase>());
    ASSERT_EQ(shells.size(), 2u);

    ASSERT_TRUE(fc->fire());
    const auto sent = peer.last<protocol::RoomFireRequest>(C::MSG_ROOM_FIRE);
    ASSERT_TRUE(sent);
    // No frame has run since fire(), so without a bullet delay the whole volley leaves inside that
    // call. Shell i must carry the id of sent bullet i, or later reports about it would name
    // another shot.
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(shells[i]);
        EXPECT_EQ(shells[i]->bulletId, sent->bullets()[i]->id());
        EXPECT_TRUE(shells[i]->isFire);
        EXPECT_TRUE(shells[i]->isPlayer) << "the driving client reports";
        EXPECT_FLOAT_EQ(shells[i]->speed, 80);
        EXPECT_FLOAT_EQ(shells[i]->destroyTime, 3);
        EXPECT_FLOAT_EQ(shells[i]->damageRate, data.bulletIntervalTime);
    }
    EXPECT_EQ(fc->curReadyBulletCount, 0);
    EXPECT_EQ(fc->curFirePointIdx, 0) << "back to the first after both";
    EXPECT_EQ(fc->getCurLeftBullet(), 4);
}

TEST_F(FireControlExTest, AnAvatarBetweenTheAimOriginAndTheMuzzleIsStruckAtOnce) {
    world->createObject("Registry")->AddComponent<EntityManager>();
    auto data = numbers(7, "2001", 1, 3);
    auto* fc = weapon(1, data);
    // The aim ray starts at the weapon's origin and the muzzle sits 2 units ahead. A body between
    // the two would be passed over by a shell that starts at the muzzle, so it has to be reported
    // as hit straight away.
    fc->lockOffset = 0;
    fc->firePoints[0]->setLocalPosition({0, 0, 2});
    fc->lockerRaySrc = fc->transform();
    const auto body = [this](float z) {
        auto* go = world->createObject("body");
        go->transform()->setPosition({0, 0, z});
        go->AddComponent<engine::BoxCollider>()->setSize({1, 1, 0.5f});
        return go->AddComponent<Avatar>();
    };
    // The box is 0.5 deep, so its near face lies at 10 - 0.25 = 9.75, which is the target point
    // expected below.
    auto* far = body(10);
    frame();
    const BulletTargetInfo missed = fc->getBulletTarget(0, nullptr, {0, 0, 1}, fc->firePoints[0].get());
    EXPECT_EQ(missed.hitId, 0) << "beyond the muzzle";
    EXPECT_NEAR(missed.targetPosition.z, 9.75f, 1e-3f) << "aimed at the struck point";

    // This box spans 0.75 to 1.25 and so lies wholly before the muzzle at 2.
    auto* near = body(1);
    frame();
    const BulletTargetInfo struck = fc->getBulletTarget(0, nullptr, {0, 0, 1}, fc->firePoints[0].get());
    EXPECT_EQ(struck.hitId, near->entityId());
    EXPECT_NE(struck.hitId, far->entityId());
}

TEST_F(FireControlExTest, APrepareChargeRunsThroughItsStepsAndGoesOffWithTheStepReached) {
    auto data = numbers(7, "2600", 1, 5);
    data.equiplv = 3;  // past the single row: takes the last
    auto* fc = world->createObject("weapon")->AddComponent<FireControlEx>();
    fc->prepareConfigKey = "weapon.prepare.2600";
    fc->fireControlType = FireControlEx::FCT_PREPARE;
    fc->canFireControl = false;  // the charge is only watched here
    fc->Init(data, false);
    ASSERT_TRUE(fc->prepareStepTimes);
    EXPECT_EQ(*fc->prepareStepTimes, (std::vector<float>{500, 1000}));

    fc->clientFirePrepare();
    const double start = now();
    // Starts at a value that is not among the expected steps, so a call that leaves it unwritten
    // fails the check.
    int step = -1;
    struct At {
        double seconds;
        bool running;
        int step;
    };
    for (const At& at : {At{0.6, true, 0}, At{1.5, true, 1}, At{1.6, false, 2}}) {
        while (now() < start + at.seconds - 1e-6) frame(std::min(0.02, start + at.seconds - now()));
        EXPECT_EQ(fc->getPrepareStep(step), at.running) << at.seconds;
        EXPECT_EQ(step, at.step) << at.seconds;
    }

    // The charge of a loaded weapon goes off by itself with the step reached.
    auto* loaded = weapon(1, data, FireControlEx::FCT_PREPARE);
    loaded->prepareConfigKey = "weapon.prepare.2600";
    // The helper ran Init before the key was set, so it runs again to read the step times.
    loaded->Init(data, true);
    loaded->fireRequest();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_FIRE_PREPARE), 1u);
    loaded->fireRequest();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_FIRE_PREPARE), 1u) << "no second prepare while held";
    // Past the 1.6 s at which the watched charge above was over, so the shot must carry step 2.
    run(1.7);
    const auto shot = peer.last<protocol::RoomFireRequest>(C::MSG_ROOM_FIRE);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->bullets().size(), 1u);
    EXPECT_EQ(shot->bullets()[0]->preparetype(), 2);
}

// One key has no entry and the other holds a value that does not give step times. Init has to
// leave prepareStepTimes unset for both, and a fresh weapon per key keeps one result from hiding
// the other.
TEST_F(FireControlExTest, AMissingOrMalformedPrepareKeyGivesNoStepTimes) {
    for (const char* key : {"weapon.prepare.none", "power.get.auto"}) {
        auto* fc = world->createObject("weapon")->AddComponent<FireControlEx>();
        fc->prepareConfigKey = key;
        fc->Init(numbers(7, "2600", 1, 5), false);
        EXPECT_FALSE(fc->prepareStepTimes) << key;
    }
}

// With 3 of 3 rounds the charge starts level with the shots, so the first frame sends nothing.
// Another 0.1 s drains enough for a shot; the check asks for more than before and not for an exact
// number.
TEST_F(FireControlExTest, AFillWeaponAtFullChargeDrainsBeforeItsFirstShot) {
    auto data = numbers(7, "2001", 1, 3);
    data.maxBulletCount = 3;
    data.fillTime = 1;
    data.clipCount = 0;
    data.bulletIntervalTime = 0.1f;
    auto* fc = weapon(1, data, FireControlEx::FCT_FILL);
    const std::size_t before = peer.sentCount(C::MSG_ROOM_FIRE);
    fc->fireRequest();
    frame();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_FIRE), before) << "the charge equals the shots";
    run(0.1);
    EXPECT_GT(peer.sentCount(C::MSG_ROOM_FIRE), before);
}

// The refused calls come first, while the count is still 3. The last one shows that the clip size
// of 3 is no ceiling: 9 is taken as given.
TEST_F(FireControlExTest, ResetBulletCountOnlyRaisesTheCountOfItsOwnWeapon) {
    auto* fc = weapon(1, numbers(7, "2001", 1, 3));
    fc->resetBulletCount("2002", 9, true);
    EXPECT_EQ(fc->getCurLeftBullet(), 3);
    fc->resetBulletCount("2001", 2, true);
    EXPECT_EQ(fc->getCurLeftBullet(), 3) << "never lowered";
    fc->resetBulletCount("2001", 9, true);
    EXPECT_EQ(fc->getCurLeftBullet(), 9);
}

// Both ways to fire are refused, the direct call and the held request. The progress is then -1, so
// a caller cannot count on a value from 0 to 1.
TEST_F(FireControlExTest, ANegativeReloadTimeRefusesEveryVolley) {
    auto data = numbers(7, "2001", 1, 3);
    data.reloadTime = -1;
    auto* fc = weapon(1, data);
    const std::size_t before = peer.sentCount(C::MSG_ROOM_FIRE);
    EXPECT_FALSE(fc->fire());
    fc->fireRequest();
    run(0.2);
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_FIRE), before);
    EXPECT_EQ(fc->getReloeadProgress(), -1);
}

TEST_F(FireControlExTest, RatiosWithoutADivisorAreZero) {
    auto data = numbers(-2, "3001", 1, 3);
    data.maxBulletCount = 0;  // computer weapons
    auto* npc = weapon(1, data);
    EXPECT_EQ(npc->getCurLeftBulletPercent(), 0.0f);

    // An empty fill weapon with a clip of 1, whose maximum count and fill time are not set here.
    // Its power must stay a number, because a NaN would carry on through all later arithmetic.
    auto fill = numbers(7, "2001", 1, 0);
    fill.clipCount = 1;
    auto* charged = weapon(1, fill, FireControlEx::FCT_FILL);
    charged->autoFillBullet = true;
    EXPECT_EQ(charged->getReloeadProgress(), 0.0f);
    charged->fireRequest();
    run(0.1);  // the drain with no interval
    EXPECT_FALSE(std::isnan(charged->fillFirePower));

    auto interval = numbers(7, "2001", 1, 3);
    interval.clipCount = 0;
    interval.bulletIntervalTime = 0;
    auto* plain = weapon(1, interval);
    // Puts the next load one second ahead while the interval is 0, so the remaining wait has
    // nothing to be divided by and must come out as 0.
    plain->waitLoadBulletTime = static_cast<float>(now()) + 1;
    EXPECT_EQ(plain->getReloeadProgress(), 0.0f);
}

TEST_F(FireControlExTest, TheMagazineReloadsAfterItsLastShellAndReportsTheWait) {
    auto* fc = weapon(1, numbers(7, "2001", 1, 1));
    EXPECT_EQ(fc->getReloeadProgress(), 0.0f) << "loaded, nothing pending";
    ASSERT_TRUE(fc->fire());
    frame(0.01);
    EXPECT_EQ(fc->getCurLeftBullet(), 0);
    EXPECT_NEAR(fc->getReloeadProgress(), 1.0f, 0.02f);
    EXPECT_FALSE(fc->fire()) << "empty magazine";
    run(1.0);
    EXPECT_NEAR(fc->getReloeadProgress(), 0.5f, 0.03f);
    run(1.1);
    EXPECT_EQ(fc->getCurLeftBullet(), 1) << "refilled";
    EXPECT_EQ(fc->curReadyBulletCount, 1);
}

TEST_F(FireControlExTest, ARelayedVolleyOfAnotherWeaponOrWithoutDirectionFiresNothing) {
    auto* fc = weapon(2, numbers(7, "2001", 2, 6));
    // Makes a relayed bullet. Leaving the direction out and giving it a NaN component are separate
    // cases, as the second has the field but no usable value.
    const auto bullet = [](const std::string& id, bool direction, float z = 1) {
        auto b = std::make_shared<protocol::RoomBullet>();
        b->set_id(id);
        if (direction) b->set_direction(protocol::RoomVectors::fromScene({0, 0, z}));
        return b;
    };
    // The last part of the id names the weapon, and 2002 does not match the 2001 this one was
    // given.
    fc->fire({bullet("7_1_2002", true), bullet("7_2_2002", true)}, false);
    frame();
    EXPECT_EQ(fc->getCurLeftBullet(), 6) << "another weapon";
    // Clears the limit on the next shot, so the coming volley is judged by its directions and not
    // by how soon it follows.
    fc->m_nextLimitFireTime = 0;
    fc->fire({bullet("7_3_2001", false), bullet("7_4_2001", true, std::nanf(""))}, false);
    frame();
    EXPECT_EQ(fc->getCurLeftBullet(), 6) << "no usable direction";
    fc->fire({bullet("7_5_2001", true), bullet("7_6_2001", true)}, false);
    frame();
    EXPECT_EQ(fc->getCurLeftBullet(), 4);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A SIMPLE volley spawns the weapon's muzzle effects at their points from the templates loaded at
// creation (the entry's own template when none loaded) and asks for their fire sound.
TEST_F(FireControlExTest, ASimpleVolleySpawnsTheMuzzleEffectsAndTheirFireSound) {
    auto* loadedFx = world->createObject("fx_muzzle", nullptr, false);
    loadedFx->AddComponent<CacheParticle>();
    auto* ownFx = world->createObject("fx_own", nullptr, false);
    ownFx->AddComponent<CacheParticle>();
    // Answers for one asset name and gives null for others. It has to be in place before
    // initParticle asks for templates.
    TemplateLibrary::current().loader = [loadedFx](const std::string&, const std::string& asset,
                                                   TemplateCallback done) {
        done(asset == "fx_muzzle" ? loadedFx : nullptr);
    };
    std::vector<std::string> sounds;
    Callback<std::string, glm::vec3, std::shared_ptr<engine::AudioClip>, engine::Transform*,
             Callback<SceneAudioCache*>>
        onSound([&sounds](std::string key, glm::vec3, std::shared_ptr<engine::AudioClip>, engine::Transform*,
                          Callback<SceneAudioCache*>) { sounds.push_back(key); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY), onSound);

    FireControlEx* fc = weapon(1, numbers(7, "2001", 1, 5));
    auto* muzzle = world->createObject("muzzle", fc->transform())->transform();
    muzzle->setLocalPosition({0, 1, 2});
    // The first entry names a template to load and carries a clip; the second brings its own
    // object and no clip. That is why one prefab gets loaded, two effects appear and one sound is
    // asked for.
    RunTimeParticleData loaded;
    loaded.prefabName = "fx_muzzle";
    loaded.attachPoint = muzzle;
    loaded.audio = std::make_shared<engine::AudioClip>();
    RunTimeParticleData own;
    own.prefabObj = ownFx;
    own.attachPoint = muzzle;
    own.destroyTime = 1;
    fc->prt_startIds = {loaded, own};
    fc->initParticle();
    ASSERT_EQ(fc->particlePrefabs.size(), 1u);

    ASSERT_TRUE(fc->fire());
    frame();
    // Live effects of a template at the muzzle's place, anywhere in the scene.
    const auto spawned = [this](const std::string& name) {
        int n = 0;
        std::vector<engine::Transform*> open(world->roots().begin(), world->roots().end());
        // Walks the scene with its own stack instead of recursion, starting from the roots, so an
        // effect is found whether or not it hangs under the weapon.
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
            const auto* fx = t->gameObject()->GetComponent<CacheParticle>();
            // The name is compared at its start, so a copy with text added after the template's
            // name still counts. The activity test leaves out objects that are switched off.
            if (fx && t->gameObject()->activeInHierarchy() && t->gameObject()->name().rfind(name, 0) == 0 &&
                glm::distance(t->position(), glm::vec3(0, 1, 2)) < 1e-4f)
                ++n;
        }
        return n;
    };
    EXPECT_EQ(spawned("fx_muzzle"), 1);
    EXPECT_EQ(spawned("fx_own"), 1) << "no loaded template: the entry's own";
    EXPECT_EQ(sounds, std::vector<std::string>{"weapon_fire"});
    // The listener writes into a local vector, so it must be gone before the test returns.
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY), onSound);
}

}  // namespace
}  // namespace game

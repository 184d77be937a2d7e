/*
 * Checks the NPC controls that act by themselves: the boss with its sounds and spells, the bomber,
 * and the prop that a tank destroys by touching it. Tests register models, put a record in the
 * room and spawn the entity, then drive it by broadcasts, by running time or by calling it
 * directly. Results are read from the gathered sounds and log lines, the messages sent to the peer
 * and the entity's own fields. The listeners and the bomber's shared circle template outlast a
 * single test, so TearDown has to clear them.
 */
#include <string>
#include <vector>

#include "battle/flow/npc/AirplaneAttackNPC.h"
#include "battle/flow/npc/DestroyNPC.h"
#include "battle/flow/npc/NPCBoss.h"
#include "battle/tanks/bullets/BulletBase.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle_flow/NpcFixture.h"
#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "core/ObjectCache.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_combat.h"
#include "resources/AssetBundleManager.h"
#include "resources/AudioManager.h"
#include "resources/AudioTrigger.h"
#include "support/FolderLocator.h"
#include "support/TempDir.h"

namespace game {
namespace {

using C = protocol::Commands;

// A tank the registry knows under a chosen id, standing where the test puts it.
class Target : public Avatar {
public:
    void setEntityId(std::int64_t id) { entityId_ = id; }
    std::string chrGetType() const override { return "tank"; }
};

class NpcUnitsTest : public NpcWorld {
protected:
    void SetUp() override {
        NpcWorld::SetUp();
        // Several tests count log lines, so logging must be on before anything is spawned. The
        // flag is static, and TearDown switches it off again.
        Logger::logEnable = true;
        // The listener holds this fixture's address, so TearDown must remove it before the fixture
        // is gone.
        logId_ = engine::Debug::addListener(
            [this](std::string_view line, engine::LogType) { logs.emplace_back(line); });
        listenGameEvent(true, GameEvents::EVT_AUDIO_PLAY, onSound_);
    }
    void TearDown() override {
        listenGameEvent(false, GameEvents::EVT_AUDIO_PLAY, onSound_);
        engine::Debug::removeListener(logId_);
        Logger::logEnable = false;
        // The template is static and belongs to this test's world; left set, it would be taken for
        // loaded in the next test.
        AirplaneAttackNPC::shared().bombPrefab = nullptr;
        NpcWorld::TearDown();
    }
    Target* target(std::int64_t id, glm::vec3 at) {
        auto* tank = world->createObject("TankAvatar_" + std::to_string(id))->AddComponent<Target>();
        tank->setEntityId(id);
        tank->transform()->setPosition(at);
        return tank;
    }
    // The bomber model: its weapon with one fire point and a shell, and the warning-circle template.
    void bomberModels() {
        // Register the models before calling bomber(), which spawns from them.
        auto* bomber = model("Npc/bomber1");
        auto* weapon = bomber->AddComponent<FireControlEx>();
        weapon->firePoints.emplace_back(world->createObject("fp", bomber->transform())->transform());
        auto* shell = world->createObject("shell", bomber->transform(), false);
        shell->AddComponent<ObjectCache>();
        weapon->bulletPrefab = shell;
        bomber->AddComponent<AirplaneAttackNPC>()->fireControl = weapon;
        model(AirplaneAttackNPC::kWarningCircle)->AddComponent<engine::AudioSource>();
    }
    // Spawns a bomber at height 4. The controller decides whether this client drives it, and a
    // target id of 0 leaves it without a target tank. The result is null if no entity appears or
    // its control is of another type.
    AirplaneAttackNPC* bomber(std::int64_t id, std::int64_t controlby, std::int64_t targetId) {
        auto rec = record(id, "bomber1", controlby);
        rec->set_y(4);
        rec->set_hitTargetTankGuid(targetId);
        auto* building = spawn(id);
        if (!building) return nullptr;
        auto* control = dynamic_cast<AirplaneAttackNPC*>(building->npcControl.get());
        if (control && control->fireControl) {
            // The weapon numbers the scripts would give equipment 2101.
            FireControlEx::FireBaseData d = control->fireControl->m_fireData;
            // Only these numbers are replaced. The rest of the copy, such as the owner and the
            // equipment number, stays as the control's own setup left it, and the fire message is
            // later checked for that number.
            d.onceBullet = 1;
            d.leftBulletCount = d.clipCount = 4;
            d.reloadTime = 2;
            d.bulletMaxDistance = 200;
            control->fireControl->Init(d, true);
        }
        return control;
    }
    // Counts the lines that contain the text, so two matches in one line count once. A shorter
    // text matches more lines: "boss fire cout" finds every bullet count, "boss fire cout : 2"
    // only those that begin with 2.
    int logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : logs) n += line.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> logs;
    std::vector<std::string> sounds;

private:
    std::uint64_t logId_ = 0;
    // Kept as a member because TearDown has to hand over the same callback that SetUp registered.
    Callback<std::string, AudioClipPtr, bool, bool, bool> onSound_{
        [this](std::string key, AudioClipPtr, bool, bool, bool) { sounds.push_back(key); }};
};

TEST_F(NpcUnitsTest, TheBossPlaysEachHealthSoundOnceTheLowestPassedFirst) {
    model("Npc/boss1")->AddComponent<AudioTrigger>()->keys = {"hit25", "hit50", "hit80", "die"};
    struct Case {
        std::int64_t id;
        std::vector<std::int32_t> healths;
        std::vector<std::string> expected;
    };
    // In the first row 70 is below 80, 40 is below 50 and 10 is below 25, so each update passes
    // one new mark. In the second row 10 is below all three at once, but one update plays one
    // sound: the lowest mark comes first and the next two updates catch up with the others.
    for (const Case& c : {Case{-100, {70, 40, 10}, {"hit80", "hit50", "hit25"}},
                          Case{-101, {10, 10, 10}, {"hit25", "hit50", "hit80"}}}) {
        record(c.id, "boss1");
        auto* boss = spawn<NPCBoss>(c.id, true);
        ASSERT_TRUE(boss && boss->audioTrigger) << c.id;
        EXPECT_EQ(boss->gameObject()->name(), "NPCBoss_" + std::to_string(c.id));
        // Drops the sounds of the spawn and of the previous row, so the list holds only what the
        // updates cause.
        sounds.clear();
        // Another entity's update changes nothing.
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BLOOD_UPDATE), std::int64_t{-7},
                             std::int32_t{1}, 100.0f, false);
        for (const std::int32_t h : c.healths)
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BLOOD_UPDATE), c.id, h, 100.0f, false);
        EXPECT_EQ(sounds, c.expected) << c.id;
    }

    // Its kill plays its death and leaves it standing.
    sounds.clear();
    RMKillMsg kill;
    kill.killedId = -100;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_KILL), kill, false);
    frame();
    // The other boss, -101, is still in the room, so a single "die" also shows that it ignores a
    // kill that is not its own.
    EXPECT_EQ(sounds, std::vector<std::string>{"die"});
    // An ordinary building is removed by its kill, as NpcBuildingTest.cpp checks; a boss stays in
    // the registry.
    EXPECT_TRUE(EntityManager::instance()->getEntity(-100));
}

TEST_F(NpcUnitsTest, ABossSpellLaunchesOneBulletPerBroadcastBulletAfterItsCastTime) {
    model("Npc/boss1");
    model("Effect/skill_sk1")->AddComponent<BulletBase>();
    record(-100, "boss1");
    auto* boss = spawn<NPCBoss>(-100, true);
    ASSERT_TRUE(boss);
    std::vector<std::shared_ptr<protocol::RoomBullet>> bullets;
    // Two bullets in one call make one cast, so a single log line with the count 2 is expected.
    for (const char* id : {"-100_1_2001", "-100_2_2001"}) {
        auto b = std::make_shared<protocol::RoomBullet>();
        b->set_id(std::string(id));
        b->set_targetid(kMe);
        bullets.push_back(b);
    }
    Services::current().get<BattleEntities>().fireTarget(-100, bullets, "sk1");
    // The two runs lie on either side of the one-second cast: 0.9 s is too early, 1.1 s in all is
    // past it.
    run(0.9);
    EXPECT_EQ(logged("boss fire cout : 2"), 0) << "sk1 casts for 1 s";
    run(0.2);
    EXPECT_EQ(logged("boss fire cout : 2"), 1);

    // No spell: logged, nothing fired; an unknown spell fires nothing either.
    boss->iFireTarget(bullets, "", false);
    boss->iFireTarget(bullets, "no_such_spell", false);
    // Longer than the cast, so a spell started by mistake would have logged by now. The last check
    // leaves out the bullet count, so a fire with any number of bullets would raise it above 1.
    run(1.5);
    EXPECT_EQ(logged("boss spell id is empty."), 1);
    EXPECT_EQ(logged("boss fire cout"), 1);
}

// A spell takes its template from the library once and keeps it; the bundle's count of that take is
// dropped once, so later fires leave the counts of the bullets still alive.
TEST_F(NpcUnitsTest, OnlyTheFireThatTookTheSpellTemplateReleasesItsBundle) {
    // The spell's asset "Effect/skill_sk1" loads from the bundle "skill_sk1".
    const std::string asset = "Effect/skill_sk1", bundle = "skill_sk1";
    TempDir dir;
    engine::AssetBundle::Write(dir.path() / (bundle + ".pkg"), {bundle, "", {}, {{"x", "spell"}}});
    FolderLocator locator(dir.path());
    auto& bundles = AssetBundleManager::current();
    // The manager keeps the address of a local, so the test sets this back to null before the
    // locator goes out of scope.
    bundles.registerLoader = &locator;
    bundles.setManifest(std::make_shared<engine::AssetBundleManifest>(
        std::vector<engine::AssetBundleManifest::Entry>{{bundle, {}, ""}}));
    auto op = bundles.LoadAssetAsync(asset, "x", false);
    // Waits at most ten frames, so a load that never finishes fails at the next check instead of
    // hanging.
    for (int i = 0; i < 10 && !op->IsDone(); ++i) frame();
    ASSERT_TRUE(bundles.loaded(bundle));
    // The one count left stands for the live bullets of earlier fires.
    bundles.loaded(bundle)->setRef(1, true);
    // The library's take counts one on the bundle, as loading the template from it does.
    int takes = 0;
    // The fixture's loader is copied before it is replaced, since the new one still calls it to
    // find the models.
    const TemplateLoader models = TemplateLibrary::current().loader;
    TemplateLibrary::current().loader = [&](const std::string& b, const std::string& a,
                                            TemplateCallback done) {
        // Adds 1 for the spell's asset and 0 for any other, so loading the boss model does not
        // count as a take.
        takes += a == asset;
        // A name without a loaded bundle gets no count and is simply passed on.
        if (auto* r = bundles.loaded(bundles.RemapVariantName(b, false))) r->setRef(1, false);
        models(b, a, std::move(done));
    };

    model("Npc/boss1");
    model(asset)->AddComponent<BulletBase>();
    record(-100, "boss1");
    record(-101, "boss1");
    ASSERT_TRUE(spawn<NPCBoss>(-100, true));
    // Made as an ordinary building from the boss's row, so both kinds of shooter go through the
    // same fires.
    ASSERT_TRUE(spawn(-101));
    auto b = std::make_shared<protocol::RoomBullet>();
    b->set_id(std::string("-100_1_2001"));
    b->set_targetid(kMe);
    for (const std::int64_t shooter : {-100, -101}) {
        for (int fire = 0; fire < 3; ++fire) {
            Services::current().get<BattleEntities>().fireTarget(shooter, {b}, "sk1");
            // Long enough for the one-second cast to end and the bullet to launch before the next
            // fire.
            run(3.5);
        }
        ASSERT_TRUE(bundles.loaded(bundle)) << shooter;
        // The count starts at 1. A shooter's first fire raises it to 2 and its release brings it
        // back to 1; the two later fires neither take nor release. If each fire released, the
        // count that stands for the live bullets would be used up.
        EXPECT_EQ(bundles.loaded(bundle)->m_ReferencedCount, 1) << shooter;
    }
    EXPECT_EQ(takes, 2) << "one take for each shooter";
    // These are the three fires of the boss; the ordinary building launches without writing this
    // line.
    EXPECT_EQ(logged("boss fire cout : 1"), 3);
    bundles.registerLoader = nullptr;
}

TEST_F(NpcUnitsTest, ABomberFliesToItsTargetAndOnlyItsDrivingClientDropsOneAttack) {
    bomberModels();
    // The target stands ready before the bomber is spawned, because the bomber works out its
    // flight goal from the target's place.
    target(2002, {20, 0, 0});
    const auto fires = [&] { return peer.sentCount(C::MSG_ROOM_BUILDING_FIRE); };

    // Driven here: one 2025 about 5 s into a flight of 20 units at 4 a second, never another.
    auto* driven = bomber(-200, kMe, 2002);
    ASSERT_TRUE(driven);
    EXPECT_TRUE(driven->activeAttack);
    EXPECT_FLOAT_EQ(driven->speed, 4) << "the first value of equipment 2101's speed";
    EXPECT_EQ(driven->targetPosition, glm::vec3(20, 4, 0)) << "the target's ground point at flight height";
    EXPECT_TRUE(driven->bombGameObject);
    // The two runs lie on either side of the arrival: 4.6 s is before it, 5.2 s in all is after
    // it.
    run(4.6);
    EXPECT_EQ(fires(), 0u);
    run(0.6);
    ASSERT_EQ(fires(), 1u);
    const auto sent = peer.last<protocol::RoomBuildingFireRequest>(C::MSG_ROOM_BUILDING_FIRE);
    EXPECT_EQ(sent->fireid(), -200);
    EXPECT_EQ(sent->equipno(), "2101");
    // The clip holds 4 and a reload takes 2 s, so the weapon could shoot again within these three
    // seconds. That the count stays at 1 is due to the rule of one attack for each bomber.
    run(3);
    EXPECT_EQ(fires(), 1u);

    // Driven by another client: it flies and marks the target but never fires.
    auto* other = bomber(-201, 3003, 2002);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->activeAttack);
    EXPECT_TRUE(other->bombGameObject);
    // Longer than the five-second flight, so the plane has arrived. The count still holds the
    // first bomber's message and must not grow.
    run(6);
    EXPECT_EQ(fires(), 1u);
    EXPECT_LT(glm::length(other->transform()->position() - glm::vec3(20, 4, 0)), 0.2f);
}

TEST_F(NpcUnitsTest, ABomberStandingOnItsTargetPointNeitherMovesNorTurns) {
    bomberModels();
    auto* plane = bomber(-202, 3003, 0);  // no target: it heads for the stored point
    ASSERT_TRUE(plane);
    // The way to the target now has length zero and so no direction. A step that normalised it
    // would get invalid numbers for the position and the rotation.
    plane->targetPosition = plane->transform()->position();
    const glm::quat before = plane->transform()->rotation();
    // Called directly with one small step, so the comparison covers exactly this step and no other
    // frame work.
    plane->RunLoop(0.02f);
    EXPECT_EQ(plane->transform()->position(), plane->targetPosition);
    EXPECT_EQ(plane->transform()->rotation(), before);
    EXPECT_EQ(plane->leftHit, 0) << "arrived: its one attack is used";
}

TEST_F(NpcUnitsTest, TheWarningCircleFollowsTheBlastRadiusAndGoesWithTheBombersOwnHit) {
    bomberModels();
    target(2002, {10, 0, 0});
    auto* plane = bomber(7, 3003, 2002);
    ASSERT_TRUE(plane && plane->bombGameObject);

    // Only a three-part shot id of the bomber's own building clears its circle.
    for (const char* id : {"7_3", "8_3_1", "x_3_1"})
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT), std::string(id), false);
    // Each id breaks another rule: "7_3" has two parts, "8_3_1" names another building, and
    // "x_3_1" does not begin with a number.
    EXPECT_TRUE(plane->bombGameObject);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT), std::string("7_3_1"), false);
    EXPECT_FALSE(plane->bombGameObject);

    // The template's hearing distance follows the radius of the bomber that first loads it.
    struct Case {
        float attackradius;
        float scale, hearing;
    };
    // The scale is twice the radius, 1.5 giving 3 and 2 giving 4, while z stays 1. The hearing
    // distance starts at 500: the radius of 1.5 leaves it there, the radius of 2 brings it down to
    // 7.
    for (const Case& c : {Case{1.5f, 3, 500}, Case{2, 4, 7}}) {
        // Clearing the shared template makes the next circle load it again, which is when the
        // distance is set. The model's own distance is put back to 500 as well, so one row cannot
        // affect the next.
        AirplaneAttackNPC::shared().bombPrefab = nullptr;
        models[AirplaneAttackNPC::kWarningCircle]->GetComponent<engine::AudioSource>()->maxDistance = 500;
        plane->DestroyBombWarning();
        plane->fireControl->m_fireData.attackradius = c.attackradius;
        plane->ShowBombWarning({1, 0, 2});
        ASSERT_TRUE(plane->bombGameObject) << c.attackradius;
        EXPECT_EQ(plane->bombGameObject->transform()->localScale(), glm::vec3(c.scale, c.scale, 1));
        EXPECT_EQ(plane->bombGameObject->transform()->position(), glm::vec3(1, 0, 2));
        EXPECT_FLOAT_EQ(
            AirplaneAttackNPC::shared().bombPrefab->GetComponent<engine::AudioSource>()->maxDistance,
            c.hearing);
    }
    // The shared template is not cleared this time. A radius of 1.5 would leave 500 on a fresh
    // load, so the 7 below can only come from the template kept from the row before.
    plane->DestroyBombWarning();
    plane->fireControl->m_fireData.attackradius = 1.5f;
    plane->ShowBombWarning({0, 0, 0});
    EXPECT_FLOAT_EQ(plane->bombGameObject->GetComponent<engine::AudioSource>()->maxDistance, 7)
        << "a later circle keeps the template's distance";
}

TEST_F(NpcUnitsTest, APropTouchedByThePlayersTankReportsItsDestructionOnce) {
    auto* prop = model("Npc/trigger1");
    prop->AddComponent<engine::BoxCollider>()->isTrigger = true;
    prop->AddComponent<DestroyNPC>();
    record(2, "trigger1");
    auto* building = spawn(2);
    ASSERT_TRUE(building);
    auto* destroy = dynamic_cast<DestroyNPC*>(building->npcControl.get());
    ASSERT_TRUE(destroy);
    EXPECT_FALSE(building->canBeLock());

    // Builds the collider of a tank's chassis. OnTriggerEnter is given nothing but the collider,
    // so the owner has to be on a ChassisController of the same object.
    const auto tankCollider = [&](std::int64_t owner) {
        auto* chassis = world->createObject("chassis_" + std::to_string(owner));
        auto* collider = chassis->AddComponent<engine::BoxCollider>();
        chassis->AddComponent<ChassisController>()->ownderId = owner;
        return collider;
    };
    const auto reports = [&] { return peer.sentCount(C::MSG_ROOM_BUILDING_FIRE); };
    auto* stranger = tankCollider(3003);
    // Called by hand instead of through the physics, so the test decides which collider touches
    // the prop and when.
    destroy->OnTriggerEnter(*stranger);
    EXPECT_EQ(reports(), 0u) << "a tank this client does not drive";
    EXPECT_FALSE(destroy->isTriggerDestroy);

    auto* mine = tankCollider(kMe);
    destroy->OnTriggerEnter(*mine);
    // The second touch comes at once, with no frame between, so the prop must remember by itself
    // that it has reported.
    destroy->OnTriggerEnter(*mine);
    ASSERT_EQ(reports(), 1u);
    const auto sent = peer.last<protocol::RoomBuildingFireRequest>(C::MSG_ROOM_BUILDING_FIRE);
    // The report uses the building fire message with no bullets and an empty equipment number; the
    // fire id is the prop's own building id.
    EXPECT_TRUE(sent->bullets().empty());
    EXPECT_EQ(sent->fireid(), 2);
    EXPECT_EQ(sent->equipno(), "");
    EXPECT_TRUE(destroy->isAnimationFinished) << "nothing to animate: finished at once";
    // As nothing has to play out, no delayed call may be left waiting either.
    EXPECT_FALSE(destroy->IsInvoking("_DeadDestroy"));

    // A bullet of a tank this client drives counts as well, on another prop.
    room().users.set(3004, member(3004, 1));
    // The table's entry says who drives the tank: 3004 is controlled by this client and counts as
    // the player, while 3003, which this test gives no entry, does not.
    room().users.get(3004)->set_controlby(kMe);
    EXPECT_TRUE(DestroyNPC::isPlayerEnter(3004));
    EXPECT_FALSE(DestroyNPC::isPlayerEnter(3003));
}

}  // namespace
}  // namespace game

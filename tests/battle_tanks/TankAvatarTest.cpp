/*
 * Drives one TankAvatar through the life of a remote tank: a RoomTank record goes into onInit,
 * simulated time passes while the parts load and are mounted, and the controllers, weapon and
 * materials are then read directly. The fixture swaps the template loader for one that answers
 * with parts built in code, so prefabs matter just in the test that clears it. Damage arrives as a
 * Messenger broadcast, while kills, volleys and hiding are direct calls on the avatar. Player and
 * Messenger are shared between tests, so the teardown has to clear them. The last test needs no
 * world and checks isEnemy alone.
 */
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/FrameHost.h"
#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/TankFireControl.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/model/TankRender.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle_tanks/TankModelTemplates.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_tank.h"
#include "resources/PaperdollCaster.h"
#include "resources/TemplateLibrary.h"
#include "support/SamplePaints.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

// The room setting the wreck waits for; the rest as the start-up layer has it.
struct DestroyTimeHost : FrameHost {
    void reloadBattleAIInfo() override {}
    bool qualityLow() override { return false; }
    std::string curShowSWeaponShopno() override { return {}; }
    void preloadObjects(bool, std::function<void(float)>) override {}
    void collectGarbage(bool, bool) override {}
    // Gives the wreck 3 s, and any other key reads 0. The steps of 2.9 s and 0.2 s in the kill
    // test are laid around this value, so they have to change together.
    float roomConfig(std::string_view key) override { return key == "tank_destroy_time" ? 3.0f : 0.0f; }
};

// A remote tank 7 built from the sample parts: chassis 1001, turret 2001, paint 3001.
class TankAvatarTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        fake<FrameHost, DestroyTimeHost>();
        DataAccessor::instance().loadDataText(readSampleData());
        // Answers within the call itself and chooses by name: an asset with "chassis" in it gets
        // the chassis template, any other name gets the turret. A new kind of part asked for
        // through this loader would therefore arrive as a turret, as the carried flags further
        // down do.
        TemplateLibrary::current().loader = [](const std::string&, const std::string& asset,
                                               TemplateCallback done) {
            done(asset.find("chassis") != std::string::npos ? tank_models::chassisTemplate()
                                                            : tank_models::turretTemplate());
        };
        engine::GameObject::Create("EntityManager")->AddComponent<EntityManager>();
        tank = engine::GameObject::Create("TankAvatar_7")->AddComponent<TankAvatar>();
        // One frame passes with the manager and the avatar both in place before a test hands over
        // its first record.
        frame();
    }
    void TearDown() override {
        // Undoes the user that the own-layer test puts into the Player singleton. A user with id 7
        // left behind would make tank 7 the player's own in later tests, which expect layer 14 and
        // the scale of another player's tank.
        Player::instance().plyLogout();
        Messenger::Cleanup();
        SampleWorld::TearDown();
    }
    // The defaults describe a healthy tank that assembles completely. Tests change the one value
    // they are about, such as a chassis number without a row; the id stays 7, which the damage and
    // room calls rely on.
    static std::shared_ptr<protocol::RoomTank> record(std::int32_t hp = 100, const char* chassis = "1001") {
        auto t = std::make_shared<protocol::RoomTank>();
        t->set_id(7);
        t->set_curHealthpoint(hp);
        t->set_chassisEquipno(std::string(chassis));
        t->set_turretEquipno(std::string("2001"));
        t->set_paintEquipno(std::string("3001"));
        // A turning speed, not an angle: the first test reads this 45 back as the turret's
        // rotateSpeed.
        t->set_turretrotation(45);
        t->set_chassisrotation(30);
        return t;
    }
    // Part 1 is the turret and part 2 the chassis. The result is null while that part has no
    // model, which the tests use to see that a tank was unloaded or never built.
    engine::GameObject* model(int part) const { return tank->chmGetPaperdollHandle()->spdGetModel(part); }
    // Reads the tint of the first paintable material: white at rest, kHitColor in a flash,
    // DeadColor on a wreck. It needs a mounted chassis, since at() throws when no material was
    // registered.
    glm::vec4 chassisColor() const {
        const auto& render = *tank->chassisControl->tankRender;
        return render.materialMap.at(render.detailKeys.at(0))->GetColor("_Color");
    }
    // The arguments are the tank hit (7), the tank that shot (8), the harm (10) and the health
    // left, which is what the tests vary; 0 means a fatal hit. The integer widths are spelled out
    // because the broadcast takes its argument types from the values passed.
    void damage(std::int32_t hp) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE), std::int64_t{7},
                             std::int64_t{8}, std::int32_t{10}, hp, false, false);
    }

    TankAvatar* tank = nullptr;
};

TEST_F(TankAvatarTest, TheTurretIsMountedOnTheChassisBaseAtItsScaleAndOthersTanksRenderOnTheirLayer) {
    // onInit starts the assembly and the following run gives it time to finish, so the controllers
    // are asserted before anything reads through them.
    tank->onInit(record());
    run(0.1);
    ASSERT_TRUE(tank->chassisControl && tank->turretControl);
    EXPECT_EQ(tank->entityId(), 7);
    // The mounting is a chain: the chassis hangs on the tank, the turret on the chassis's base
    // point. The turret's scale is chosen by the chassis from the turret's tankType, so it can be
    // checked only once both controllers exist.
    EXPECT_EQ(model(2)->transform()->parent(), tank->transform());
    EXPECT_EQ(model(1)->transform()->parent(), tank->chassisControl->GetTurretBasePoint());
    const float scale = tank->chassisControl->getTurretScale(tank->turretControl->tankType);
    EXPECT_FLOAT_EQ(model(1)->transform()->localScale().x, scale);
    // With no user logged in, tank 7 is somebody else's and gets layer 14; the player's own gets
    // 9.
    EXPECT_EQ(tank->chassisControl->ChassisModel->layer(), 14);
    EXPECT_FLOAT_EQ(tank->turretControl->rotateSpeed, 45);
    EXPECT_EQ(tank->coatingAsset, "Coating/camo_green");
    EXPECT_EQ(tank->colliderHalfSize, glm::vec3(1, 0.25f, 2));  // the box's size x 0.05
    ASSERT_EQ(tank->lockPoints.size(), 1u);
    EXPECT_TRUE(tank->lockPoints.front().target);
}

TEST_F(TankAvatarTest, TheTurretsWeaponGetsTheTurretsNumbersAndPlaysOnlyItsOwnRelayedVolleys) {
    auto rec = record();
    rec->set_turretLv(1);
    rec->set_reloadclip(2);
    rec->set_fireinterval(0.5f);
    rec->set_firerange(60);
    // Given in milliseconds and kept in seconds: 3000 becomes a bulletAutoDestroyTime of 3. The
    // fire range of 60 is passed on unchanged as the bullet's greatest distance.
    rec->set_lockoptime(3000);
    tank->onInit(rec);
    run(0.1);
    ASSERT_TRUE(tank->fireHandle);
    const auto& data = tank->fireHandle->m_fireData;
    EXPECT_EQ(data.ownerEntityId, 7);
    EXPECT_EQ(data.equipno, "2001");
    EXPECT_EQ(data.onceBullet, 1);
    // This count and the speed below are not in the record; they come from the turret's row in the
    // sample table.
    EXPECT_EQ(data.leftBulletCount, 30) << "initbullet of a normal turret";
    EXPECT_FLOAT_EQ(data.speed, 24);
    EXPECT_FLOAT_EQ(data.bulletMaxDistance, 60);
    EXPECT_FLOAT_EQ(data.bulletAutoDestroyTime, 3);
    EXPECT_TRUE(tank->fireHandle->m_isInit);

    int played = 0;
    tank->fireHandle->setFireCallback([&played] { ++played; });
    // A volley of one bullet. The weapon compares the bullet's equip number with its own, so the
    // number passed here decides whether the volley is played.
    const auto shot = [](const char* equipno) {
        auto b = std::make_shared<protocol::RoomBullet>();
        b->set_id(std::string("7_1_") + equipno);
        b->set_equipno(std::string(equipno));
        return std::vector<std::shared_ptr<protocol::RoomBullet>>{b};
    };
    // Neither call may reach the callback: the first volley belongs to weapon 2002 while the tank
    // carries 2001, and the second is empty and has no bullet to take a number from.
    tank->iFireTarget(shot("2002"), false);
    tank->iFireTarget({}, false);
    EXPECT_EQ(played, 0) << "another weapon, or nothing";
    tank->iFireTarget(shot("2001"), false);
    EXPECT_EQ(played, 1);

    // With fire control switched off, fire() refuses and reports false, although the weapon is
    // initialised and still has shells.
    tank->tnkSetFireControl(false);
    EXPECT_FALSE(tank->fireHandle->fire());
    EXPECT_FALSE(tank->tnkCanCachePd("2002")) << "a normal turret never waits";
    // The weapon's number is overwritten in place, which spares loading another turret. With 2600
    // loaded, an incoming normal turret 2002 has to wait, whereas another special one, 2601, does
    // not; once the count is 0, 2002 need not wait either.
    tank->fireHandle->m_fireData.equipno = "2600";
    EXPECT_TRUE(tank->tnkCanCachePd("2002")) << "a loaded special weapon holds a normal turret back";
    EXPECT_FALSE(tank->tnkCanCachePd("2601"));
    tank->fireHandle->m_fireData.leftBulletCount = 0;
    EXPECT_FALSE(tank->tnkCanCachePd("2002")) << "spent and not preparing";
}

// The room service reaches the tank's weapon by entity id; a record of another weapon leaves it alone.
TEST_F(TankAvatarTest, TheRoomsFireControlReachesTheTanksWeaponOnlyForItsOwnEquipNumber) {
    tank->onInit(record());
    run(0.1);
    ASSERT_TRUE(tank->fireHandle);
    FireControlEx& weapon = *tank->fireHandle;
    TankFireControl room;
    // Counts are compared with this starting value, so the test holds whatever the sample table
    // gives. The resets ask for 10 more because a lower count would be ignored even for the right
    // weapon and would prove nothing.
    const int before = weapon.m_fireData.leftBulletCount;

    room.resetBulletCount(7, "2002", before + 10, 1.0f);
    EXPECT_EQ(weapon.m_fireData.leftBulletCount, before);
    EXPECT_EQ(weapon.m_fireData.turretdrop, 0.0f) << "another weapon changes nothing";
    room.resetBulletCount(8, "2001", before + 10, 1.0f);
    room.clientFirePrepare(8);
    EXPECT_EQ(weapon.m_fireData.leftBulletCount, before) << "no tank 8";

    room.resetBulletCount(7, "2001", before + 10, 1.0f);
    EXPECT_EQ(weapon.m_fireData.leftBulletCount, before + 10);
    EXPECT_EQ(weapon.m_fireData.turretdrop, 1.0f);
    // The right tank and weapon this time, but 1 is below the current count, so the count stays.
    // The empty optional passes no drop value.
    room.resetBulletCount(7, "2001", 1, std::nullopt);
    EXPECT_EQ(weapon.m_fireData.leftBulletCount, before + 10) << "never lowered";

    EXPECT_EQ(weapon.prepareFireTime, 0.0f);
    room.clientFirePrepare(7);
    EXPECT_GT(weapon.prepareFireTime, 0.0f);
}

// A relayed volley and the weapon's own shot play the chassis's fire animation, light or heavy by the
// turret, but not during a hit flash; a shot reveals a hidden tank.
TEST_F(TankAvatarTest, ShotsPlayTheFireAnimationByWeightAndRevealAHiddenTank) {
    tank->onInit(record());
    run(0.1);
    ASSERT_TRUE(tank->chassisControl && tank->turretControl && tank->fireHandle);
    // The chassis template has no animator, so one is added and handed to the controller with the
    // two fire triggers declared by hand.
    auto* animator = tank->chassisControl->gameObject()->AddComponent<engine::Animator>();
    for (const char* name :
         {ChassisAnimatorState::FIRE_HEAVY_WEAPON, ChassisAnimatorState::FIRE_LIGHT_WEAPON})
        animator->addParameter(name, engine::Animator::ParameterType::Trigger);
    tank->chassisControl->ChassisAnimator = engine::Ref<engine::Animator>(animator);
    const auto shot = [] {
        auto b = std::make_shared<protocol::RoomBullet>();
        b->set_id(std::string("7_1_2001"));
        b->set_equipno(std::string("2001"));
        return std::vector<std::shared_ptr<protocol::RoomBullet>>{b};
    };
    // Reads a trigger and clears it at once. Without the reset a trigger from an earlier shot
    // would still be set and answer for the next one.
    const auto fired = [animator](const char* name) {
        const bool set = animator->GetBool(name);
        animator->ResetTrigger(name);
        return set;
    };
    // First the relayed path, with the turret still heavy; then the weapon's own shot through
    // fsFireReadyCallback, with the turret made light. The later check of the heavy trigger shows
    // that the second shot set the light one alone.
    tank->iFireTarget(shot(), false);
    EXPECT_TRUE(fired(ChassisAnimatorState::FIRE_HEAVY_WEAPON));
    tank->turretControl->isLightWeapon = true;
    tank->fsFireReadyCallback();
    EXPECT_TRUE(fired(ChassisAnimatorState::FIRE_LIGHT_WEAPON));
    EXPECT_FALSE(fired(ChassisAnimatorState::FIRE_HEAVY_WEAPON));

    // The flag is set by hand instead of through damage, so no flash timer runs and the state ends
    // exactly where the test clears it.
    tank->isHitFlashing = true;
    tank->iFireTarget(shot(), false);
    EXPECT_FALSE(fired(ChassisAnimatorState::FIRE_LIGHT_WEAPON)) << "a hit flash runs";
    tank->isHitFlashing = false;

    tank->onHide(true);
    ASSERT_TRUE(tank->fireHandle->hideCallback) << "shells loaded while hidden hide too";
    // Automatic fire is switched on between two identical calls. Hiding stops the fire, so the
    // flag surviving the second call shows that it returned early because the tank was hidden
    // already.
    tank->fireHandle->m_autoFire = true;
    tank->onHide(true);
    EXPECT_TRUE(tank->fireHandle->m_autoFire) << "hiding again changes nothing";
    // The shot turns the tank visible and takes the hide callback off the weapon. That makes the
    // next onHide(true) a real change again, and this time it does stop the automatic fire.
    tank->fsFireReadyCallback();
    EXPECT_FALSE(tank->isHide);
    EXPECT_FALSE(tank->fireHandle->hideCallback);
    tank->onHide(true);
    EXPECT_FALSE(tank->fireHandle->m_autoFire) << "hiding stops the fire";
}

TEST_F(TankAvatarTest, OnlyATemporaryTurretWithoutAutoFireIsASuperWeaponFiredByHand) {
    struct Case {
        const char* turret;
        bool allowAutoFire;
        bool expected;
    };
    // Both conditions are needed: 2001 is no temporary turret and fails even without automatic
    // fire, while 2600 passes with it off and fails with it on. The same tank is equipped anew for
    // each case, and the flag is set after the weapon has been built.
    for (const Case& c : {Case{"2001", false, false}, Case{"2600", false, true}, Case{"2600", true, false}}) {
        auto rec = record();
        rec->set_turretEquipno(std::string(c.turret));
        tank->onInit(rec);
        run(0.1);
        ASSERT_TRUE(tank->fireHandle) << c.turret;
        tank->fireHandle->allowAutoFire = c.allowAutoFire;
        EXPECT_EQ(tank->isEquipSuperWeaponManualFire(), c.expected) << c.turret << " " << c.allowAutoFire;
    }
}

TEST_F(TankAvatarTest, TheSampleTankIsAssembledFromItsPrefabsAndPaintedByTheTexturesName) {
    TemplateLibrary::current().loader = nullptr;  // the application's own templates
    SamplePaints paints;
    // Loading the paints takes frames, so the fixture's frame() is passed in to keep the world
    // going until they are there.
    paints.load(*world, [this] { frame(); });
    tank->onInit(record());
    run(0.5);
    ASSERT_TRUE(tank->chassisControl && tank->turretControl);
    EXPECT_EQ(model(1)->transform()->parent(), tank->chassisControl->GetTurretBasePoint());
    EXPECT_FLOAT_EQ(model(1)->transform()->localScale().x,
                    tank->chassisControl->getTurretScale(tank->turretControl->tankType));
    ASSERT_TRUE(tank->fireHandle) << "the turret carries its weapon";
    ASSERT_EQ(tank->fireHandle->firePoints.size(), 1u);
    EXPECT_EQ(tank->fireHandle->curReadyBulletCount, 1) << "a shell on the muzzle";
    EXPECT_EQ(tank->tnkGetPaintTex(), "Coating/camo_green");
    // The paint has to arrive in the material as well as in the avatar: the _Detail slot holds the
    // same texture name that tnkGetPaintTex returns.
    const auto& render = *tank->chassisControl->tankRender;
    EXPECT_EQ(render.materialMap.at(render.detailKeys.at(0))->GetTexture("_Detail"), "Coating/camo_green");
}

TEST_F(TankAvatarTest, ThePlayersOwnTankRendersOnTheOwnLayer) {
    Player::instance().user = std::make_shared<protocol::User>();
    // The user's id equals the record's, and that makes the tank the player's own. It is set
    // before onInit because the layer is given while the models are built.
    Player::instance().user->set_id(7);
    tank->onInit(record());
    run(0.1);
    ASSERT_TRUE(tank->chassisControl);
    EXPECT_EQ(tank->chassisControl->ChassisModel->layer(), 9);
}

TEST_F(TankAvatarTest, TheSameTurretAgainRebuildsButTheSameChassisAndPaintDoNot) {
    tank->onInit(record());
    run(0.1);
    // The three strings are chassis, turret and paint, and an empty one leaves that part as it is.
    // The result tells whether anything had to change: the same chassis and paint give false, and
    // the controller is still there without any time having passed.
    EXPECT_FALSE(tank->tnkUpdateTankPD("1001", "", "3001", false, false, false, false));
    EXPECT_TRUE(tank->chassisControl);
    EXPECT_TRUE(tank->tnkUpdateTankPD("", "2001", "", false, true, false, false));
    run(0.1);
    EXPECT_TRUE(tank->chassisControl && tank->turretControl);
    EXPECT_TRUE(tank->tnkUpdateTankPD("", "", "3002", false, false, false, false));  // a new paint
}

TEST_F(TankAvatarTest, AnEquipNumberWithoutARowLeavesThatTankWithoutModels) {
    // Has to exist before onInit, since it is meant to catch the message logged during the
    // assembly.
    engine::LogCapture log;
    tank->onInit(record(100, "1999"));
    run(0.1);
    // The turret 2001 has a row, yet it is not built either: one part without a row leaves the
    // tank without both models.
    EXPECT_FALSE(model(1) || model(2) || tank->chassisControl);
    EXPECT_TRUE(log.contains("tank 7: equip 1999 has no row"));
    // A paint without a row keeps the paint the tank wears.
    tank->onInit(record());
    run(0.1);
    EXPECT_FALSE(tank->tnkUpdateTankPD("", "", "3999", false, false, false, false));
    EXPECT_EQ(tank->coatingAsset, "Coating/camo_green");
}

TEST_F(TankAvatarTest, ASecondHitDuringTheFlashProlongsIt) {
    tank->onInit(record());
    run(0.1);
    // The register of visible entities is reached through static calls, so the push is paired with
    // a pop at the end. The checks in between are EXPECTs, which go on after a failure and so
    // still reach that pop.
    EntityManager::PushVisibleEntity(7);
    damage(50);
    EXPECT_TRUE(tank->isHitFlashing);
    EXPECT_EQ(chassisColor(), TankAvatar::kHitColor);
    // Counted from the first hit: the second comes at 0.2 s, the flash is still on at 0.45 s, its
    // last blink ends at 0.6 s and the final look is at 0.75 s.
    run(0.2);
    damage(40);
    run(0.25);  // 0.45 s after the first hit: a single flash would be over
    EXPECT_TRUE(tank->isHitFlashing);
    run(0.3);  // the flash's last blink ends 0.4 s after the second hit
    EXPECT_FALSE(tank->isHitFlashing);
    EXPECT_EQ(chassisColor(), glm::vec4(1));
    damage(30);
    damage(0);  // fatal: the flash stops at once
    EXPECT_FALSE(tank->isHitFlashing);
    EntityManager::PopVisibleEntity(7);
}

TEST_F(TankAvatarTest, AKillGreysTheWreckAndUnloadsItsModelsAfterTheDestroyTimeUnlessItIsRebornFirst) {
    tank->onInit(record());
    run(0.1);
    // Kill messages reach a tank for other victims too; one that names tank 8 must leave tank 7
    // alive.
    RMKillMsg other;
    other.killedId = 8;
    tank->msgBattleKill(other);
    EXPECT_FALSE(tank->isDead);

    tank->testDead();
    EXPECT_TRUE(tank->isDead);
    EXPECT_EQ(tank->curTankState, TankAvatar::TS_DEAD);
    EXPECT_EQ(chassisColor(), ChassisController::DeadColor);
    // 2.9 s is just short of the destroy time of 3 s and the next 0.2 s passes it, so the models
    // must go between the two checks.
    run(2.9);
    EXPECT_TRUE(model(2));
    run(0.2);
    EXPECT_FALSE(model(1) || model(2));
    EXPECT_EQ(tank->tankDestroyParticle, 0u);

    tank->onInit(record());
    run(0.1);
    tank->testDead();
    run(1);
    // The rebirth comes 1 s after the death and the check 4 s after it, past the 3 s. Had the
    // unloading still been pending, it would have taken the new models away.
    tank->onInit(record());  // reborn before the wreck is cleared
    run(3);
    EXPECT_FALSE(tank->isDead);
    EXPECT_TRUE(model(1) && model(2) && tank->chassisControl);
}

TEST_F(TankAvatarTest, OneCarriedModelSitsOnTheTurretBaseUntilDetachedOrDeath) {
    engine::GameObject::Create("Pool")->AddComponent<ObjectCachePool>();
    auto& library = TemplateLibrary::current();
    // The new loader fails for flag_none and passes the rest to the old one, kept in a copy.
    // Having no "chassis" in their names, the other flags get the turret template as their model,
    // which is enough to test the mounting.
    auto parts = library.loader;
    library.loader = [parts](const std::string& bundle, const std::string& asset, TemplateCallback done) {
        if (asset == "flag_none") return done(nullptr);
        parts(bundle, asset, std::move(done));
    };
    // Without a chassis there is no turret base to hang the model on, so the request is dropped
    // and not made up for later: the flag has to be attached again after the assembly.
    tank->attachModel("flag_red");  // no chassis yet
    EXPECT_FALSE(tank->attachModelObj);
    tank->onInit(record());
    run(0.1);
    ASSERT_TRUE(tank->navMeshObs) << "the first rebirth adds the obstacle";
    EXPECT_EQ(tank->navMeshObs->size, glm::vec3(0.4f, 0.5f, 0.8f));

    tank->attachModel("flag_none");
    EXPECT_FALSE(tank->attachModelObj) << "a missing model attaches nothing";
    tank->attachModel("flag_red");
    engine::GameObject* carried = tank->attachModelObj.get();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->transform()->parent(), tank->chassisControl->GetTurretBasePoint());
    EXPECT_EQ(carried->transform()->localPosition(), TankAvatar::attachModelOffset);
    EXPECT_EQ(carried->transform()->localScale(), TankAvatar::attachScaleOther) << "another player's tank";
    tank->attachModel("flag_blue");
    EXPECT_EQ(tank->attachModelObj.get(), carried) << "one at a time";

    // The object is deactivated and kept by the pool, not destroyed. That is why the raw pointer
    // may still be read here and compared with the next attached model.
    tank->dettachModel();
    EXPECT_FALSE(tank->attachModelObj);
    EXPECT_FALSE(carried->activeSelf()) << "back in the pool";
    tank->attachModel("flag_red");
    EXPECT_EQ(tank->attachModelObj.get(), carried) << "reused from the pool";
    // Death takes the carried model off and disables the obstacle, but the obstacle component
    // itself stays on the tank.
    tank->testDead();
    EXPECT_FALSE(tank->attachModelObj);
    EXPECT_FALSE(tank->navMeshObs->enabled());
    tank->attachModel("flag_red");
    EXPECT_FALSE(tank->attachModelObj) << "a dead tank carries nothing";
}

TEST_F(TankAvatarTest, RemoteTanksAreMadeAndLookedUp) {
    TankBattleEntities entities;
    EXPECT_TRUE(entities.createTank(BattleEntities::TankKind::Remote, "TankAvatar_9", 9));
    run(0.1);
    auto* made = engine::GameObject::Find("TankAvatar_9");
    ASSERT_TRUE(made && made->GetComponent<TankAvatar>());
    tank->onInit(record());
    // The child has no tank component of its own, so the id has to be found through its parent.
    // This is the case of a hit on some part of a tank.
    auto* child = engine::GameObject::Create("hull");
    child->transform()->SetParent(tank->transform());
    EXPECT_EQ(entities.tankEntityOf(*child), 7);
    EXPECT_EQ(entities.lastPosition(7), tank->transform()->position());
    // An unknown id gives an empty optional, not a position at the origin that could be mistaken
    // for a real one.
    EXPECT_FALSE(entities.lastPosition(12345));
}

// Tanks of several kinds (more than the kinds isEnemy keeps at once) and an avatar that is no tank,
// asked in turns: the answer follows each avatar's own team and kind every time.
template <int Kind>
struct KindTank : TankAvatar {
    // Sets the protected id and team directly, so no record or world is needed. Each Kind is a
    // distinct C++ type, which is what lets the test offer isEnemy several dynamic types of tank.
    KindTank(std::int64_t id, std::int64_t team) {
        entityId_ = id;
        teamId_ = team;
    }
};
struct Bystander : Avatar {};

TEST(TankAvatarEnemy, EachAvatarIsJudgedByItsOwnKindAndTeamWhateverWasAskedBefore) {
    KindTank<0> self(1, 1);
    KindTank<0> mate(2, 1);
    KindTank<1> foe1(3, 2);
    KindTank<2> foe2(4, 2);
    KindTank<3> mate3(5, 1);
    KindTank<4> foe4(6, 3);
    // Has the id of self but another team: the equal id decides, so it is no enemy.
    KindTank<5> sameId(1, 2);
    Bystander bystander;
    const std::vector<std::pair<const Avatar*, bool>> cases = {
        {&mate, false},   {&foe1, true},       {&foe2, true},  {&mate3, false}, {&foe4, true},
        {&sameId, false}, {&bystander, false}, {&self, false}, {nullptr, false}};
    // The first round meets each avatar for the first time; the later ones ask again after the
    // other types have been seen, so an answer kept for the wrong type would show up.
    for (int round = 0; round < 3; ++round)
        for (const auto& [avatar, enemy] : cases) EXPECT_EQ(self.isEnemy(avatar), enemy) << round;
}

}  // namespace
}  // namespace game

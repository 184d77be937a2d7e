/*
 * Drives the player's tank through its life in a battle: model setup, entering from a room record,
 * both stick steering modes, wall probes, server corrections and the reload sound. The fixture
 * replaces the frame host, room flow, scripts and template loader with fakes, so the tests control
 * mode, settings and models directly. Most driving tests call enter(), set the stick and then call
 * move2() for camera-relative or move3() for simple steering, where one call stands for a 0.02 s
 * step. The expected numbers follow from that step, the record's speed of 10 and the turn rate of
 * 90 degrees a second.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "battle/flow/FrameHost.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/entity/TankPlayerCamera.h"
#include "battle/tanks/entity/TankPlayerNet.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle_tanks/TankModelTemplates.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/InputAxes.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_tank.h"
#include "resources/PaperdollCaster.h"
#include "resources/TemplateLibrary.h"
#include "support/FakeRoomTeamServices.h"
#include "support/SampleWorld.h"

namespace game {
namespace {

// A host that answers with neutral values and does no work; preloadObjects() never calls the
// progress callback it is given.
struct Host : FrameHost {
    void reloadBattleAIInfo() override {}
    bool qualityLow() override { return false; }
    std::string curShowSWeaponShopno() override { return {}; }
    void preloadObjects(bool, std::function<void(float)>) override {}
    void collectGarbage(bool, bool) override {}
    float roomConfig(std::string_view) override { return 0; }
};

// The player's own tank 7 built from a chassis with a 20 x 5 x 40 box (probes 3 units long, 0.625 up,
// 9.8 to each side) and a turret; 10 m/s, 90 degrees a second; a main camera looking along +z.
class TankPlayerTest : public SampleWorld {
protected:
    void SetUp() override {
        SampleWorld::SetUp();
        fake<FrameHost, Host>();
        flow = &fake<RoomFlow, fakes::RoomFlowFake>();
        scripts = &fake<ScriptMachine, fakes::Scripts>();
        // The lambda reads `adapter` at the time of the call, so a test can change the setting
        // after SetUp as long as the tank has not yet read it. With nullopt the script answers
        // with an empty list, as it does for other functions.
        scripts->answer = [this](std::string_view function, const ScriptValues& args) {
            if (function == "LuaConfig.GetConfigStatus" && adapter) return ScriptValues{*adapter};
            return ScriptValues{};
        };
        DataAccessor::instance().loadDataText(readSampleData());
        // Templates are delivered before the loader returns. An asset whose name lacks "chassis"
        // gets the turret model, so the names in the sample data decide which part is built.
        TemplateLibrary::current().loader = [](const std::string&, const std::string& asset,
                                               TemplateCallback done) {
            done(asset.find("chassis") != std::string::npos ? tank_models::chassisTemplate()
                                                            : tank_models::turretTemplate());
        };
        Player::instance().user = std::make_shared<protocol::User>();
        // The same id as in record(), which makes the tank built from it the player's own.
        Player::current()->user->set_id(7);
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->setTag(engine::Camera::MainCameraTag);
        camera->AddComponent<engine::Camera>();
        cameraTrans = camera->transform();
        // EnteringTheBattle... relies on this manager to bring the new entity into the world.
        engine::GameObject::Create("EntityManager")->AddComponent<EntityManager>();
    }
    // The stick axes, player and messenger are shared by the whole process, so they are reset here
    // before the base fixture takes the world down.
    void TearDown() override {
        engine::InputAxes::reset();
        Player::instance().plyLogout();
        Messenger::Cleanup();
        SampleWorld::TearDown();
    }
    // The angles are deliberately not zero; enter() overrides the chassis angle through place(),
    // so movement tests start from a known heading.
    static std::shared_ptr<protocol::RoomTank> record() {
        auto t = std::make_shared<protocol::RoomTank>();
        t->set_id(7);
        t->set_curHealthpoint(100);
        t->set_chassisEquipno(std::string("1001"));
        t->set_turretEquipno(std::string("2001"));
        t->set_paintEquipno(std::string("3001"));
        t->set_speed(10);
        t->set_chassisrotation(90);
        t->set_turretrotation(45);
        return t;
    }
    // The tank in battle at the origin facing `yaw`.
    void enter(float yaw = 0) {
        tank = engine::GameObject::Create("TankPlayer")->AddComponent<TankPlayer>();
        // One frame between creation and onInit() lets the component start; that is also when it
        // asks the scripts for the rotate speed adapter.
        frame();
        tank->onInit(record());
        // Time for the model to be built and the state to reach battle. The tank is placed only
        // after that, so the record's rotation cannot overwrite the heading.
        run(0.1);
        ASSERT_EQ(tank->curTankState, TankAvatar::TS_BATTLE);
        place({0, 0, 0}, yaw);
    }
    void place(glm::vec3 at, float yaw) {
        tank->transform()->setPosition(at);
        tank->transform()->setEulerAngles({0, yaw, 0});
    }
    static void stick(float h, float v) {
        engine::InputAxes::setAxis("Horizontal", h);
        engine::InputAxes::setAxis("Vertical", v);
    }
    glm::vec3 at() const { return tank->transform()->position(); }
    float yaw() const { return tank->transform()->eulerAngles().y; }
    // A wall across the x axis whose near face is `distance` from the origin along `direction`.
    static void wall(glm::vec3 direction, float distance) {
        auto* w = engine::GameObject::Create("Wall");
        // The box is 1 deep, so its centre lies half a unit beyond the near face: for distance 2.9
        // the centre is at 3.4. With height 4 around y 0.5 it reaches from -1.5 to 2.5 and so
        // covers the probes at 0.625.
        w->transform()->setPosition(direction * (distance + 0.5f) + glm::vec3(0, 0.5f, 0));
        w->transform()->setEulerAngles({0, direction.z < 0 ? 180.0f : 0.0f, 0});
        w->AddComponent<engine::BoxCollider>()->setSize({60, 4, 1});
    }

    fakes::RoomFlowFake* flow = nullptr;
    fakes::Scripts* scripts = nullptr;
    // Becomes the exponent of the turn slow-down, so the drive tests expect a square. nullopt
    // stands for a setting the scripts do not know.
    std::optional<std::int64_t> adapter = 2;
    engine::Transform* cameraTrans = nullptr;
    TankPlayer* tank = nullptr;
};

// A shot of the player's own weapon plays the weapon's reload clip 0.2 s later, once.
TEST_F(TankPlayerTest, AShotPlaysTheReloadSoundAFifthOfASecondLater) {
    enter();
    PlayerFollowCamera::ensure();
    ASSERT_TRUE(PlayerFollowCamera::exists() && tank->fireHandle);
    tank->fireHandle->autoFillBullet = false;
    tank->fireHandle->reloadAudioClip = "room_tank_reload";
    std::vector<std::string> sounds;
    // Kept in a variable because the same callback has to be passed again to unsubscribe. It
    // captures `sounds` by reference and must be removed before that goes out of scope.
    Callback<std::string, std::shared_ptr<engine::AudioClip>, bool, bool, bool> onSound(
        [&](std::string key, std::shared_ptr<engine::AudioClip> clip, bool, bool, bool) {
            sounds.push_back(key + ":" + (clip ? clip->name : "none"));
        });
    listenGameEvent(true, GameEvents::EVT_AUDIO_PLAY, onSound);
    tank->fsFireReadyCallback();
    // 0.16 s is still short of the 0.2 s delay; the next 0.1 s takes the total to 0.26. Comparing
    // the whole list then also shows that the clip was played just once.
    run(0.16);
    EXPECT_TRUE(sounds.empty());
    run(0.1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"UI:room_tank_reload"}));
    listenGameEvent(false, GameEvents::EVT_AUDIO_PLAY, onSound);
}

TEST_F(TankPlayerTest, TheModelHookAddsProbesCameraPointAndOwnLayerAndTheTankEntersBattle) {
    enter();
    EXPECT_FLOAT_EQ(tank->bodySize, 3.0f);
    ASSERT_TRUE(tank->leftTrackRayCaster && tank->midTrackRayCaster && tank->rightTrackRayCaster);
    // The side probes sit 0.2 inside the box's half width of 10.
    EXPECT_EQ(tank->leftTrackRayCaster->localPosition(), glm::vec3(-9.8f, 0.625f, 0));
    EXPECT_EQ(tank->rightTrackRayCaster->localPosition(), glm::vec3(9.8f, 0.625f, 0));
    EXPECT_EQ(tank->midTrackRayCaster->parent(), tank->chmGetPaperdollHandle()->spdGetModel(2)->transform());
    ASSERT_TRUE(tank->cameraPoint);
    EXPECT_EQ(tank->cameraPoint->transform()->parent(), tank->transform());
    EXPECT_EQ(tank->chassisControl->ChassisModel->layer(), 9);
    EXPECT_EQ(tank->turretControl->operateType_, TurretController::OT_CAMERA);
    EXPECT_EQ(tank->player_move_rotate_speed_adapter, 2);
}

TEST_F(TankPlayerTest, EnteringTheBattleReplacesThePlayersAvatarWithTheTankSetUpFromItsRecord) {
    // Differs from the record's id 7, so that the checks can tell whether the entity id came from
    // the user or from the tank.
    Player::current()->user->set_id(5);
    EXPECT_EQ(Player::current()->getPlayerEntityId(), 5) << "without an avatar: the user id";
    auto* before = engine::GameObject::Create("GarageTank")->AddComponent<TankAvatar>();
    PlayerAvatar::set(before);
    TankBattleEntities().plyEnterBattle(record());
    frame();  // the registry hands the new entity over once it has entered the world
    // The cast fails if the avatar is still the plain TankAvatar from the garage, so it also
    // proves the replacement.
    auto* made = dynamic_cast<TankPlayer*>(PlayerAvatar::current());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject()->name(), "TankPlayer");
    ASSERT_TRUE(made->roomTank);
    EXPECT_EQ(made->roomTank->id(), 7);
    EXPECT_EQ(Player::current()->avatar, made);
    EXPECT_EQ(Player::current()->getPlayerEntityId(), 7) << "the tank entity's id, not the user's";
    run(0.1);
    EXPECT_EQ(engine::GameObject::Find("GarageTank"), nullptr);
    EXPECT_EQ(made->curTankState, TankAvatar::TS_BATTLE);
    EXPECT_TRUE(made->netHandle_);
}

TEST_F(TankPlayerTest, ARotateSpeedAdapterMissingOrBelowOneIsLoggedAndTakenAsOne) {
    struct Case {
        std::optional<std::int64_t> given;
        int taken;
    };
    for (const Case& c : {Case{std::nullopt, 1}, Case{0, 1}, Case{-3, 1}, Case{3, 3}}) {
        adapter = c.given;
        // A new capture for each case, so a message logged for an earlier tank cannot satisfy a
        // later check.
        engine::LogCapture log;
        // The adapter is read when a tank starts, so each case needs a new one; no onInit() is
        // required.
        auto* t = engine::GameObject::Create("TankPlayer")->AddComponent<TankPlayer>();
        frame();
        EXPECT_EQ(t->player_move_rotate_speed_adapter, c.taken);
        // 3 is the one valid value in the table, so the other cases must log and this one must
        // not.
        EXPECT_EQ(log.contains("player_move_rotate_speed_adapter"), c.taken != 3);
        engine::Object::Destroy(t->gameObject());
        frame();
    }
}

// The scale is 1 - (r / 90)^p, where r is the size of the error modulo 90. An error of 135 leaves
// r = 45, and with p = 2 that gives 1 - 0.25 = 0.75; -45 with p = 1 gives 0.5. Whole multiples of
// 90 leave r = 0 and thus full speed.
TEST(TankPlayerTurn, TheSlowDownFollowsTheErrorsRemainderOfNinetyDegrees) {
    struct Case {
        float error;
        int p;
        float scale;
    };
    for (const Case& c : {Case{45, 2, 0.75f}, Case{90, 2, 1}, Case{0, 2, 1}, Case{-45, 1, 0.5f},
                          Case{135, 2, 0.75f}, Case{180, 2, 1}})
        EXPECT_NEAR(TankPlayer::turnSlowDown(c.error, c.p), c.scale, 1e-5) << c.error << " p " << c.p;
}

TEST_F(TankPlayerTest, CameraRelativeDriveIsScaledByTheTurnErrorAndTheTankTurnsTowardTheStick) {
    enter();
    tank->speedTest = 1000;  // the drive input follows at once
    stick(1, 1);             // 45 degrees to the right of the camera's +z
    ASSERT_TRUE(tank->move2());
    // Error 45 with adapter 2: 1 - (45 / 90)^2 = 0.75 of full drive.
    EXPECT_NEAR(tank->lastSpeed_, 0.75f, 1e-4);
    EXPECT_NEAR(yaw(), 1.8f, 1e-3);  // 90 degrees a second for one 0.02 s step, toward +x
    EXPECT_GT(at().x, 0);
    EXPECT_GT(at().z, 0);
    EXPECT_FALSE(tank->useBack);

    // Pointing 120 degrees away: the tank reverses and turns its rear toward the stick.
    place({0, 0, 0}, 0);
    stick(std::sin(glm::radians(120.0f)), std::cos(glm::radians(120.0f)));
    ASSERT_TRUE(tank->move2());
    EXPECT_TRUE(tank->useBack);
    // Measured from the rear the error is 180 - 120 = 60 degrees, so the drive is 1 - (2 / 3)^2,
    // about 0.556, negative because the tank reverses.
    EXPECT_NEAR(tank->lastSpeed_, -(1 - (60.0f / 90) * (60.0f / 90)), 1e-3);
    EXPECT_LT(at().z, 0);
}

TEST_F(TankPlayerTest, CameraRelativeReleasedStickDecaysAndSnapsToRestBelowOneHundredth) {
    enter();
    stick(0, 1);
    for (int i = 0; i < 5; ++i) tank->move2();
    // Five steps of 0.08 make 0.4; the released stick then takes off 0.08 a step, giving 0.32.
    EXPECT_NEAR(tank->lastSpeed_, 0.4f, 1e-4);  // at most 4 x 0.02 a step
    stick(0, 0);
    tank->move2();
    EXPECT_NEAR(tank->lastSpeed_, 0.32f, 1e-4);
    tank->lastSpeed_ = -0.005f;
    tank->useBack = true;
    tank->speedTest = 0.1f;  // 0.002 a step: -0.003 without the snap
    tank->move2();
    // Coming to rest must clear the reverse flag along with the drive, or the tank would stand
    // still while still counted as reversing.
    EXPECT_EQ(tank->lastSpeed_, 0);
    EXPECT_FALSE(tank->useBack);
}

TEST_F(TankPlayerTest, SimpleModeDeadBandOnlyTurnsTheCameraAndReversingMirrorsTheTurn) {
    flow->simple = true;
    enter();
    // The turret is turned 40 degrees away from the chassis, so that a chassis following it would
    // show as a change of yaw. In the dead band it must not follow; once the tank drives, it must.
    tank->turretControl->transform()->setEulerAngles({0, 40, 0});
    stick(0.5f, -0.2f);
    // The step still returns true although the tank stays where it is: the -0.2 of the stick is
    // within the dead band, while the -0.5 further down is beyond it.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(tank->move3());
    EXPECT_EQ(at(), glm::vec3(0));
    EXPECT_NEAR(yaw(), 0, 1e-4);
    EXPECT_FLOAT_EQ(tank->lastH, 0.5f);
    const CameraSmoothFollow* follow = CameraSmoothFollow::instance;  // put on the main camera
    ASSERT_TRUE(follow);
    EXPECT_GT(follow->curRotationSpeed, 0);  // the stick turns the camera, to the right
    EXPECT_FALSE(follow->bLeftRotate);

    stick(0.5f, -0.5f);  // reversing: with the inversion setting on the turn input keeps its sign
    ASSERT_TRUE(tank->move3());
    EXPECT_TRUE(tank->useBack);
    EXPECT_FLOAT_EQ(tank->lastH, 0.5f);
    EXPECT_LT(tank->lastSpeed_, 0);
    // One step covers 90 x 0.02 = 1.8 of the 40 degrees between chassis and turret.
    EXPECT_NEAR(yaw(), 1.8f, 1e-3);  // the chassis follows the turret
}

TEST_F(TankPlayerTest, AWallWithinTheProbeLengthBlocksForwardMotionWhicheverWayTheTankFaces) {
    struct Case {
        float yaw;
        bool simple;
    };
    for (const Case& c : {Case{0, false}, Case{180, false}, Case{0, true}, Case{180, true}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << (c.simple ? " simple" : " camera-relative"));
        flow->simple = c.simple;
        enter(c.yaw);
        // Taken after enter() has placed the tank, so the wall stands on the side the tank really
        // faces.
        const glm::vec3 ahead = tank->transform()->forward();
        // 2.9 from the probes: a 0.2 step taken in world axes without the tank's rotation would look
        // only 2.8 ahead when facing -z.
        wall(ahead, 2.9f);
        // Full drive from the first step, so a free tank would move 10 x 0.02 = 0.2 a step and the
        // wall at 2.9 is already within the probes' 3 units.
        tank->speedTest = 1000;
        // Turret and camera both look along the tank's heading, so stick-forward means straight
        // ahead in either mode, with no turn error to slow or rotate the tank.
        tank->turretControl->transform()->setEulerAngles({0, c.yaw, 0});
        cameraTrans->setEulerAngles({0, c.yaw, 0});
        stick(0, 1);
        for (int i = 0; i < 5; ++i) c.simple ? tank->move3() : tank->move2();
        EXPECT_NEAR(glm::length(at()), 0, 1e-4);
        EXPECT_FLOAT_EQ(tank->lastSpeed_, c.simple ? 0.0f : 1.0f);  // simple mode resets the drive
        // The offset is in the tank's own axes, so negative z is backwards for both headings.
        EXPECT_TRUE(tank->tnkCanMove(true, {0, 0, -0.2f}));         // backwards is free
        engine::Object::Destroy(engine::GameObject::Find("Wall"));
        engine::Object::Destroy(tank->gameObject());
        // Lets the destroyed wall and tank go before the next case creates its own; a leftover
        // wall could block it or be found in place of the new one.
        frame();
    }
}

TEST_F(TankPlayerTest, ProbesIgnoreThePlayersOwnTankAndTriggersAndFailWhenMissing) {
    enter();
    EXPECT_TRUE(tank->tnkCanMove(false, {0, 0, 0.2f}));  // the own 20 x 40 box around the probes
    auto* trigger = engine::GameObject::Create("Trigger");
    trigger->transform()->setPosition({0, 0.5f, 2});
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    // With its centre at z 2 and a depth of 1, the box begins at 1.5, well within the probes'
    // reach. It would block the tank if it were not a trigger.
    box->setSize({60, 4, 1});
    box->isTrigger = true;
    EXPECT_TRUE(tank->tnkCanMove(false, {0, 0, 0.2f}));
    // One missing probe is enough to refuse the move, even with nothing in the way.
    tank->midTrackRayCaster = nullptr;
    EXPECT_FALSE(tank->tnkCanMove(false, {0, 0, 0.2f}));
}

TEST_F(TankPlayerTest, ACorrectionPutsThePlayersTankBackAndOneWithNonFiniteValuesIsIgnored) {
    enter();
    // The static handler gets only the message bytes, so the tank has to be the current avatar to
    // be reached.
    PlayerAvatar::set(tank);
    const auto send = [](float x, float yaw) {
        protocol::RoomMoveResponse back;
        back.set_x(x);
        back.set_y(0);
        back.set_z(4);
        back.set_chassisAngle(yaw);
        back.set_turretAngle(30);
        const std::string bytes = protocol::ProtocolSerializerTable::SerializeData(back);
        TankPlayerNet::sevRoomMoveResponse(Bytes(bytes.begin(), bytes.end()));
    };
    send(3, 90);
    EXPECT_NEAR(glm::length(at() - glm::vec3(3, 0, 4)), 0, 1e-4);
    EXPECT_NEAR(yaw(), 90, 1e-3);
    EXPECT_NEAR(tank->turretControl->getTurretAngle(false, true), 30, 1e-3);

    engine::LogCapture log;
    send(std::numeric_limits<float>::quiet_NaN(), 0);
    // x is finite here and only the angle is bad. A correction applied piece by piece would move
    // the tank to x = 1, so the position check below shows that the message is dropped as a whole.
    send(1, std::numeric_limits<float>::infinity());
    EXPECT_NEAR(glm::length(at() - glm::vec3(3, 0, 4)), 0, 1e-4);
    EXPECT_EQ(log.count("move correction with a value that is no finite number: ignored"), 2u);
}

}  // namespace
}  // namespace game

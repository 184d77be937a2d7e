/*
 * Checks what the player's tank sends about its movement and how it reacts to kills and damage.
 * The first fixture puts a TankPlayer into a room without loading models; a test changes a
 * transform, lets physics frames pass and counts or reads the move requests that reached the fake
 * peer. Some tests skip the frames and call the sender or moveRequest directly to look at a single
 * request. The second fixture adds a follow camera and a computer tank, then feeds in kill
 * messages and damage broadcasts.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/entity/TankPlayerNet.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Vibration.h"
#include "protocol/room/room_movement.h"
#include "resources/TankLoader.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RMKillMsg.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// A tank whose entity id the test gives.
class NumberedTank : public TankAvatar {
public:
    void setEntityId(std::int64_t id) { entityId_ = id; }
};

// A building.
class Building : public Avatar {
public:
    std::string chrGetType() const override { return "npc"; }
    void setEntityId(std::int64_t id) { entityId_ = id; }
};

// A computer tank.
class DrivenAiTank : public NumberedTank {
public:
    std::string chrGetType() const override { return "aitank"; }
};

// The player's tank 1001 in a room with a move interval of 100 ms: a bare turret (with a barrel),
// chassis and weapon, in battle, at rest at the origin. Each frame is one 20 ms physics step.
class TankPlayerNetTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        // Without a room id the sender sends nothing, as the mirror test shows by clearing it.
        room().roomId = "room1";
        world->createObject("EntityManager")->AddComponent<EntityManager>();
        // 0.1 s is five of the 20 ms frames, the spacing that the interval test counts out.
        world->createObject("TankLoader")->AddComponent<TankLoader>()->tankMoveFrequency = 0.1f;
        tank = world->createObject("TankPlayer")->AddComponent<TankPlayer>();
        equip(*tank);
        auto record = std::make_shared<protocol::RoomTank>();
        record->set_id(kMe);
        // The record is set directly instead of through onInit, so no models are loaded and the
        // bare parts from equip stay in place.
        tank->roomTank = record;
        tank->curTankState = TankAvatar::TS_BATTLE;
        frame();
        tank->tnkPhysicsState(false);  // the stick stays out of it
    }
    // Hangs the barrel on the turret, and the turret and chassis on the tank, because a move
    // request reads its angles from these transforms. Passing false to SetParent keeps their local
    // values, so they start without any turn.
    static void equip(TankAvatar& t) {
        auto* turret = engine::GameObject::Create("turret");
        turret->transform()->SetParent(t.transform(), false);
        t.turretControl = turret->AddComponent<TurretController>();
        t.fireHandle = turret->AddComponent<FireControlEx>();
        auto* barrel = engine::GameObject::Create("barrel");
        barrel->transform()->SetParent(turret->transform(), false);
        t.turretControl->barrelTrans = barrel->transform();
        auto* chassis = engine::GameObject::Create("chassis");
        chassis->transform()->SetParent(t.transform(), false);
        t.chassisControl = chassis->AddComponent<ChassisController>();
    }
    std::size_t sent() const { return peer.sentCount(protocol::Commands::MSG_ROOM_MOVE); }
    std::shared_ptr<protocol::RoomMoveRequest> last() const {
        return peer.last<protocol::RoomMoveRequest>(protocol::Commands::MSG_ROOM_MOVE);
    }
    void moveTo(float x) { tank->transform()->setPosition({x, 0, 0}); }
    void turnTurret(float degrees) { tank->turretControl->transform()->setLocalEulerAngles({0, degrees, 0}); }

    TankPlayer* tank = nullptr;
};

TEST_F(TankPlayerNetTest, AChangeGoesAtOnceOneInsideTheIntervalWaitsForItAndARestingTankIsSilent) {
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(sent(), 0u);

    moveTo(1);
    frame();  // 0 ms
    ASSERT_EQ(sent(), 1u);
    EXPECT_FLOAT_EQ(last()->x(), 1);
    frame();
    frame();
    moveTo(2);
    // The last request went out at 0 ms, so this change has to wait until 100 ms. Meanwhile
    // `moved` keeps it from being forgotten, and the request then carries the position of that
    // moment.
    frame();  // 60 ms: held back, still marked as moved
    EXPECT_EQ(sent(), 1u);
    EXPECT_TRUE(tank->moved);
    frame();
    EXPECT_EQ(sent(), 1u);
    frame();  // 100 ms
    ASSERT_EQ(sent(), 2u);
    EXPECT_FLOAT_EQ(last()->x(), 2);
    EXPECT_FALSE(tank->moved);
    EXPECT_FALSE(last()->moveidSpecified());

    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(sent(), 2u);
    tank->transform()->setPosition({2, 5, 0});  // the height alone is no change
    frame();
    EXPECT_EQ(sent(), 2u);
}

TEST_F(TankPlayerNetTest, SmallTurretTurnsAddUpUntilTheyPassOneHundredthOfADegree) {
    // Each step is 0.004 degrees, below the limit of 0.01. The change is measured from the angle
    // last sent, not from the previous frame, so 0.004 and 0.008 stay silent and 0.012 goes out.
    // Measured per frame, a slow turn would never be reported.
    for (float turned : {0.004f, 0.008f}) {
        turnTurret(turned);
        frame();
        EXPECT_EQ(sent(), 0u) << turned;
    }
    turnTurret(0.012f);
    frame();
    EXPECT_EQ(sent(), 1u);
}

TEST_F(TankPlayerNetTest, WithMovedClearTheSenderStillReportsABarrelChangeAndFeedsTheMirrorTank) {
    auto* mirror = world->createObject("Mirror")->AddComponent<TankAvatar>();
    // The mirror is a second avatar that gets the same move point as the room, so a sent request
    // can be seen arriving on a remote tank.
    tank->netHandle_->tankTest = mirror;
    auto& sender = *tank->netHandle_;
    // The sender returns the room's server time even when it has nothing to send.
    EXPECT_EQ(sender.sevRoomMoveRequest(*tank), room().rmGetCurSevRmTime());
    EXPECT_EQ(sent(), 0u);  // nothing moved or turned

    // Only the barrel is turned and `moved` stays clear, so the sender has to find the change by
    // comparing angles itself. Once sent, the new angle is recorded, and the same call again sends
    // nothing.
    tank->turretControl->barrelTrans->setLocalEulerAngles({5, 0, 0});
    sender.sevRoomMoveRequest(*tank);
    ASSERT_EQ(sent(), 1u);
    EXPECT_NEAR(last()->gunAngle(), 5, 1e-3);
    ASSERT_TRUE(mirror->curMovePoint_);
    EXPECT_NEAR(mirror->curMovePoint_->gunAngle, 5, 1e-3);
    sender.sevRoomMoveRequest(*tank);
    EXPECT_EQ(sent(), 1u);  // the angles sent were recorded

    room().roomId.reset();  // outside a room nothing goes and `moved` stays
    tank->moved = true;
    sender.sevRoomMoveRequest(*tank);
    EXPECT_EQ(sent(), 1u);
    EXPECT_TRUE(tank->moved);
}

TEST_F(TankPlayerNetTest, ARequestNamesAComputerTankByIdAndThePlayersNotAtAll) {
    auto* ai = world->createObject("AITankPlayer_77")->AddComponent<DrivenAiTank>();
    equip(*ai);
    ai->setEntityId(77);
    // Builds and serializes the request without sending it, so neither the interval nor the room
    // plays a part.
    const auto bytes = [](TankAvatar& t) {
        return protocol::ProtocolSerializerTable::SerializeData(*TankPlayerNet::moveRequest(t));
    };
    const std::string aiBytes = bytes(*ai);
    ASSERT_GE(aiBytes.size(), 2u);
    // In protobuf's wire format 0x08 is the tag of field 1 as a varint, and 0x4D is 77, the
    // computer tank's id.
    EXPECT_EQ(static_cast<unsigned char>(aiBytes[0]), 0x08);
    EXPECT_EQ(static_cast<unsigned char>(aiBytes[1]), 0x4D);

    const std::string own = bytes(*tank);
    ASSERT_EQ(own.size(), 30u);  // six floats, each a tag and four bytes
    // A tag is the field number times 8 plus the wire type, which is 5 for a four-byte float:
    // field 2 gives 0x15 and field 7 gives 0x3D. Six fields of five bytes make 30, which leaves no
    // room for an id.
    const unsigned char tags[] = {0x15, 0x1D, 0x25, 0x2D, 0x35, 0x3D};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<unsigned char>(own[i * 5]), tags[i]) << i;
}

// The same tank with a follow camera, and the computer tank 8 of another client (controlby 99).
class TankPlayerFeedbackTest : public TankPlayerNetTest {
protected:
    void SetUp() override {
        TankPlayerNetTest::SetUp();
        camera = world->createObject("Main Camera")->AddComponent<CameraSmoothFollow>();
        killer = world->createObject("AITankPlayer_8")->AddComponent<DrivenAiTank>();
        frame();
        killer->setEntityId(8);
        killer->previewPoint = world->createObject("Preview")->transform();
        auto controlled = member(8, 2);
        controlled->set_controlby(99);
        room().users.set(8, controlled);
        // The counter is shared by the whole process, so vibrations from an earlier test would be
        // counted here.
        engine::Vibration::reset();
    }
    void TearDown() override {
        // Preferences outlive the world; a value left behind would decide whether the next test's
        // tank vibrates.
        engine::PlayerPrefs::DeleteKey("Vibrate");
        TankPlayerNetTest::TearDown();
    }
    static RMKillMsg kill(std::int64_t killer, std::int64_t killed) {
        RMKillMsg k;
        k.killerId = killer;
        k.killedId = killed;
        return k;
    }
    // Here the player's tank is hit by tank 8 and the harm varies, while the health left is fixed
    // at 50, so no hit is fatal.
    void damage(std::int32_t harm) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE), kMe, std::int64_t{8}, harm,
                             std::int32_t{50}, false, false);
    }

    CameraSmoothFollow* camera = nullptr;
    DrivenAiTank* killer = nullptr;
};

TEST_F(TankPlayerFeedbackTest, KilledByAComputerTankOfAnotherClientTheCameraShowsItHalfASecondLater) {
    tank->msgBattleKill(kill(8, kMe));
    EXPECT_EQ(tank->lastKillerId, 8);
    // The looks at 0.4 s and 0.6 s lie on either side of the half second after which the camera
    // turns to the killer.
    run(0.4);
    EXPECT_FALSE(camera->previewTarget);
    run(0.2);
    EXPECT_EQ(camera->previewTarget.get(), killer->previewPoint->gameObject());
    EXPECT_FALSE(camera->previewByUpdate);
}

TEST_F(TankPlayerFeedbackTest, WhenTheKillerDiesTheCameraMovesOnAndABuildingsKillShowsNothing) {
    auto* next = world->createObject("TankAvatar_9")->AddComponent<NumberedTank>();
    frame();
    next->setEntityId(9);
    next->previewPoint = world->createObject("Preview9")->transform();
    auto record = std::make_shared<protocol::RoomTank>();
    record->set_id(9);
    next->roomTank = record;  // its own kill handling reads its id
    tank->msgBattleKill(kill(8, kMe));
    // The second message arrives while the camera is still waiting. It moves lastKillerId from 8
    // to 9, and the camera then shows whoever is recorded when the delay ends, not the tank that
    // made the kill.
    tank->msgBattleKill(kill(9, 8));  // the killer is killed by tank 9 meanwhile
    EXPECT_EQ(tank->lastKillerId, 9);
    run(0.6);
    EXPECT_EQ(camera->previewTarget.get(), next->previewPoint->gameObject());
    EXPECT_FALSE(camera->previewByUpdate);  // a player's tank: no update-follow

    auto* building = world->createObject("Building_5")->AddComponent<Building>();
    frame();
    building->setEntityId(5);
    // Clears the target left by the first half; otherwise the final check could not tell an old
    // target from a new one.
    camera->previewTarget = nullptr;
    tank->msgBattleKill(kill(5, kMe));  // a building's kill shows no kill camera
    EXPECT_EQ(tank->lastKillerId, 5);
    run(0.6);
    EXPECT_FALSE(camera->previewTarget);
}

TEST_F(TankPlayerFeedbackTest, DamageVibratesOnlyWithTheVibratePreferenceOrItsSwitch) {
    damage(10);
    EXPECT_EQ(engine::Vibration::count(), 0);
    // The event switches vibration on for a tank that is already running. A hit without harm still
    // gives none, so the count first rises with the harm of 10.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_VIBRATE_UPDATE), true, false);
    damage(0);
    EXPECT_EQ(engine::Vibration::count(), 0);
    damage(10);
    EXPECT_EQ(engine::Vibration::count(), 1);

    // The preference is read when a TankPlayer starts, so each value needs a new tank to show its
    // effect.
    engine::PlayerPrefs::SetInt("Vibrate", 1);
    auto* second = world->createObject("Second")->AddComponent<TankPlayer>();
    frame();
    EXPECT_TRUE(second->isNeedVibrate);
    engine::PlayerPrefs::SetInt("Vibrate", 0);
    auto* third = world->createObject("Third")->AddComponent<TankPlayer>();
    frame();
    EXPECT_FALSE(third->isNeedVibrate);
}

}  // namespace
}  // namespace game

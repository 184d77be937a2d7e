/*
 * Takes building entities through their life: a record goes into the room's table, spawn() has the
 * battle make the entity, and broadcasts, table changes or passing frames then alter or remove it.
 * The opening tests look at the weapon numbers and the aim point that a control derives from a
 * record; the later ones cover colliders, removal, heading, move messages, locking and level
 * placeholders. A test that needs a model registers it before spawn(), since the fixture's loader
 * answers null for an asset it does not know.
 */
#include <map>
#include <string>

#include "battle/flow/npc/BuildingRegister.h"
#include "battle/flow/npc/NPCControlBase.h"
#include "battle_flow/NpcFixture.h"
#include "core/GameEventListeners.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "protocol/room/room_buildings_modes.h"

namespace game {
namespace {

using C = protocol::Commands;

// A locker whose team the room's user table gives.
class Locker : public Avatar {
public:
    // Can be changed so that one object poses first as a tank and later as an npc, which changes
    // where canLockByPlayer looks for its team.
    std::string kind = "tank";
    std::string chrGetType() const override { return kind; }
};

using NpcBuildingTest = NpcWorld;

TEST_F(NpcBuildingTest, TheFireNumbersComeFromTheFirstEquipmentAndTheRecord) {
    // The fractions tell cutting from rounding: a reload of 2.7 and 2.9 bullets a shot must both
    // become 2, where rounding would give 3.
    const std::map<std::string, float> properties{
        {"ui_property_reloadclip", 2.7f},   {"ui_property_firerate", 800},   {"ui_property_range", 40},
        {"ui_property_flyvelocity", 30},    {"ui_property_onebullet", 2.9f}, {"ui_property_clipcount", 3.4f},
        {"ui_property_attackradius", 1.5f}, {"ui_property_attackangle", 10}};
    // at() throws on a key the map lacks, so asking for any other property fails the test instead
    // of reading as 0.
    const auto property = [&](const std::string& key) { return properties.at(key); };
    auto building = record(-7, "boss1");
    // Milliseconds become seconds: 1500 here gives an auto-destroy time of 1.5, and a fire rate of
    // 800 gives 0.8 for both the fill and the interval time.
    building->set_fireKeepTime(1500);
    building->set_maxbullet(6);
    for (const bool checkLeft : {true, false}) {
        const auto d = NPCControlBase::fireBaseData("2001", *building, checkLeft, property);
        EXPECT_EQ(d.reloadTime, 2) << "whole seconds, cut toward zero";
        EXPECT_FLOAT_EQ(d.fillTime, 0.8f);
        EXPECT_FLOAT_EQ(d.bulletIntervalTime, 0.8f);
        EXPECT_FLOAT_EQ(d.bulletAutoDestroyTime, 1.5f);
        EXPECT_EQ(d.onceBullet, 2);
        EXPECT_EQ(d.clipCount, 3);
        EXPECT_EQ(d.maxBulletCount, 6);
        // With checkLeft the count equals the record's maxbullet of 6, not the clip of 3; without
        // it the count starts at 0.
        EXPECT_EQ(d.leftBulletCount, checkLeft ? 6 : 0);
        EXPECT_EQ(d.bulletMaxDistance, 40);
        EXPECT_EQ(d.ownerEntityId, -7);
        EXPECT_EQ(d.equipno, "2001");
    }
}

TEST_F(NpcBuildingTest, ControlInitTakesTheRecordAndAimsFromTheWeaponsOneFirePoint) {
    struct Case {
        int firePoints;
        std::int32_t fireKeepTime;
        glm::vec3 rayAt;
        bool searches;
    };
    // With one fire point the aim starts at that point, (0, 2, 1); with two it starts at the
    // object itself, (5, 0, 0). A keep time of 0 leaves the target search on, 1500 turns it off.
    // The rows change both inputs at once, and the text streamed with each check says which input
    // it belongs to.
    for (const Case& c : {Case{1, 0, {0, 2, 1}, true}, Case{2, 1500, {5, 0, 0}, false}}) {
        auto* object = world->createObject("tower");
        object->transform()->setPosition({5, 0, 0});
        auto* control = object->AddComponent<NPCControlBase>();
        auto* weapon = object->AddComponent<FireControlEx>();
        for (int i = 0; i < c.firePoints; ++i) {
            auto* point = world->createObject("fp", object->transform());
            // This is a world position, so the parent's x of 5 is not added to it.
            point->transform()->setPosition({0, 2, 1});
            weapon->firePoints.emplace_back(point->transform());
        }
        // The control needs its weapon before npcControlInit, which fills that weapon's m_fireData
        // from the record.
        control->fireControl = weapon;
        auto building = record(-3, "boss1", kMe);
        building->set_fireKeepTime(c.fireKeepTime);
        control->npcControlInit(nullptr, building, nullptr);
        EXPECT_EQ(control->controlId, kMe);
        EXPECT_EQ(control->buildingno, "boss1");
        EXPECT_EQ(control->autoSerachTarget, c.searches) << c.fireKeepTime;
        EXPECT_EQ(control->lockPoint->position(), c.rayAt) << c.firePoints << " fire points";
        EXPECT_EQ(weapon->m_fireData.equipno, "2001");
        EXPECT_EQ(weapon->m_fireData.ownerEntityId, -3);
    }

    // No NPC row: logged, the control keeps its defaults.
    auto* other = world->createObject("nowhere")->AddComponent<NPCControlBase>();
    other->npcControlInit(nullptr, record(-4, "no_such_npc"), nullptr);
    EXPECT_EQ(other->controlId, 0);
}

TEST_F(NpcBuildingTest,
       ATriggerRowGetsNoNameCardAndNoAddedColliderWhileAModelsColliderMovesToTheBuildingLayer) {
    model("Tank/turret_2001");           // tower1's equipment model, without a collider
    auto* prop = model("Npc/trigger1");  // the trigger row's model
    auto* box = world->createObject("Box", prop->transform());
    // The box sits on a child of the model, so GetComponent on the building's own object does not
    // find it and the checks below have to search the children.
    box->AddComponent<engine::BoxCollider>();
    record(-21, "tower1");
    // This row is no trigger and its model brings no collider, so the building gets one on its own
    // object.
    auto* tower = spawn(-21);
    ASSERT_TRUE(tower);
    EXPECT_TRUE(tower->hasNameCard());
    const auto* added = tower->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->gameObject()->layer(), NPCBuilding::kBuildingLayer);

    record(22, "trigger1");
    auto* trigger = spawn(22);
    ASSERT_TRUE(trigger);
    EXPECT_FALSE(trigger->hasNameCard());
    EXPECT_FALSE(trigger->GetComponent<engine::BoxCollider>());
    const auto* kept = trigger->GetComponentInChildren<engine::BoxCollider>(true);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->gameObject()->layer(), NPCBuilding::kBuildingLayer);

    // A bullet-layer collider keeps its layer.
    box->setLayer(NPCBuilding::kBulletLayer);
    // The layer was changed on the template, so a building made from now on shows it. That is why
    // a new record is spawned instead of looking at 22 again.
    record(23, "trigger1");
    auto* onBulletLayer = spawn(23);
    ASSERT_TRUE(onBulletLayer);
    EXPECT_EQ(onBulletLayer->GetComponentInChildren<engine::BoxCollider>(true)->gameObject()->layer(),
              NPCBuilding::kBulletLayer);
}

TEST_F(NpcBuildingTest, TheBattleEndRemovesOnlyTheRoomsOwnBuildingsAndAKillOrZeroHealthRemovesItsBuilding) {
    model("Npc/trigger1");
    // The ids differ in sign on purpose: -5 has to go with the end of the battle, while the
    // positive 12 stays.
    for (const std::int64_t id : {-5, 12, 13, 14}) record(id, "trigger1");
    for (const std::int64_t id : {-5, 12, 13, 14}) ASSERT_TRUE(spawn(id)) << id;
    const auto alive = [](std::int64_t id) { return EntityManager::instance()->getEntity(id) != nullptr; };

    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_OVER), std::int64_t{kMe}, false);
    // A frame passes before the checks, so they hold whether an entity goes at once or at the end
    // of the frame.
    frame();
    EXPECT_FALSE(alive(-5));
    EXPECT_TRUE(alive(12));

    RMKillMsg kill;
    kill.killedId = 13;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_KILL), kill, false);
    // Building 14 gets two updates. Health 1 of 100 keeps it and 0 of 100 removes it later, so the
    // limit is zero itself and not some small remainder.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BLOOD_UPDATE), std::int64_t{14}, std::int32_t{1},
                         100.0f, false);
    frame();
    EXPECT_FALSE(alive(13));
    EXPECT_TRUE(alive(14)) << "health left";
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BLOOD_UPDATE), std::int64_t{14}, std::int32_t{0},
                         100.0f, false);
    frame();
    EXPECT_FALSE(alive(14));
    EXPECT_TRUE(alive(12));

    // A record that comes dead is removed at once; one without an NPC row is not built.
    record(15, "trigger1", 0, 0);
    // The result is left unchecked because the entity may be gone before spawn() sees it; spawn()
    // then runs through its five frames and returns null.
    spawn(15);
    EXPECT_FALSE(alive(15));
    record(16, "no_such_npc");
    EXPECT_EQ(spawn(16), nullptr);
}

TEST_F(NpcBuildingTest, WithoutAControlTheHeadingIsZeroAndAControllerThatIsNoTankLeavesThePlainAngle) {
    record(-9, "");  // no NPC row: a plain placeholder without model or control
    ASSERT_TRUE(spawn(-9));
    // The controller -9 has to be spawned first, so that looking it up finds an entity, but one
    // that is a building and no tank.
    auto carried = record(31, "", -9);
    // record() returns the same object that the room's table holds, so fields set afterwards still
    // count, as long as they are set before spawn().
    carried->set_angle(40);
    auto* building = spawn(31);
    ASSERT_TRUE(building);
    EXPECT_FALSE(building->npcControl);
    EXPECT_EQ(building->direction(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(building->gameAvatarCtrl_.destDirection.y, 40);
    // The tolerance allows for rounding when the angle goes through the rotation and back to
    // degrees.
    EXPECT_NEAR(building->transform()->eulerAngles().y, 40, 1e-3);
}

TEST_F(NpcBuildingTest, ADrivenBuildingSendsItsMovesOnlyWhileItsControlAllowsIt) {
    model("Npc/trigger1")->AddComponent<NPCControlBase>();
    auto driven = record(-40, "trigger1", kMe);
    driven->set_x(3);
    auto* building = spawn(-40);
    ASSERT_TRUE(building && building->npcControl);
    const auto moves = [&] { return peer.sentCount(C::MSG_ROOM_BUILDING_MOVE); };

    // While sending is off the building still moves and keeps track of its last position; only the
    // message is held back.
    building->npcControl->setCanSyncPositionAndRotation(false);
    building->transform()->setPosition({6, 0, 1});
    run(0.1);
    EXPECT_EQ(moves(), 0u);
    EXPECT_EQ(building->lastPosition(), glm::vec3(6, 0, 1));

    building->npcControl->setCanSyncPositionAndRotation(true);
    run(0.1);
    // Nothing moves after sending is switched on, so this one message carries the move to x 6 that
    // was made while it was off.
    ASSERT_EQ(moves(), 1u) << "once, then only on a change";
    const auto sent = peer.last<protocol::RoomBuildingMoveRequest>(C::MSG_ROOM_BUILDING_MOVE);
    EXPECT_EQ(sent->buildingid(), -40);
    EXPECT_EQ(sent->x(), 6);
}

TEST_F(NpcBuildingTest, OnlyADifferentTeamThatShowsItselfMayLockABuilding) {
    model("Npc/trigger1")->AddComponent<NPCControlBase>();
    record(50, "trigger1", 2002);
    auto* building = spawn(50);
    ASSERT_TRUE(building);
    auto* locker = world->createObject("locker")->AddComponent<Locker>();
    EXPECT_FALSE(building->canLockByPlayer(locker, false)) << "team 0 against team 0";

    // A building has no team of its own: its controller 2002 puts it in team 2, against the
    // locker's team 1.
    room().users.set(2002, member(2002, 2));
    room().users.set(locker->entityId(), member(locker->entityId(), 1));
    EXPECT_TRUE(building->canLockByPlayer(locker, false));
    locker->isHide = true;
    EXPECT_FALSE(building->canLockByPlayer(locker, false));
    locker->isHide = false;

    // A building locks for its controller's team.
    locker->kind = "npc";
    // For an npc the team is found through its own building record. Controller 2002 puts the
    // locker in team 2, the same as the target, so the lock is refused; changing the controller to
    // kMe, in team 1, allows it again.
    auto lockerRecord = record(locker->entityId(), "", 2002);
    EXPECT_FALSE(building->canLockByPlayer(locker, false));
    lockerRecord->set_controlby(kMe);
    room().users.set(kMe, member(kMe, 1));
    EXPECT_TRUE(building->canLockByPlayer(locker, false));
    // The teams still differ here, so the refusal comes from the death alone.
    building->isDead = true;
    EXPECT_FALSE(building->canLockByPlayer(locker, false));
}

TEST_F(NpcBuildingTest, APlaceholderEntersOneRecordAndTheBuildingIsMadeOnIt) {
    // A placeholder comes with the level: its fields are set before it wakes.
    auto* placeholder = world->createObject("Dummy2", nullptr, false);
    placeholder->transform()->setPosition({4, 0, -8});
    placeholder->transform()->setEulerAngles({0, 90, 0});
    auto* registered = placeholder->AddComponent<BuildingRegister>();
    registered->serialId = 2;
    registered->buildno = "trigger1";
    placeholder->SetActive(true);
    auto* second = world->createObject("Dummy2c", nullptr, false);
    // The object is inactive while the id is set, so it wakes with serialId 2 already in place and
    // meets the id as taken.
    second->AddComponent<BuildingRegister>()->serialId = 2;
    second->SetActive(true);
    EXPECT_EQ(BuildingRegister::GetBuilding(2), placeholder) << "the first keeps the id";

    int entered = 0;
    Callback<std::shared_ptr<protocol::RoomBuilding>, std::vector<std::string>> onEnter(
        [&](std::shared_ptr<protocol::RoomBuilding>, std::vector<std::string>) { ++entered; });
    listenGameEvent(true, GameEvents::EVT_BATTLE_BUILDING_ENTER, onEnter);
    // The event is sent twice to show that the placeholder does not enter its record a second
    // time.
    for (int i = 0; i < 2; ++i)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BUILDING_INIT),
                             std::string("ui_load_entering_room"), true, false);
    // The callback writes to the local counter, so it is taken off before that counter goes out of
    // scope.
    listenGameEvent(false, GameEvents::EVT_BATTLE_BUILDING_ENTER, onEnter);
    EXPECT_EQ(entered, 1);
    const auto rec = room().building.get(2);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->buildingid(), 2);
    // A placeholder enters with a health of 1; its id comes from serialId, and its place and turn
    // come from its transform.
    EXPECT_EQ(rec->curHealthpoint(), 1);
    EXPECT_EQ(glm::vec3(rec->x(), rec->y(), rec->z()), glm::vec3(4, 0, -8));
    EXPECT_NEAR(rec->angle(), 90, 1e-3);

    model("Npc/trigger1");
    // There is no record() call here: spawn(2) works on the record that the placeholder entered
    // above.
    auto* building = spawn(2);
    ASSERT_TRUE(building);
    EXPECT_EQ(building->gameObject(), placeholder);
    EXPECT_EQ(placeholder->name(), "Building_2");
    // The room's own record of it, coming later, makes no second building there.
    Services::current().get<BattleEntities>().createBuilding(false, "Building_2", 2);
    frame();
    // Components are counted because a second building would sit on this same object, where a
    // lookup by entity id could not tell the two apart.
    EXPECT_EQ(placeholder->GetComponents<NPCBuilding>().size(), 1u);
}

}  // namespace
}  // namespace game

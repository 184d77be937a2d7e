/*
 * Checks the life of a battlefield pick-up: how it gets a minimap marker, who may take it, and how
 * it hides and returns to the pool. The fixture puts the client in a room, creates pick-ups at the
 * origin and parks tanks 20 units away; driving one onto the origin lets physics report the
 * contact. From there a test follows the request sent to the room, the hide event and the
 * pick-up's own flags. Time has to be advanced with run() for contacts and animations to take
 * effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuffTestWorld.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/entity/SceneTrigger.h"
#include "core/GameEvents.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_records.h"
#include "startup/ComponentTypes.h"

namespace game {
namespace {

// Pick-ups of the sample's model at the origin, in a room whose requests go out; tanks carry a body
// box that enters them when they drive onto the origin.
class SceneTriggerTest : public BuffTestWorld {
protected:
    void SetUp() override {
        BuffTestWorld::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        // Without a replacement loader the pick-up's model comes from the sample assets selected
        // just above.
        TemplateLibrary::current().loader = nullptr;
        auto* marker = world->createObject("PickupMarker");
        // The marker is a template for the minimap to copy. It is inactive, so it does not show as
        // a marker itself.
        marker->SetActive(false);
        minimap = world->createObject("MiniMap")->AddComponent<MiniMap>();
        minimap->triggerPrefab = marker;
        // The counter is static and keeps falling as markers are made, so it is reset here to let
        // each test expect ids from -90000 on, whatever ran before.
        SceneTrigger::sLocalSceneTrigger = -90000;
        RoomCaster::roomState = RoomCaster::RoomState::IN;
        room().roomId = "room1";
        Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_TRIGGER_HIDE),
                               Callback<std::string>([this](std::string id) { hidden.push_back(id); }));
    }
    void TearDown() override {
        // The room state is static as well and would otherwise leave later tests believing they
        // are in a room.
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
        engine::Application::setStreamingAssetsPath(savedAssets_);
        BuffTestWorld::TearDown();
    }

    SceneTrigger* pickup(const char* id, const char* itemno, bool minimap = false,
                         const char* bundle = "Item/pickup_box") {
        protocol::RoomTrigger trigger;
        trigger.set_id(std::string(id));
        trigger.set_itemno(std::string(itemno));
        entities.createTrigger(trigger, bundle, minimap);
        SceneTrigger* made = nullptr;
        // createTrigger's result is not used, so the new pick-up is searched for among the world's
        // root objects. The isUsing check skips pooled ones that still carry an old id; null comes
        // back if none matches.
        for (engine::Transform* root : world->roots())
            if (auto* t = root->gameObject()->GetComponent<SceneTrigger>();
                t && t->triggerId_ == id && t->isUsing)
                made = t;
        return made;
    }
    // A tank 20 units away with a body box straight under its object, moved as a kinematic body like a
    // tank's chassis.
    TankAvatar* bodied(std::int64_t id, std::int64_t controlBy = 0) {
        TankAvatar* t = tank(id, 1, controlBy);
        auto* body = world->createObject("Body");
        body->transform()->SetParent(t->transform(), false);
        body->AddComponent<engine::BoxCollider>()->setSize({2, 1, 4});
        auto* rigid = body->AddComponent<engine::Rigidbody>();
        // A kinematic body without gravity stays where the test puts it, yet still produces
        // contacts when its box is moved into the pick-up.
        rigid->useGravity = false;
        rigid->setIsKinematic(true);
        t->transform()->setPosition({20, 0, 0});
        return t;
    }
    static void driveIn(TankAvatar* t) { t->transform()->setPosition({0, 0, 0}); }
    std::size_t requests() const { return peer.sentCount(protocol::Commands::MSG_ROOM_TRIGGER); }

    TankBattleEntities entities;
    MiniMap* minimap = nullptr;
    // The minimap's pick-up markers by id, and which of them still show.
    std::vector<std::int64_t> marked(bool showingOnly = false) const {
        std::vector<std::int64_t> ids;
        // Collects the ids in the order the points were added. With showingOnly, a point without a
        // transform or with an inactive object is left out.
        for (const MiniPoint& p : minimap->miniPoints)
            if (!showingOnly || (p.pointTrans && p.pointTrans->gameObject()->activeSelf()))
                ids.push_back(p.uId);
        return ids;
    }
    std::vector<std::string> hidden;

private:
    std::string savedAssets_;
};

TEST_F(SceneTriggerTest, MinimapPickUpsGetLocalMarkerIdsCountingDownAndOthersNone) {
    SceneTrigger* a = pickup("t1", "4003", true);
    SceneTrigger* b = pickup("t2", "4001", true);
    SceneTrigger* plain = pickup("t3", "4001", false);
    ASSERT_TRUE(a && b && plain);
    EXPECT_EQ(a->curTriggerId, -90000);
    EXPECT_EQ(b->curTriggerId, -90001);
    // A pick-up without a marker keeps id 0 and uses up no number, which is why the next id at the
    // end of the test is -90002 and not -90003.
    EXPECT_EQ(plain->curTriggerId, 0);
    EXPECT_EQ(marked(), (std::vector<std::int64_t>{-90000, -90001}));
    plain->impHide();
    a->impHide();
    // Hiding twice must be harmless: the second call may not touch the marker of b, the one still
    // showing.
    a->impHide();
    EXPECT_EQ(marked(true), (std::vector<std::int64_t>{-90001})) << "only a marked pick-up";
    EXPECT_EQ(SceneTrigger::getNewTriggerId(), -90002);
}

TEST_F(SceneTriggerTest, OnlyALiveTankThisClientDrivesMayTakeItAndNeverASecondTemporaryWeapon) {
    SceneTrigger* p = pickup("t1", "2501");
    ASSERT_TRUE(p);
    // Four kinds of driver: the player's own tank, one this client controls (controlBy is kMe),
    // one with no controller given, and one controlled by player 77. Only the first two may take
    // the pick-up.
    TankAvatar* own = bodied(kMe);
    TankAvatar* driven = bodied(3003, kMe);
    TankAvatar* remote = bodied(4004, 0);
    TankAvatar* othersAI = bodied(5005, 77);
    EXPECT_TRUE(p->isValidTrigger(own));
    EXPECT_TRUE(p->isValidTrigger(driven));
    EXPECT_FALSE(p->isValidTrigger(remote));
    EXPECT_FALSE(p->isValidTrigger(othersAI));
    EXPECT_FALSE(p->isValidTrigger(nullptr));

    struct Case {
        const char* carried;
        const char* item;
        bool valid;
    };
    // The refusal needs both sides to be temporary weapons: carrying 2600 blocks 2501, but 2600
    // with item 1001 or carried 2001 with item 2501 is accepted. An empty item or empty carried
    // weapon does not block either.
    for (const Case& c : {Case{"2600", "2501", false}, Case{"2600", "1001", true}, Case{"2600", "", true},
                          Case{"2001", "2501", true}, Case{"", "2501", true}}) {
        own->fireHandle->m_fireData.equipno = c.carried;
        p->_itemno = c.item;
        EXPECT_EQ(p->isValidTrigger(own), c.valid) << c.carried << " takes " << c.item;
    }
    own->isDead = true;
    EXPECT_FALSE(p->isValidTrigger(own));
}

TEST_F(SceneTriggerTest, ATankStayingInsideTakesItOnceItMayWithOneRequestAndItHidesForGood) {
    SceneTrigger* p = pickup("t1", "2501");
    TankAvatar* own = bodied(kMe);
    // The tank starts with a temporary weapon so that its first contact is refused.
    own->fireHandle->m_fireData.equipno = "2600";
    run(0.6);  // the show animation
    driveIn(own);
    run(0.1);
    EXPECT_EQ(requests(), 0u) << "a second temporary weapon";
    EXPECT_FALSE(p->isHide_);

    // The tank does not move between the two runs, so the request that follows shows that staying
    // inside is checked again, not just the moment of entering.
    own->fireHandle->m_fireData.equipno = "2001";
    run(0.1);
    ASSERT_EQ(requests(), 1u);
    const auto request = peer.last<protocol::RoomTriggerRequest>(protocol::Commands::MSG_ROOM_TRIGGER);
    EXPECT_EQ(request->guid(), kMe);
    EXPECT_EQ(request->id(), "t1");
    EXPECT_TRUE(p->isHide_);
    EXPECT_EQ(hidden, (std::vector<std::string>{"t1"}));

    run(0.6);
    // The tank is still on the spot during the hide animation, and the count of one shows that no
    // second request goes out meanwhile.
    EXPECT_EQ(requests(), 1u);
    EXPECT_FALSE(p->gameObject()->activeSelf()) << "back in the pool after the hide animation";
}

TEST_F(SceneTriggerTest, ARemoteTankChangesNothingUntilTheRoomRemovesThePickUp) {
    SceneTrigger* p = pickup("t1", "4003");
    TankAvatar* remote = bodied(4004, 0);
    driveIn(remote);
    run(0.2);
    EXPECT_EQ(requests(), 0u);
    EXPECT_FALSE(p->isHide_);

    // The removal event carries an id, and a pick-up must ignore ids other than its own.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_TRIGGER_REMOVE), std::string("t2"), false);
    EXPECT_FALSE(p->isHide_) << "another pick-up's removal";
    protocol::RoomTriggerOverBroadcast over;
    over.id().push_back("t1");
    over.set_guid(4004);
    auto added = std::make_shared<protocol::RoomTrigger>();
    added->set_id(std::string("t1"));
    added->set_itemno(std::string("4003"));
    // The pick-up is entered in the room's table before the message arrives, so the removal refers
    // to an entry the room knows.
    room().triggers.set("t1", added);
    inject(kRoom, protocol::Commands::MSG_ROOM_TRIGGER_OVER, over);
    EXPECT_TRUE(p->isHide_);
    // The pick-up hides on the room's word alone; this client still sends nothing for a tank it
    // does not drive.
    EXPECT_EQ(requests(), 0u);
}

TEST_F(SceneTriggerTest, AnUnknownItemIsShownAndTheBattlesEndReturnsEveryPickUpAtOnce) {
    SceneTrigger* unknown = pickup("t8", "987654");
    // The empty bundle name covers a pick-up that has neither a listed item nor a model of its
    // own.
    SceneTrigger* unlisted = pickup("t9", "4050", false, "");  // a consumable the item table lacks
    ASSERT_TRUE(unknown && unlisted);
    for (SceneTrigger* p : {unknown, unlisted}) {
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_EQ(p->aniamtor->currentState(), "Show");
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_OVER), std::int64_t{0}, false);
    // Checked without running any time, so the return to the pool at the battle's end cannot be
    // waiting for the hide animation.
    EXPECT_FALSE(unknown->gameObject()->activeSelf());
    EXPECT_FALSE(unlisted->isUsing);
}

}  // namespace
}  // namespace game

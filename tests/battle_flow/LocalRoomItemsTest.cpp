/*
 * Uses items in a local room and checks both the messages the room injects and the tank it leaves
 * behind. The room tests call start() and roomIn() first, since the members' tanks come with the
 * room-in, and then call the room's item methods or send requests. The fixture's `got` is cleared
 * before a step whose messages are compared. The end of a buff is noticed in onUpdate, which these
 * tests must call themselves after moving the clock with run().
 */
#include "LocalRoomFixture.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"

namespace game {
namespace {

TEST_F(LocalRoomTest, ABuffRaisesTheStatUntilItEndsOnTheRoomClock) {
    auto room = start("teamfour");
    roomIn();
    room->getRoomTank(kMe)->set_attack(100);
    got.clear();
    // Per mille 200 of an attack of 100 is 20, hence the 120 expected below.
    room->offlineUseItem("4050", kMe);  // ADD_HARM, per mille 200, 5 s
    EXPECT_EQ(cmds(), (std::vector<C>{C::MSG_ROOM_ADD_BUFF, C::MSG_ROOM_MOVE_BROADCAST}));
    const auto added = last<protocol::RoomAddBuffBroadcast>(C::MSG_ROOM_ADD_BUFF);
    EXPECT_EQ(added->endtime() - LocalRoomBase::now(), 5000);
    EXPECT_EQ(added->cdtime() - LocalRoomBase::now(), 30000) << "the item's cd of 30 s";
    EXPECT_FLOAT_EQ(last<protocol::RoomMoveBroadcast>(C::MSG_ROOM_MOVE_BROADCAST)->tanks()[0]->attack(), 120);
    EXPECT_FLOAT_EQ(room->getRoomTank(kMe)->attack(), 120);

    // Again before it ends: a later end, no second raise.
    run(1);
    // The second use comes 1 s in, so the end moves from 5 s to 6 s after the first use. A second
    // raise would have left the attack above 120.
    room->offlineUseItem("4050", kMe);
    EXPECT_FLOAT_EQ(room->getRoomTank(kMe)->attack(), 120);
    EXPECT_EQ(last<protocol::RoomAddBuffBroadcast>(C::MSG_ROOM_ADD_BUFF)->endtime() - added->endtime(), 1000);

    got.clear();
    // With the 1 s above this stands at 5.9 s, just short of the end at 6 s; the next 0.2 s
    // crosses it.
    run(4.9);
    EXPECT_TRUE(room->onUpdate());
    EXPECT_TRUE(got.empty());  // still running: nothing injected
    run(0.2);
    room->onUpdate();
    EXPECT_EQ(cmds(), (std::vector<C>{C::MSG_ROOM_MOVE_BROADCAST, C::MSG_ROOM_DEL_BUFF}));
    const auto restored = last<protocol::RoomMoveBroadcast>(C::MSG_ROOM_MOVE_BROADCAST)->tanks()[0];
    EXPECT_EQ(restored->id(), kMe);
    EXPECT_FLOAT_EQ(restored->attack(), 100);
    EXPECT_EQ(last<protocol::RoomDelBuffBroadcast>(C::MSG_ROOM_DEL_BUFF)->delBuffs()[0]->buffid(), "harm200");
    EXPECT_FLOAT_EQ(room->getRoomTank(kMe)->attack(), 100);
    room->onFini();
}

TEST_F(LocalRoomTest, AHealthBuffIsCappedAndNotTakenBack) {
    auto room = start("teamfour");
    roomIn();
    auto tank = room->getRoomTank(kMe);
    tank->set_healthpoint(1000);
    tank->set_curHealthpoint(900);
    // 900 + 300 would be 1200, so the tank's healthpoint of 1000 cuts the gain to 100.
    room->offlineUseItem("4001", kMe);  // ADD_HP, "N", 300
    EXPECT_EQ(tank->curHealthpoint(), 1000);
    run(1);
    got.clear();
    room->onUpdate();  // a buff of no duration has ended by the next frame: only its end is told
    EXPECT_EQ(tank->curHealthpoint(), 1000);
    EXPECT_EQ(count(C::MSG_ROOM_DEL_BUFF), 1u);
    room->onFini();
}

TEST_F(LocalRoomTest, ATemporaryTurretRunsDryAndTheOwnTurretComesBack) {
    auto room = start("teamfour");
    roomIn();
    const std::string own = room->getRoomTank(kMe)->turretEquipno();
    room->offlineUseTmpEquip("2601", kMe);
    auto tank = room->getRoomTank(kMe);
    EXPECT_EQ(tank->turretEquipno(), "2601");
    EXPECT_EQ(tank->bullet(), 3);  // the magazine of turret 2601
    got.clear();
    fire(kMe, "a");
    fire(kMe, "b");
    EXPECT_TRUE(got.empty());
    // The third shot empties the magazine of 3, and that shot itself brings the change of turret.
    fire(kMe, "c");
    EXPECT_EQ(cmds(), std::vector<C>{C::MSG_ROOM_EQUIP});
    EXPECT_EQ(last<protocol::RoomEquipBroadcast>(C::MSG_ROOM_EQUIP)->tank()->turretEquipno(), own);
    // A second temporary turret still returns to the tank's own one.
    room->offlineUseTmpEquip("2600", kMe);
    room->offlineUseTmpEquip("2601", kMe);
    // The backup must still name the tank's own turret; storing the turret worn at the second swap
    // would return the tank to 2600.
    EXPECT_EQ(room->replaceEquipBackUp.at(kMe).itemno, own);
    room->onFini();
}

TEST_F(LocalRoomTest, FightItemsReplaceThePlayersItemsUntilTheyAreRestoredOnce) {
    auto mine = std::make_shared<protocol::Item>();
    mine->set_id("i4001");
    mine->set_itemno("4001");
    mine->set_total(7);
    // The player's own stack, 7 of item 4001, is what has to be back after the battle.
    items().gameLogin({mine}, std::nullopt);
    OfflinePackage::focusSceneId = "scene_training";
    auto room = start("training");
    ASSERT_EQ(items().itmGetItems().size(), 2u);
    EXPECT_EQ(items().itmGetItems()[0]->itemno(), "4013");
    EXPECT_EQ(items().itmGetItems()[0]->id(), "itemid_4013");

    // Using an item the player holds answers with the item; an unknown one gets nothing.
    roomIn();
    auto use = std::make_shared<protocol::RoomUseItemRequest>();
    use->set_itemid(std::string("unknown"));
    got.clear();
    send(C::MSG_ROOM_USE_ITEM, use);
    EXPECT_TRUE(got.empty());
    use->set_itemid(std::string("itemid_4013"));
    send(C::MSG_ROOM_USE_ITEM, use);
    EXPECT_EQ(cmds(), (std::vector<C>{C::MSG_ROOM_USE_ITEM, C::MSG_ROOM_EQUIP}));
    EXPECT_EQ(room->getRoomTank(kMe)->turretEquipno(), "2601");

    // Both calls belong to the end of a battle. The player's stack of 7 must come back once,
    // neither lost nor doubled by the second call.
    room->onResult();
    room->onFini();
    ASSERT_EQ(items().itmGetItems().size(), 1u);
    EXPECT_EQ(items().itmGetItems()[0]->total(), 7);
}

TEST_F(LocalRoomTest, FightItemTextsParseOrAreRefused) {
    EXPECT_TRUE(LocalRoomBase::offlineItemInit("").empty());
    EXPECT_TRUE(LocalRoomBase::offlineItemInit("items_").empty());
    // The list follows the underscore. The item number is the shopno without its leading s, so
    // s4001 gives 4001, and the items belong to the logged-in player.
    const auto two = LocalRoomBase::offlineItemInit(
        "items_[{\"isWeapon\":1,\"shopno\":\"s4013\",\"idx\":1},{\"shopno\":\"s4001\"}]");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1]->itemno(), "4001");
    EXPECT_EQ(two[1]->guid(), kMe);
    // In turn: no underscore, JSON that breaks off, an object where a list is needed, and an entry
    // without a shopno.
    for (const char* bad :
         {"noseparator", "items_[{\"shopno\":", "items_{\"shopno\":\"s4001\"}", "items_[{\"idx\":1}]"})
        EXPECT_THROW(LocalRoomBase::offlineItemInit(bad), LocalRoomRefused) << bad;
}

}  // namespace
}  // namespace game

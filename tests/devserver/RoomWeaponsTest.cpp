/*
 * Plays a two-player battle against the in-process server and checks when a super weapon may be
 * used. The tests put weapon rows straight into the server's player state, send use requests over
 * the room link, and judge the outcome by the replies and by the count left in the same rows. The
 * cool-down is tested by moving `now` forward, not by waiting.
 */
#include "RoomFixture.h"
#include "protocol/account_items/item.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_tank.h"

namespace devserver {
namespace {

using namespace game::protocol;

class RoomWeaponsTest : public RoomServerTest {
protected:
    // Set in the constructor because `ServerFixture::SetUp` copies `roomSeconds` into the server's
    // options; a later change would not reach the rooms.
    RoomWeaponsTest() { roomSeconds = 180; }  // outlasts the 60 s cool-down of a super weapon
    void SetUp() override {
        RoomServerTest::SetUp();
        start();
    }
    // Gives the player `count` of the super weapon 2600 (a turret row) to take into battle.
    std::shared_ptr<Item> giveWeapon(const LoopbackPlayer& p, std::int32_t count) {
        auto weapon = std::make_shared<Item>();
        weapon->set_id(std::to_string(p.id) + "-2600");
        weapon->set_itemno("2600");
        weapon->set_total(count);
        stack->states().get(p.id)->item().push_back(weapon);
        return weapon;
    }
    void useWeapon(LoopbackPlayer& p, const std::string& equipno) {
        RoomUseWeaponRequest request;
        request.set_equipno(equipno);
        p.send(L::Room, C::MSG_ROOM_USE_WEAPON, request);
    }
    // Awaits the code first, then checks that neither player got a use or equip message from the
    // refused request.
    void expectRefused(LoopbackPlayer& p, const std::string& what) {
        const auto refusal = await<RoomExceptionResponse>(p, C::MSG_ROOM_EXCEPTION);
        ASSERT_TRUE(refusal) << what;
        EXPECT_EQ(refusal->code(), RoomServer::kItemRefused) << what;
        for (LoopbackPlayer* q : {&a, &b})
            expectNone(*q, L::Room, {C::MSG_ROOM_USE_WEAPON, C::MSG_ROOM_EQUIP});
    }
};

TEST_F(RoomWeaponsTest, AWeaponOfTheSenderIsCarriedByItsTankAndWaitsForItsCoolDown) {
    const auto weapon = giveWeapon(a, 2);
    useWeapon(a, "2600");
    ASSERT_TRUE(await<RoomUseWeaponResponse>(a, C::MSG_ROOM_USE_WEAPON));
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto equip = await<RoomEquipBroadcast>(*p, C::MSG_ROOM_EQUIP);
        ASSERT_TRUE(equip && equip->tank());
        EXPECT_EQ(equip->tank()->id(), a.id);
        EXPECT_EQ(equip->tank()->turretEquipno(), "2600");
    }
    EXPECT_EQ(weapon->total(), 1);

    // 1 ms short of 60 s after the first use. One weapon is left, so an empty stock cannot be the
    // cause of the refusal.
    now += 59'999;
    useWeapon(a, "2600");
    expectRefused(a, "a second use inside the cool-down");
    EXPECT_EQ(weapon->total(), 1);
}

TEST_F(RoomWeaponsTest, AWeaponUseTheSenderMayNotMakeGetsTheCodeAndUsesNothing) {
    const auto others = giveWeapon(b, 1);
    useWeapon(a, "2600");
    expectRefused(a, "another player's weapon");
    useWeapon(a, "9999");
    expectRefused(a, "an unknown number");
    useWeapon(a, "4001");
    expectRefused(a, "a battle item, not a weapon");
    const auto own = giveWeapon(a, 0);
    useWeapon(a, "2600");
    expectRefused(a, "a count of 0");
    // Refills the same row, so that the destroyed tank is the only cause left for the next
    // refusal.
    own->set_total(1);
    ASSERT_TRUE(kill(b, a));
    useWeapon(a, "2600");
    expectRefused(a, "a destroyed tank");
    EXPECT_EQ(own->total(), 1);
    EXPECT_EQ(others->total(), 1);
}

}  // namespace
}  // namespace devserver

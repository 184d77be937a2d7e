/*
 * Checks pick-ups in two ways: through the server, where drops, takes and buffs arrive as
 * messages, and on a BattleRoom alone, where the test passes in the times and places the tank by
 * hand. The direct tests can follow many drops and volleys without moves or connections. There a
 * tank has to be seated before it can take or fire, and a refused take is told by its `why` text.
 */
#include "BattleRoom.h"
#include "RoomFixture.h"
#include "protocol/room/room_items_buffs.h"

namespace devserver {
namespace {

using namespace game::protocol;

class RoomPickupsTest : public RoomServerTest {
protected:
    // The guid names the tank that is to take it, apart from the sender, so a test can also ask
    // for a tank that p does not drive.
    void take(LoopbackPlayer& p, const std::string& id, std::int64_t guid) {
        RoomTriggerRequest request;
        request.set_id(id);
        request.set_guid(guid);
        p.send(L::Room, C::MSG_ROOM_TRIGGER, request);
    }
    // Null when no broadcast came or it held no trigger.
    std::shared_ptr<RoomTrigger> dropped(LoopbackPlayer& p) {
        const auto news = await<RoomTriggerNewBroadcast>(p, C::MSG_ROOM_TRIGGER_NEW);
        return news ? news->trigger() : nullptr;
    }
};

TEST_F(RoomPickupsTest, TheFirstPickupDropsAtTheStartAndTheFirstTankInReachTakesItWithItsBuffForItsTime) {
    // start() is not used here because it clears the inboxes, and the drop announced at the real
    // start would be lost.
    ASSERT_TRUE(enter(a));
    ASSERT_TRUE(enter(b));
    now += 3000;
    // The real start drops the first halfway between the sides.
    std::shared_ptr<RoomTrigger> first;
    for (LoopbackPlayer* p : {&a, &b}) {
        first = dropped(*p);
        ASSERT_TRUE(first && first->position());
        EXPECT_EQ(first->id(), "pickup1");
        EXPECT_EQ(first->itemno(), "4003");
        EXPECT_EQ(first->type(), 0);
        EXPECT_EQ(first->position()->x(), 0);
        EXPECT_EQ(first->position()->z(), 0);
    }
    take(a, "pickup1", a.id);  // from the spawn point, 6 units away
    take(a, "pickup1", b.id);  // for a tank a does not drive
    take(a, "pickup9", a.id);  // nothing lies there
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION));
    // Refusals go to the sender alone, and a refused take leaves the pick-up lying for everyone.
    expectNone(b, L::Room, {C::MSG_ROOM_TRIGGER_OVER, C::MSG_ROOM_EXCEPTION});

    // Past the clients' hold it drives there in two moves 2 s apart, each within what the move check
    // allows over 2 s (3.73 units).
    now += BattleRoom::kStartHoldMs;
    // From the spawn point at (-6, -1) this is 3 units.
    move(a, -3, -1);
    ASSERT_TRUE(await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST));
    // Both moves together are 5.2 units, too many for one window, so the first has to be two
    // seconds old before the second is sent.
    now += 2000;
    // The distance to (0, 0) is the root of 0.64 + 1, about 1.28.
    move(a, -0.8f, -1);  // within 1.6 units
    ASSERT_TRUE(await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST));
    take(a, "pickup1", a.id);
    const auto answer = await<RoomTriggerResponse>(a, C::MSG_ROOM_TRIGGER);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->itemno(), "4003");
    EXPECT_EQ(answer->num(), 1);
    const std::int64_t takenAt = now;
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto over = await<RoomTriggerOverBroadcast>(*p, C::MSG_ROOM_TRIGGER_OVER);
        ASSERT_TRUE(over);
        EXPECT_EQ(over->id(), std::vector<std::string>{"pickup1"});
        EXPECT_EQ(over->guid(), a.id);
        EXPECT_EQ(over->num(), 1);
        EXPECT_EQ(over->itemno(), "4003");
        const auto buff = await<RoomAddBuffBroadcast>(*p, C::MSG_ROOM_ADD_BUFF);
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->tankid(), a.id);
        EXPECT_EQ(buff->buffid(), "202");
        EXPECT_EQ(buff->endtime(), takenAt + 5000);
        EXPECT_EQ(buff->itemno(), "4003");
    }
    take(b, "pickup1", b.id);  // taken already
    EXPECT_TRUE(await<RoomExceptionResponse>(b, C::MSG_ROOM_EXCEPTION));
    // The room's own record must agree with the broadcasts: no pick-up lies there and a's tank
    // alone has a buff.
    const auto room = info(b);
    ASSERT_TRUE(room && room->room());
    EXPECT_TRUE(room->room()->trigger().empty());
    for (const auto& tank : room->room()->tank())
        EXPECT_EQ(tank->buffs().size(), tank->id() == a.id ? 1u : 0u);

    // The buff runs 5000 ms from the take, so it is still there at 4999 and ends with the next
    // millisecond.
    now = takenAt + 4999;
    expectNone(a, L::Room, {C::MSG_ROOM_DEL_BUFF});
    now += 1;
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto ended = await<RoomDelBuffBroadcast>(*p, C::MSG_ROOM_DEL_BUFF);
        ASSERT_TRUE(ended && ended->delBuffs().size() == 1);
        EXPECT_EQ(ended->delBuffs()[0]->targetid(), a.id);
        EXPECT_EQ(ended->delBuffs()[0]->buffid(), "202");
    }
    EXPECT_TRUE(info(a)->room()->tank()[0]->buffs().empty());
}

// One every 20 s while fewer than two lie, at the scene's points in turn, items 4003, 4001, 2600 in turn.
TEST(RoomPickupDrops, APickupDropsEveryTwentySecondsWhileFewerThanTwoLie) {
    // The room is built from entries of `rules`, so `rules` is declared first and outlives it.
    const BattleRules rules(DEVSERVER_GAME_DATA);
    BattleRoom room("r", *rules.room("teamfight"), *rules.scene("scene_desert"), rules);
    // Gives "id item x,z" with the coordinates cut to whole numbers, or "-" for no drop. A call
    // puts down the pick-up that is due, so the order and times of the calls are part of the test.
    const auto drop = [&](std::int64_t at) {
        const auto drops = room.dropPickups(at);
        if (drops.empty()) return std::string("-");
        const RoomVector3f& p = *drops[0]->position();
        return drops[0]->id() + " " + drops[0]->itemno() + " " + std::to_string(static_cast<int>(p.x())) +
               "," + std::to_string(static_cast<int>(p.z()));
    };
    EXPECT_EQ(drop(3000), "pickup1 4003 0,0");  // the real start: halfway between the sides
    EXPECT_EQ(drop(22'999), "-");
    EXPECT_EQ(drop(23'000), "pickup2 4001 -3,0");
    // The turn at 43,000 passes without a drop. It is not made up when a place frees at 50,000:
    // the next drop waits for 63,000, on the same 20 s steps from 3000, and still has the third
    // item and the third point.
    EXPECT_EQ(drop(43'000), "-");  // two lie
    auto user = std::make_shared<RoomUser>();
    user->set_id(5);
    const TankBuild build{"1001", "2001", "", 1, 1, 0};
    room.seat(5, 1, user, build, rules.tank(build));
    // Placed right on pickup2's point, since no moves are sent here.
    room.member(5)->x = -3, room.member(5)->z = 0;
    RoomTriggerRequest take;
    take.set_id("pickup2");
    take.set_guid(5);
    ASSERT_TRUE(room.take(*room.member(5), take, 50'000).why.empty());
    EXPECT_EQ(drop(62'999), "-");
    EXPECT_EQ(drop(63'000), "pickup3 2600 3,0");
}

// The room's rules alone, with the tank placed by hand: the third pick-up is temporary weapon 2600.
TEST(RoomTemporaryWeapon, ItReplacesTheTurretForItsCountedShotsAndATankCarryingOneTakesNoOther) {
    const BattleRules rules(DEVSERVER_GAME_DATA);
    BattleRoom room("r", *rules.room("teamfight"), *rules.scene("scene_desert"), rules);
    const TankBuild build{"1001", "2001", "", 1, 1, 0};
    auto user = std::make_shared<RoomUser>();
    user->set_id(5);
    room.seat(5, 1, user, build, rules.tank(build));
    // The hour leaves room for all that follows: the 33 volleys below, 10 s apart, reach 330,000
    // ms.
    room.begin(0, 3'600'000);  // past the countdown
    BattleRoom::Member& tank = *room.member(5);
    std::int64_t now = 0;
    // Drops and takes every pick-up standing on it; the item of each take.
    const auto takeNext = [&] {
        const auto drops = room.dropPickups(now);
        // One drop period on, so the next call finds a new pick-up due.
        now += 20'000;
        if (drops.empty()) return std::string("nothing dropped");
        const RoomVector3f& at = *drops[0]->position();
        // Standing on the pick-up rules out distance as a reason for a refusal.
        tank.x = at.x(), tank.y = at.y(), tank.z = at.z();
        RoomTriggerRequest request;
        request.set_id(drops[0]->id());
        request.set_guid(5);
        const auto taken = room.take(tank, request, now);
        return taken.why.empty() ? taken.itemno : "refused " + taken.why;
    };
    EXPECT_EQ(takeNext(), "4003");
    EXPECT_EQ(takeNext(), "4001");
    EXPECT_EQ(takeNext(), "2600");
    EXPECT_EQ(tank.tank->turretEquipno(), "2600");
    EXPECT_EQ(tank.tank->bullet(), 30);  // its "initbullet"
    EXPECT_EQ(takeNext(), "4003");
    EXPECT_EQ(takeNext(), "4001");
    // The three items come round again, so the sixth drop is 2600 once more, while the first one
    // is still mounted with its shots unused.
    EXPECT_EQ(takeNext(), "refused of a second temporary weapon");

    std::int64_t firedAt = 0;
    const auto volley = [&](const std::string& shot) {
        RoomFireRequest fire;
        auto bullet = std::make_shared<RoomBullet>();
        bullet->set_id(shot);
        fire.bullets().push_back(bullet);
        fire.set_fireid(5);
        return room.fire(tank, fire, firedAt += 10'000);  // each after the weapon's fire interval
    };
    EXPECT_EQ(volley("5_1_2001").kind, BattleRoom::FireOutcome::Refused);  // the worn turret is away
    // The refused volley used none of the 30 shots: ids 2 to 30 are 29 kept volleys, and id 31 is
    // the thirtieth.
    for (int shot = 2; shot <= 30; ++shot) {
        const auto fired = volley("5_" + std::to_string(shot) + "_2600");
        ASSERT_EQ(fired.kind, BattleRoom::FireOutcome::Kept) << shot;
        ASSERT_FALSE(fired.equip) << shot;
    }
    const auto last = volley("5_31_2600");
    ASSERT_EQ(last.kind, BattleRoom::FireOutcome::Kept);
    // The last shot's outcome carries the tank's new record with the worn turret back; the earlier
    // ones carried none.
    ASSERT_TRUE(last.equip);
    EXPECT_EQ(last.equip->turretEquipno(), "2001");
    EXPECT_EQ(last.equip->bullet(), 30);
    EXPECT_TRUE(last.equip->movePoint().empty());
    // The change takes effect at once: the temporary weapon's volley is refused and the worn
    // turret's is kept.
    EXPECT_EQ(volley("5_32_2600").kind, BattleRoom::FireOutcome::Refused);
    EXPECT_EQ(volley("5_33_2001").kind, BattleRoom::FireOutcome::Kept);
}

}  // namespace
}  // namespace devserver

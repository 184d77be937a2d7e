/*
 * Plays two connected clients, a and b, against the in-process room server and checks which fire,
 * hit, move and charge messages it accepts. The fixture's helpers build the requests. Each test
 * then waits for the broadcast or refusal that a message should cause, or checks that none
 * arrives. Time is the shared value now, which tests advance by hand, so fire intervals and move
 * distances are exact. Messages from one player must be seen to take effect before the other
 * player's dependent message is sent, which is why many steps wait for a broadcast first.
 */
#include "RoomFixture.h"
#include "protocol/room/room_items_buffs.h"

namespace devserver {
namespace {

using namespace game::protocol;

// The room of a and b, where a may also drive computer tank 77 of its own side.
class RoomChecksTest : public RoomServerTest {
protected:
    static constexpr std::int64_t kComputer = 77;

    // Fills in player ids that are known only at run time: with a.id 5, "{a}_1_2001" becomes
    // "5_1_2001". The 3 is the length of a placeholder. Each search restarts from the beginning
    // and still ends, because a decimal number never contains a brace. A pattern without
    // placeholders, such as "77_1_2001", comes back unchanged.
    std::string id(const std::string& pattern) const {
        std::string out = pattern;
        for (const auto& [name, value] : {std::pair{"{a}", a.id}, std::pair{"{b}", b.id}})
            for (auto at = out.find(name); at != std::string::npos; at = out.find(name))
                out.replace(at, 3, std::to_string(value));
        return out;
    }
    // Seats the tank directly in the server's room object instead of through messages. The room
    // must already exist, since the result of room(roomId) is dereferenced, so call this after
    // start(). Setting controlby to a.id is what ties the tank to a.
    void seatComputerTank() {
        auto user = std::make_shared<RoomUser>();
        user->set_id(kComputer);
        user->set_name("computer");
        user->set_controlby(a.id);
        const TankBuild build{"1001", "2001", "", 1, 1, 0};
        stack->rooms().room(roomId)->seat(kComputer, 1, user, build, stack->rules().tank(build));
    }
    // Sends one fire request holding a bullet per entry of ids. An empty list still sends a
    // request, with no bullets in it.
    void volley(LoopbackPlayer& p, std::int64_t fireid, const std::vector<std::string>& ids,
                const std::string& equipno = "") {
        RoomFireRequest request;
        for (const std::string& shot : ids) {
            auto bullet = std::make_shared<RoomBullet>();
            bullet->set_id(id(shot));
            // With no equipno given the field stays unset, so the weapon is then named by the
            // bullet id alone.
            if (!equipno.empty()) bullet->set_equipno(equipno);
            request.bullets().push_back(bullet);
        }
        request.set_fireid(fireid);
        p.send(L::Room, C::MSG_ROOM_FIRE, request);
    }
    // Reports a hit for one shot. A building's report goes out as its own message type and carries
    // no hit time, weapon or harm index. A target of 0 stands for no target, which closes the shot
    // as a miss.
    void report(LoopbackPlayer& p, const std::string& shot, std::vector<std::int64_t> targets,
                std::int64_t hitid, bool building = false) {
        if (building) {
            RoomBuildingHitRequest request;
            request.set_bulletid(id(shot));
            request.targetid() = std::move(targets);
            request.set_hitid(hitid);
            p.send(L::Room, C::MSG_ROOM_BUILDING_HIT, request);
            return;
        }
        RoomHitRequest request;
        request.set_bulletid(id(shot));
        request.targetid() = std::move(targets);
        request.set_hittime(now);
        request.set_hitid(hitid);
        request.set_equipno("2001");
        request.set_harmindex(0);
        p.send(L::Room, C::MSG_ROOM_HIT, request);
    }
    // The refusal names the sender's own tank, even when the message was about another tank the
    // sender drives. A failed ASSERT here leaves only this helper, and the calling test carries
    // on.
    void expectRefused(LoopbackPlayer& p, const std::string& what) {
        const auto refused = await<RoomExceptionResponse>(p, C::MSG_ROOM_EXCEPTION);
        ASSERT_TRUE(refused && refused->tank()) << what;
        EXPECT_EQ(refused->code(), RoomServer::kRefused) << what;
        EXPECT_EQ(refused->tank()->id(), p.id) << what;
    }
    // Reads health through a's room info, so it checks what a client is told. It returns -1 for a
    // tank that is not listed, which cannot be confused with a wreck at 0.
    std::int32_t health(std::int64_t tank) {
        const auto room = info(a);
        for (const auto& t : room->room()->tank())
            if (t->id() == tank) return t->curHealthpoint();
        return -1;
    }
};

TEST_F(RoomChecksTest, AVolleyMustBeTheDrivenTanksOwnWithinItsTurretsRulesOrItGoesNowhere) {
    start();
    // A bullet id has three parts: shooter, counter and weapon. Each row breaks one rule and
    // leaves the rest valid, so a refusal points to that rule.
    const struct {
        std::int64_t fireid;
        std::vector<std::string> ids;
        std::string equipno;
        const char* what;
    } refused[] = {
        {a.id, {"{a}_1_2001", "{a}_2_2001"}, "", "more bullets than the turret's oncebullet"},
        {a.id, {"{b}_1_2001"}, "", "another shooter's id"},
        {a.id, {"{a}_1"}, "", "two parts"},
        {a.id, {"{a}_x_2001"}, "", "a counter that is no number"},
        {a.id, {"{a}_1_2002"}, "", "another weapon in the id"},
        {a.id, {"{a}_1_2001"}, "2002", "another weapon in the record"},
        {b.id, {"{b}_1_2001"}, "", "a tank a does not drive"},
    };
    for (const auto& c : refused) {
        volley(a, c.fireid, c.ids, c.equipno);
        expectRefused(a, c.what);
    }
    volley(a, a.id, {});  // a weapon without a lock search: no answer at all
    expectNone(a, L::Room, {C::MSG_ROOM_EXCEPTION, C::MSG_ROOM_FIRE});
    expectNone(b, L::Room, {C::MSG_ROOM_FIRE});

    // No time is added after the refused volleys, so this one passing also shows that a refused
    // volley does not start the fire interval. The minus sign belongs to the counter and must
    // survive parsing.
    volley(a, a.id, {"{a}_-2147483648_2001"}, "2001");  // the shot counter wraps
    const auto fired = await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE);
    ASSERT_TRUE(fired && fired->bullets().size() == 1);
    EXPECT_EQ(fired->bullets()[0]->id(), id("{a}_-2147483648_2001"));
}

TEST_F(RoomChecksTest, HitsCountOnlyFromTheShootersDriverWithItsHitidAndClosingReportsChangeNothing) {
    start();
    volley(a, a.id, {"{a}_1_2001"});
    ASSERT_TRUE(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE));
    // For a player's own tank the accepted hitid is 0, not the tank's id. The volley above has
    // already been seen by b, so these reports concern a shot the server knows.
    const struct {
        LoopbackPlayer* sender;
        std::string shot;
        std::int64_t hitid;
        bool building;
        const char* what;
    } refused[] = {
        {&a, "{a}_1_2001", a.id, false, "the own tank's report with its id for hitid"},
        {&b, "{a}_1_2001", a.id, false, "a report for a shooter b does not drive"},
        {&b, "{a}_1_2001", 0, false, "another's shot as b's own"},
        {&a, "{a}_1_2001", 0, true, "a tank's shot as a building's"},
        {&a, "-3_1_2001", -3, true, "a building nobody here drives"},
    };
    for (const auto& c : refused) {
        report(*c.sender, c.shot, {b.id}, c.hitid, c.building);
        expectRefused(*c.sender, c.what);
    }
    report(a, "{a}_1_2001", {0}, 0);  // the closing report of a miss
    expectNone(a, L::Room, {C::MSG_ROOM_EXCEPTION, C::MSG_ROOM_HIT});
    EXPECT_EQ(health(b.id), 1500);

    // The same shot still counts after the refused reports and the closing one, so none of them
    // used it up. It takes 120 health, from 1500 to 1380, and the repeat below takes nothing more.
    report(a, "{a}_1_2001", {b.id}, 0);
    ASSERT_TRUE(await<RoomHitBroadcast>(b, C::MSG_ROOM_HIT));
    report(a, "{a}_1_2001", {b.id}, 0);
    expectRefused(a, "a repeat");
    report(a, "{a}_1_2001", {0}, 0);
    expectNone(a, L::Room, {C::MSG_ROOM_EXCEPTION});
    expectNone(b, L::Room, {C::MSG_ROOM_HIT});
    EXPECT_EQ(health(b.id), 1380);
}

TEST_F(RoomChecksTest, VolleysSoonerThanTheWeaponsFireIntervalAreRefused) {
    start();
    volley(a, a.id, {"{a}_1_2001"});
    ASSERT_TRUE(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE));
    volley(a, a.id, {"{a}_2_2001"});
    expectRefused(a, "a second volley at once");
    now += 1399;  // weapon 2001 fires every 1500 ms; 100 ms earlier passes for the network
    volley(a, a.id, {"{a}_3_2001"});
    expectRefused(a, "a volley 1399 ms on");
    // This makes 1400 ms since the first volley, exactly 1500 less the 100 ms allowance. The wait
    // runs from the last accepted volley: had the refused one at 1399 ms restarted it, this volley
    // would come only 1 ms later and fail.
    now += 1;
    volley(a, a.id, {"{a}_4_2001"});
    const auto fired = await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE);
    ASSERT_TRUE(fired && fired->bullets().size() == 1);
    EXPECT_EQ(fired->bullets()[0]->id(), id("{a}_4_2001"));
    expectNone(b, L::Room, {C::MSG_ROOM_FIRE});
}

TEST_F(RoomChecksTest, AWreckIsNeitherStruckAgainNorMoved) {
    start();
    stack->rooms().room(roomId)->member(b.id)->tank->set_curHealthpoint(120);  // one shot from the end
    volley(a, a.id, {"{a}_1_2001"});
    ASSERT_TRUE(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE));
    report(a, "{a}_1_2001", {b.id}, 0);
    ASSERT_TRUE(await<RoomHitBroadcast>(b, C::MSG_ROOM_HIT));
    ASSERT_TRUE(await<RoomKilledBroadcast>(b, C::MSG_ROOM_KILLED));
    report(a, "{a}_1_2001", {b.id}, 0);
    expectRefused(a, "the killing shot again");
    // A full interval passes so that the next volley is accepted, and its fresh shot is then
    // refused because of the target, not as a repeat.
    now += 1500;
    volley(a, a.id, {"{a}_2_2001"});
    ASSERT_TRUE(await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE));
    report(a, "{a}_2_2001", {b.id}, 0);
    expectRefused(a, "a new shot at the wreck");
    expectNone(b, L::Room, {C::MSG_ROOM_HIT});

    // The health record that followed the killing hit is in; the wreck's own move then goes to nobody.
    barrier(a, L::Room);
    // Empties a's queue, since an earlier move broadcast left in it would be mistaken for the
    // wreck's move below.
    while (a.take(C::MSG_ROOM_MOVE_BROADCAST)) {
    }
    const float x = stack->rooms().room(roomId)->member(b.id)->x;
    now += 100;
    move(b, x - 0.1f, 0);
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE_BROADCAST});
    expectNone(b, L::Room, {C::MSG_ROOM_MOVE});
    EXPECT_EQ(stack->rooms().room(roomId)->member(b.id)->x, x);
}

TEST_F(RoomChecksTest, SilenceEarnsNoLongerJump) {
    start();
    const float x = stack->rooms().room(roomId)->member(a.id)->x;
    // At 40 km/h (1.11 units a second) a move may count 2 s of it: 1.11 * 2 * 1.5 + 0.4 = 3.73 units;
    // all 5 s would allow 8.73.
    now += 5000;
    // A step of 6 lies between the two limits, so it is refused only if the silent time is capped.
    move(a, x + 6, 0);
    const auto back = await<RoomMoveResponse>(a, C::MSG_ROOM_MOVE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x(), x);
    // A step of 3 is within 3.73. The test adds no time after the refusal, so the refused move
    // must not have used up the allowance.
    move(a, x + 3, 0);
    const auto moved = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
    ASSERT_TRUE(moved && moved->tanks().size() == 1);
    EXPECT_EQ(moved->tanks()[0]->movePoint()[0]->x(), x + 3);
}

TEST_F(RoomChecksTest, AComputerTankIsMovedFiredChargedAndReportedForByTheClientThatDrivesIt) {
    start();
    seatComputerTank();
    now += 100;
    move(a, -5.5f, -1, kComputer);
    const auto moved = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
    ASSERT_TRUE(moved && moved->tanks().size() == 1);
    EXPECT_EQ(moved->tanks()[0]->id(), kComputer);
    EXPECT_EQ(moved->tanks()[0]->movePoint()[0]->x(), -5.5f);
    now += 100;
    move(a, 96, 0, kComputer);  // too far: refused, and no correction, which a would take for its own tank
    move(b, 0, 0, kComputer);   // b does not drive it
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE, C::MSG_ROOM_MOVE_BROADCAST});
    expectNone(b, L::Room, {C::MSG_ROOM_MOVE, C::MSG_ROOM_MOVE_BROADCAST});

    // Charging has no broadcast of its own here: the other player learns of it from a move
    // broadcast with fireprepare set to 1.
    RoomFirePrepareRequest prepare;
    prepare.set_guid(kComputer);
    a.send(L::Room, C::MSG_ROOM_FIRE_PREPARE, prepare);
    const auto charging = await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST);
    ASSERT_TRUE(charging && charging->tanks().size() == 1);
    EXPECT_EQ(charging->tanks()[0]->id(), kComputer);
    EXPECT_EQ(charging->tanks()[0]->fireprepare(), 1);
    b.send(L::Room, C::MSG_ROOM_FIRE_PREPARE, prepare);
    expectRefused(b, "a charge of a tank b does not drive");
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE_BROADCAST});

    volley(a, kComputer, {"77_1_2001"});
    const auto fired = await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE);
    ASSERT_TRUE(fired);
    EXPECT_EQ(fired->guid(), kComputer);
    report(a, "77_1_2001", {b.id}, 0);  // a driven tank's report names it
    expectRefused(a, "a driven tank's shot with hitid 0");
    // The shot refused with hitid 0 is still open, so the same id now counts.
    report(a, "77_1_2001", {b.id}, kComputer);
    const auto damage = await<RoomHitBroadcast>(b, C::MSG_ROOM_HIT);
    ASSERT_TRUE(damage && damage->hitBroadcasts().size() == 1);
    EXPECT_EQ(damage->hitBroadcasts()[0]->targethp(), 1380);
    EXPECT_EQ(health(b.id), 1380);
}

// What the client holds of its own tank after a correction: the last accepted pose.
TEST_F(RoomChecksTest, EachSideStartsFacingTheOtherAndACorrectionCarriesTheLastAcceptedPose) {
    // Enters both players by hand instead of calling start(), because the starting angles are read
    // from the enter response.
    const auto entered = enter(a);
    ASSERT_TRUE(entered && entered->room());
    for (const auto& tank : entered->room()->tank())
        EXPECT_EQ(tank->movePoint()[0]->chassisAngle(), tank->id() == a.id ? 90 : 270);  // +x and -x
    ASSERT_TRUE(enter(b));
    now += 3000;
    ASSERT_TRUE(await<RoomRealStartBroadcast>(a, C::MSG_ROOM_REAL_START_BROADCAST));
    now += BattleRoom::kStartHoldMs;
    RoomMoveRequest report;
    // The fields all hold different, non-zero values, so a dropped or swapped one shows up in the
    // correction.
    report.set_x(-5.8f);
    report.set_y(0.1f);
    report.set_z(-0.8f);
    report.set_chassisAngle(80);
    report.set_turretAngle(15);
    a.send(L::Room, C::MSG_ROOM_MOVE, report);
    ASSERT_TRUE(await<RoomMoveBroadcast>(b, C::MSG_ROOM_MOVE_BROADCAST));
    now += 100;
    report.set_x(94.2f);  // 100 units on
    // The refused report also changes the chassis angle, so getting 80 back shows that no part of
    // it was stored.
    report.set_chassisAngle(10);
    a.send(L::Room, C::MSG_ROOM_MOVE, report);
    const auto back = await<RoomMoveResponse>(a, C::MSG_ROOM_MOVE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x(), -5.8f);
    EXPECT_EQ(back->y(), 0.1f);
    EXPECT_EQ(back->z(), -0.8f);
    EXPECT_EQ(back->chassisAngle(), 80);
    EXPECT_EQ(back->turretAngle(), 15);
    expectNone(b, L::Room, {C::MSG_ROOM_MOVE_BROADCAST});
}

}  // namespace
}  // namespace devserver

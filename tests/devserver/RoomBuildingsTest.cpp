/*
 * Plays two-player battles, a against b, in a room whose buildings, props and timed events come
 * from a layout file written for each test. The helpers send building requests as a client would,
 * and the tests read the broadcasts or refusals each player receives. Time moves when a test
 * advances `now`, so events can be checked one millisecond before they are due and again when they
 * are. Messages wait in each player's inbox until read, so earlier ones must be taken or skipped
 * before a later check.
 */
#include <cmath>

#include "RoomBuildings.h"
#include "RoomFixture.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_buildings_modes.h"

namespace devserver {
namespace {

using namespace game::protocol;

// A team battle on a scene whose layout holds a boss, an undriven tower, entries the room cannot use,
// the level's prop 2, a bomber at 2 s aimed at side 2 and a spell at 1 s.
constexpr const char* kLayout = R"({"scene_desert": {
    "buildings": [
        {"id": -100, "buildingno": "boss1", "x": 0, "y": 0, "z": 4, "angle": 180, "healthpoint": 600},
        {"id": -300, "buildingno": "nosuch"},
        {"id": 5, "buildingno": "tower1"},
        {"id": -400, "buildingno": "tower1", "fireKeepTime": 1500, "maxbullet": 3},
        {"id": -400, "buildingno": "boss1"}
    ],
    "props": [2, "x"],
    "events": [
        {"at": 1000, "spell": "sk1", "caster": -100},
        {"at": 1000, "spell": "nosuch", "caster": -100},
        {"at": 2000, "bomber": {"id": -200, "buildingno": "tower1", "maxbullet": 1},
         "targetSide": 2, "distance": 20, "height": 4},
        {"at": 3000, "bomber": {"id": -201, "buildingno": "tower1"}, "targetSide": 3}
    ]}})";

class RoomBuildingsTest : public RoomServerTest {
protected:
    void SetUp() override {
        // The layout is on disk and its path is set before the base set-up runs, so whatever that
        // starts can already read them.
        files.write("buildings.json", kLayout);
        buildings = files.str() + "/buildings.json";
        RoomServerTest::SetUp();
    }
    // Without `ids` the volley is empty. `fireid` names the building that shoots or, for a prop
    // claim, the prop itself.
    void buildingFire(LoopbackPlayer& p, std::int64_t fireid, const std::string& equipno,
                      const std::vector<std::string>& ids = {}) {
        RoomBuildingFireRequest request;
        request.set_fireid(fireid);
        request.set_equipno(equipno);
        for (const std::string& id : ids) {
            auto bullet = std::make_shared<RoomBullet>();
            bullet->set_id(id);
            request.bullets().push_back(bullet);
        }
        p.send(L::Room, C::MSG_ROOM_BUILDING_FIRE, request);
    }
    void buildingHit(LoopbackPlayer& p, const std::string& shot, std::vector<std::int64_t> targets) {
        RoomBuildingHitRequest request;
        request.set_bulletid(shot);
        request.targetid() = std::move(targets);
        // The shooter is taken from the shot's id, so "-200_1_2001" is reported for -200. A test
        // therefore can't send a hit whose shooter and shot disagree.
        request.set_hitid(ShotId::shooterOf(shot));
        p.send(L::Room, C::MSG_ROOM_BUILDING_HIT, request);
    }
    // Just x varies between calls; the other coordinates and the angle are fixed, so a test can
    // recognise the move by x and by the angle of 90.
    void buildingMove(LoopbackPlayer& p, std::int64_t id, float x) {
        RoomBuildingMoveRequest request;
        request.set_starttime(now);
        request.set_buildingid(id);
        request.set_x(x);
        request.set_y(4);
        request.set_z(-1);
        request.set_angle(90);
        p.send(L::Room, C::MSG_ROOM_BUILDING_MOVE, request);
    }
    // Takes one refusal out of p's inbox. Calling it after each bad request keeps refusals from
    // piling up and being credited to a later case.
    void expectRefused(LoopbackPlayer& p, const char* what) {
        const auto refused = await<RoomExceptionResponse>(p, C::MSG_ROOM_EXCEPTION);
        EXPECT_TRUE(refused && refused->code() == RoomServer::kRefused) << what;
    }
    // Looks in the room as `info` reports it at the time of the call, so it shows what the server
    // holds rather than what a broadcast said. Gives null for an id the room lacks.
    std::shared_ptr<RoomBuilding> building(LoopbackPlayer& p, std::int64_t id) {
        const auto room = info(p);
        for (const auto& b : room->room()->buildings())
            if (b->id() == id) return b;
        return nullptr;
    }

    TempDir files;
};

TEST_F(RoomBuildingsTest, TheRoomCarriesTheLayoutsBuildingsAndTanksWearTheBossDownToItsKill) {
    start();
    const auto room = info(a);
    ASSERT_TRUE(room && room->room());
    const auto& all = room->room()->buildings();
    ASSERT_EQ(all.size(), 2u);  // the first -400 and the boss; the rest cannot be built
    // The order is by id, -400 before -100, not the layout's, which lists the boss first.
    const RoomBuilding& tower = *all[0];
    EXPECT_EQ(tower.id(), -400);
    // The layout gives this tower no healthpoint, while the boss's 600 is taken from its entry.
    EXPECT_EQ(tower.curHealthpoint(), 3000);  // the NPC row's
    EXPECT_EQ(tower.fireKeepTime(), 1500);
    EXPECT_EQ(tower.maxbullet(), 3);
    const RoomBuilding& boss = *all[1];
    EXPECT_EQ(boss.id(), -100);
    EXPECT_EQ(boss.buildingno(), "boss1");
    EXPECT_EQ(boss.curHealthpoint(), 600);
    EXPECT_EQ(boss.healthpoint(), 600);
    EXPECT_EQ(boss.z(), 4);
    EXPECT_EQ(boss.angle(), 180);
    EXPECT_EQ(boss.controlby(), 0);

    // Each shot takes 120 from the boss's 600, so the fifth brings it to exactly 0.
    for (const std::int32_t left : {480, 360, 240, 120, 0}) {
        const std::string shot = fire(a, a.id);
        // The boss is named twice in one report but is charged once: the harm below is 120, not
        // 240.
        hit(a, shot, {-100, -100});
        if (left == 480) {
            hit(a, shot, {-100});  // a repeat charges nothing and is refused
            // This refusal has to be read here, or it would still be in a's inbox when the check
            // after the kill expects none.
            ASSERT_TRUE(await<RoomExceptionResponse>(a, C::MSG_ROOM_EXCEPTION));
        }
        for (LoopbackPlayer* p : {&a, &b}) {
            const auto damage = await<RoomHitBroadcast>(*p, C::MSG_ROOM_HIT);
            ASSERT_TRUE(damage && damage->hitBroadcasts().size() == 1);
            EXPECT_EQ(damage->hitBroadcasts()[0]->targetid(), -100);
            EXPECT_EQ(damage->hitBroadcasts()[0]->harm(), 120);
            EXPECT_EQ(damage->hitBroadcasts()[0]->targethp(), left);
            // Each hit on the boss is told twice, as a hit and as a building update, and both must
            // carry the same remaining health.
            const auto update = await<RoomBuildingUpdateBroadcast>(*p, C::MSG_ROOM_BOSS_UPDATE_BROADCAST);
            ASSERT_TRUE(update && update->building().size() == 1);
            EXPECT_EQ(update->building()[0]->id(), -100);
            EXPECT_EQ(update->building()[0]->curHealthpoint(), left);
        }
    }
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto killed = await<RoomKilledBroadcast>(*p, C::MSG_ROOM_KILLED);
        ASSERT_TRUE(killed && killed->killeds().size() == 1);
        const auto& kill = *killed->killeds()[0];
        ASSERT_TRUE(kill.killedbuilding() && kill.killer());
        EXPECT_EQ(kill.killedbuilding()->id(), -100);
        EXPECT_EQ(kill.killer()->id(), a.id);
    }
    hit(a, fire(a, a.id), {-100});  // nothing left to take
    expectNone(b, L::Room, {C::MSG_ROOM_HIT, C::MSG_ROOM_BOSS_UPDATE_BROADCAST, C::MSG_ROOM_KILLED});
    // A hit on a boss with no health left is dropped silently: the shooter gets neither a hit nor
    // a refusal, unlike the repeated shot above.
    expectNone(a, L::Room, {C::MSG_ROOM_HIT, C::MSG_ROOM_EXCEPTION});
    EXPECT_EQ(building(b, -100)->curHealthpoint(), 0);

    // A boss at 0 health still stands, and casts its spell.
    now += 1000;
    std::shared_ptr<RoomFireBroadcast> fired;
    // Six volleys of a's are queued for b first, five from the loop and one at the dead boss, so
    // the boss's cast is the seventh message at the latest.
    for (int i = 0; i < 7 && !(fired && fired->guid() == -100); ++i)
        fired = await<RoomFireBroadcast>(b, C::MSG_ROOM_FIRE);
    ASSERT_TRUE(fired);
    EXPECT_EQ(fired->guid(), -100);
    EXPECT_EQ(fired->skillid(), "sk1");
}

// A room with a boss ranks its members by the damage they dealt: every charged shot, at the boss or at
// a tank, adds to the shooter's `killblood`, which everyone hears as a member update of that field
// alone, beside the health of the tanks it struck; the kill's records carry it too.
TEST_F(RoomBuildingsTest, EachShotInABossRoomSendsTheShootersDamageDealt) {
    start();
    // `total` is the shooter's running sum, not the last shot's damage, and `tanksStruck` counts
    // the tanks whose health comes in the same update. Both players must receive it, the shooter
    // included.
    const auto dealt = [&](LoopbackPlayer& shooter, std::int32_t total, std::size_t tanksStruck) {
        for (LoopbackPlayer* p : {&a, &b}) {
            const auto update = await<RoomMoveBroadcast>(*p, C::MSG_ROOM_MOVE_BROADCAST);
            ASSERT_TRUE(update && update->users().size() == 1 && update->tanks().size() == tanksStruck);
            const RoomUser& user = *update->users()[0];
            EXPECT_EQ(user.id(), shooter.id);
            EXPECT_EQ(user.killblood(), total);
            // A field that is set would overwrite what the clients hold, so the update must leave
            // the unchanged ones unset.
            EXPECT_FALSE(user.nameSpecified() || user.killSpecified() || user.harmSpecified());
        }
    };
    hit(a, fire(a, a.id), {-100});
    dealt(a, 120, 0);
    hit(a, fire(a, a.id), {-100, b.id});
    // Two targets at 120 each add 240 to the earlier 120. One tank is listed, since the boss's
    // health goes out in its own update.
    dealt(a, 360, 1);
    hit(b, fire(b, b.id), {a.id});
    dealt(b, 120, 1);
    // A shot that charges nothing deals nothing.
    hit(b, fire(b, b.id), {});
    expectNone(a, L::Room, {C::MSG_ROOM_MOVE_BROADCAST});
    for (int i = 0; i < 12; ++i) hit(a, fire(a, a.id), {b.id});
    const auto killed = await<RoomKilledBroadcast>(b, C::MSG_ROOM_KILLED);
    ASSERT_TRUE(killed && killed->killeds().size() == 1 && killed->killeds()[0]->killer());
    // b had 1380 of 1500 left, so eleven shots leave 60 and the twelfth kills. That last shot
    // still counts as 120 rather than 60, giving 1800 in all.
    EXPECT_EQ(killed->killeds()[0]->killer()->killblood(), 360 + 12 * 120);
}

TEST_F(RoomBuildingsTest, ABomberComesAtTheTargetSideAndOnlyItsDriverMovesFiresAndReportsForIt) {
    start();
    // One millisecond before the bomber's time of 2000: the spell at 1000 has gone off, the bomber
    // has not come.
    now += 1999;
    expectNone(a, L::Room, {C::MSG_ROOM_ADDBUILDING_BROADCAST});
    // Reading the spell's volley here leaves the bomber's own volley as the next one each player
    // finds.
    for (LoopbackPlayer* p : {&a, &b})
        ASSERT_TRUE(await<RoomFireBroadcast>(*p, C::MSG_ROOM_FIRE));  // the spell
    now += 1;
    std::shared_ptr<RoomBuilding> bomber;
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto added = await<RoomAddBuildingBroadcast>(*p, C::MSG_ROOM_ADDBUILDING_BROADCAST);
        ASSERT_TRUE(added && added->building());
        bomber = added->building();
    }
    EXPECT_EQ(bomber->id(), -200);
    // The event targets side 2, so b is the target and a, from the other side, becomes the driver.
    EXPECT_EQ(bomber->controlby(), a.id);
    EXPECT_EQ(bomber->hitTargetTankGuid(), b.id);
    // 20 units from b toward a, 4 up, facing b.
    const auto room = info(a);
    // A tank's position is the first of its move points; null when the room has no such tank.
    const auto at = [&](std::int64_t id) {
        for (const auto& t : room->room()->tank())
            if (t->id() == id) return t->movePoint()[0];
        return std::shared_ptr<RoomTank::RoomMovePoint>();
    };
    const auto pa = at(a.id), pb = at(b.id);
    const float dx = pb->x() - bomber->x(), dz = pb->z() - bomber->z();
    EXPECT_NEAR(std::hypot(dx, dz), 20, 1e-3);
    // Bomber to a plus a to b adds up to the full 20 just when a lies on the straight line between
    // them. This proves the bomber comes from a's direction, which the distance alone would not.
    EXPECT_NEAR(std::hypot(pa->x() - bomber->x(), pa->z() - bomber->z()) +
                    std::hypot(pa->x() - pb->x(), pa->z() - pb->z()),
                20, 1e-3);
    EXPECT_EQ(bomber->y(), pb->y() + 4);
    // With dx as the first argument the angle is measured from the z axis: a target straight along
    // +z gives 0, one along +x gives 90.
    EXPECT_NEAR(bomber->angle(), std::atan2(dx, dz) * 180 / M_PI, 1e-3);
    EXPECT_EQ(bomber->curHealthpoint(), 3000);
    EXPECT_EQ(bomber->maxbullet(), 1);
    now += 1000;  // the bomber at side 3 was never in the layout
    expectNone(a, L::Room, {C::MSG_ROOM_ADDBUILDING_BROADCAST});

    // Each row is wrong in the one point that `what` names and consistent otherwise; the second,
    // for instance, uses 2002 both as weapon and in the shot's id, so the weapon is what gets it
    // refused.
    const struct {
        LoopbackPlayer* sender;
        std::int64_t fireid;
        const char* equipno;
        const char* shot;
        const char* what;
    } refused[] = {
        {&b, -200, "2001", "-200_1_2001", "a bomber b does not drive"},
        {&a, -200, "2002", "-200_1_2002", "another weapon than the NPC row's"},
        {&a, -200, "2001", "-201_1_2001", "another shooter's shot"},
        {&a, -400, "2001", "-400_1_2001", "a tower nobody drives"},
    };
    for (const auto& c : refused) {
        buildingFire(*c.sender, c.fireid, c.equipno, {c.shot});
        expectRefused(*c.sender, c.what);
    }
    // This runs after the refused fires on purpose: the bomber has a single bullet, so the volley
    // goes through just because none of them used it up.
    buildingFire(a, -200, "2001", {"-200_1_2001"});
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto fired = await<RoomFireBroadcast>(*p, C::MSG_ROOM_FIRE);
        ASSERT_TRUE(fired && fired->bullets().size() == 1);
        EXPECT_EQ(fired->guid(), -200);
        EXPECT_EQ(fired->bullets()[0]->id(), "-200_1_2001");
    }
    buildingFire(a, -200, "2001", {"-200_2_2001"});
    expectRefused(a, "a fire past maxbullet");

    buildingHit(b, "-200_1_2001", {b.id});
    expectRefused(b, "a report for a bomber b does not drive");
    // This shot's fire was refused above for exceeding maxbullet, so there is nothing for the
    // report to match.
    buildingHit(a, "-200_2_2001", {b.id});
    expectRefused(a, "a shot that was never kept");
    buildingHit(a, "-200_1_2001", {a.id, b.id});  // the bomber's own side is spared
    const auto damage = await<RoomHitBroadcast>(b, C::MSG_ROOM_HIT);
    ASSERT_TRUE(damage && damage->hitBroadcasts().size() == 1);
    EXPECT_EQ(damage->hitBroadcasts()[0]->targetid(), b.id);
    // One hit of 120 from 1500. The boss's spell does not land until 5000 and the clock stands at
    // 3000, so it has no part in this figure.
    EXPECT_EQ(damage->hitBroadcasts()[0]->targethp(), 1380);

    buildingMove(a, -200, 0);
    const auto moved = await<RoomBuildingUpdateBroadcast>(b, C::MSG_ROOM_BOSS_UPDATE_BROADCAST);
    ASSERT_TRUE(moved && moved->building().size() == 1);
    EXPECT_EQ(moved->building()[0]->id(), -200);
    EXPECT_EQ(moved->building()[0]->x(), 0);
    EXPECT_EQ(moved->building()[0]->angle(), 90);
    // Neither a move by someone other than the driver nor one with a coordinate that is not a
    // number may reach the others.
    buildingMove(b, -200, 2);
    buildingMove(a, -200, std::nanf(""));
    // This covers a's accepted move as well: the driver is not sent its own move back, while b
    // was.
    expectNone(a, L::Room, {C::MSG_ROOM_BOSS_UPDATE_BROADCAST});
    expectNone(b, L::Room, {C::MSG_ROOM_BOSS_UPDATE_BROADCAST});
    EXPECT_EQ(building(b, -200)->x(), 0);
}

TEST_F(RoomBuildingsTest, ASpellStrikesEveryLiveTankOnceItHasBeenCastAndRunItsCourse) {
    start();
    now += 1000;
    std::vector<std::string> shots;
    for (LoopbackPlayer* p : {&a, &b}) {
        const auto fired = await<RoomFireBroadcast>(*p, C::MSG_ROOM_FIRE);
        ASSERT_TRUE(fired && fired->bullets().size() == 2);
        EXPECT_EQ(fired->guid(), -100);
        EXPECT_EQ(fired->skillid(), "sk1");
        // The shots are ordered by their targets' ids, lowest first, whichever side the tanks are
        // on.
        EXPECT_EQ(fired->bullets()[0]->targetid(), std::min(a.id, b.id));
        EXPECT_EQ(fired->bullets()[1]->targetid(), std::max(a.id, b.id));
        // The second pass overwrites the first, so these are the ids b was sent, and b is the one
        // whose hits are read below.
        shots = {fired->bullets()[0]->id(), fired->bullets()[1]->id()};
    }
    EXPECT_EQ(ShotId::shooterOf(shots[0]), -100);
    EXPECT_NE(shots[0], shots[1]);
    now += 3999;                                                  // sk1 casts for 1 s and runs 3 s
    expectNone(a, L::Room, {C::MSG_ROOM_HIT, C::MSG_ROOM_FIRE});  // the unknown skill casts nothing
    // Cast at 1000, plus 1 s of casting and 3 s of running, puts the strike at 5000, the time
    // reached here.
    now += 1;
    // Each shot lands as a broadcast of its own, in the order the volley listed them. Both show
    // 1380 because each strikes a different tank.
    for (const std::string& shot : shots) {
        const auto damage = await<RoomHitBroadcast>(b, C::MSG_ROOM_HIT);
        ASSERT_TRUE(damage && damage->hitBroadcasts().size() == 1);
        EXPECT_EQ(damage->bulletid(), shot);
        EXPECT_EQ(damage->hitBroadcasts()[0]->harm(), 120);  // boss1's first equipment
        EXPECT_EQ(damage->hitBroadcasts()[0]->targethp(), 1380);
    }
}

TEST_F(RoomBuildingsTest, EachDestroyedPropIsClaimedOnceAndTheOtherMembersSeeItGo) {
    start();
    // A prop is claimed by firing with the prop's id in place of a shooter's; no hit report is
    // needed.
    buildingFire(a, 2, "");
    const auto killed = await<RoomKilledBroadcast>(b, C::MSG_ROOM_KILLED);
    ASSERT_TRUE(killed && killed->killeds().size() == 1 && killed->killeds()[0]->killedbuilding());
    EXPECT_EQ(killed->killeds()[0]->killedbuilding()->id(), 2);
    buildingFire(b, 2, "");         // claimed already
    buildingFire(a, 7, "");         // no prop of this level
    buildingFire(a, -100, "2001");  // an empty volley
    // Three things are covered: a is not told of its own claim, and the late claim, the unknown
    // prop and the empty volley are ignored without a refusal.
    expectNone(a, L::Room, {C::MSG_ROOM_KILLED, C::MSG_ROOM_EXCEPTION});
    expectNone(b, L::Room, {C::MSG_ROOM_KILLED, C::MSG_ROOM_EXCEPTION});
}

// A layout that is no JSON object stops the server at its start instead of leaving every room bare.
TEST(NpcRulesTest, ALayoutThatIsNoJsonObjectIsAnError) {
    TempDir files;
    // The first text is valid JSON but an array, the second an object cut short; a file that does
    // not exist, tried after the loop, fails in the same way.
    for (const char* text : {"[1, 2]", "{\"scene_desert\": "}) {
        files.write("bad.json", text);
        EXPECT_THROW(NpcRules(DEVSERVER_GAME_DATA, files.str() + "/bad.json"), std::runtime_error) << text;
    }
    EXPECT_THROW(NpcRules(DEVSERVER_GAME_DATA, files.str() + "/none.json"), std::runtime_error);
    EXPECT_EQ(NpcRules(DEVSERVER_GAME_DATA, "").scene("scene_desert"), nullptr);
}

}  // namespace
}  // namespace devserver

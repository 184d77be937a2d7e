/*
 * Checks how capture points are read from the rules, how they change hands and score, and how a
 * battle is decided by them. The rules come from a small JSON file written for each test, and the
 * members are built by hand, so no server or network is involved. Time is whatever each `tick` is
 * given in milliseconds, and ticks are passed in rising order, because a point's holder and score
 * carry over from one to the next.
 */
#include <gtest/gtest.h>

#include "BattleRoom.h"
#include "BattleRules.h"
#include "RoomCapture.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_snapshot.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using namespace game::protocol;

// A capture scene with two points, one of them without a capture row.
constexpr const char* kData = R"({"room": {"cap": {"battletype": "TEAM_CAPTURE_BATLE", "scenes": ["s"]}},
    "scene": {"s": {"positions": {"capturepoints": [
        [{"id": "cp1", "point": [0, 0, 0]}, {"id": "cp2", "point": "[2,0,2]"}, {"id": "cp9", "point": [1, 0, 1]}],
        [{"id": "cp3", "point": [10, 0, 10]}]]}}},
    "capture": {"cp1": {"radius": 0.7}, "cp2": {"radius": "0.8"}, "cp3": {"radius": 0.2}},
    "rewardbase": {}, "reward": {}, "config": {}, "equip": {}})";

class RoomCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rules are built from this file, so it has to be written first.
        folder.write("data.json", kData);
        rules = std::make_unique<BattleRules>((folder.path() / "data.json").string());
    }
    // Makes a living member that has entered the room. Its height is left at the default, since
    // the tests place tanks by x and z.
    static BattleRoom::Member tank(std::int64_t id, std::int64_t side, float x, float z) {
        BattleRoom::Member m;
        m.id = id;
        m.side = side;
        m.x = x;
        m.z = z;
        m.entered = true;
        return m;
    }
    TempDir folder;
    std::unique_ptr<BattleRules> rules;
};

TEST_F(RoomCaptureTest, TheFirstListOfTheSceneGivesThePointsWithTheirRadius) {
    const auto& points = rules->scene("s")->captures;
    ASSERT_EQ(points.size(), 2u);  // cp9 has no capture row; cp3 is of the second list
    EXPECT_EQ(points[0].id, "cp1");
    EXPECT_FLOAT_EQ(points[0].radius, 0.7f);
    EXPECT_EQ(points[1].id, "cp2");
    EXPECT_EQ(points[1].x, 2.0f);
    // The data gives this radius, and the point's coordinates, as text, while cp1 has plain
    // numbers; both forms must load.
    EXPECT_FLOAT_EQ(points[1].radius, 0.8f);
}

TEST_F(RoomCaptureTest, APointWithOneSidesTanksGoesToItAndScoresEverySecond) {
    RoomCaptures captures(rules->scene("s")->captures);
    // Tank 1 is about 0.28 from cp1, inside its radius of 0.7; tank 2 at (6, 6) is outside both
    // points.
    std::map<std::int64_t, BattleRoom::Member> members{{1, tank(1, 1, 0.2f, 0.2f)}, {2, tank(2, 2, 6, 6)}};
    auto changed = captures.tick(members, 1000);
    // A tick returns the points that changed, so the empty cp2 is not in it. Taking cp1 scores its
    // first point at once.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->id(), "cp1");
    EXPECT_EQ(changed[0]->teamid(), 1);
    EXPECT_EQ(changed[0]->rednum(), 1);
    EXPECT_EQ(changed[0]->redscore(), 1);
    EXPECT_TRUE(captures.tick(members, 1500).empty());  // not a second yet
    EXPECT_EQ(captures.tick(members, 2000).at(0)->redscore(), 2);

    // Both sides inside: counted, but the point stays with its holder; a dead tank does not count.
    members[2].x = members[2].z = 0;
    changed = captures.tick(members, 3000);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]->bluenum(), 1);
    EXPECT_EQ(changed[0]->teamid(), 1);
    // Any death time set on the member takes it out of the count, which leaves side 2 alone on the
    // point. The next tick hands the point over and already scores for the new holder.
    members[1].diedAt = 2500;
    changed = captures.tick(members, 4000);
    EXPECT_EQ(changed.at(0)->teamid(), 2);
    EXPECT_EQ(changed.at(0)->rednum(), 0);

    const auto record = captures.record();
    // The record lists both points, including cp2, which nobody took.
    EXPECT_EQ(record->capture().size(), 2u);
    // Red scored at 1000, 2000 and 3000, the last while both sides were inside; blue scored at
    // 4000.
    EXPECT_EQ(record->scoreRed(), 3);
    EXPECT_EQ(record->scoreBlue(), 1);
}

TEST_F(RoomCaptureTest, OnlyACaptureBattleRoomCarriesItsPoints) {
    RoomRow capture{.id = "cap", .battletype = "TEAM_CAPTURE_BATLE", .scenes = {"s"}, .type = ""};
    RoomRow team{.id = "team", .battletype = "TEAM_BATLE", .scenes = {"s"}, .type = ""};
    // Both rooms use the same scene, so its points exist for each; the battle type alone decides
    // whether the snapshot carries them.
    const BattleRoom a("r1", capture, *rules->scene("s"), *rules);
    const BattleRoom b("r2", team, *rules->scene("s"), *rules);
    ASSERT_TRUE(a.snapshot()->teamcapturebattle());
    EXPECT_EQ(a.snapshot()->teamcapturebattle()->capture().size(), 2u);
    EXPECT_FALSE(b.snapshot()->teamcapturebattle());
}

// A capture battle is won by the points its captures scored, whatever the kills.
TEST_F(RoomCaptureTest, ACaptureBattleEndsWithTheSideThatScoredMoreByItsPoints) {
    RoomRow capture{.id = "cap", .battletype = "TEAM_CAPTURE_BATLE", .scenes = {"s"}, .type = ""};
    BattleRoom room("r1", capture, *rules->scene("s"), *rules);
    // Side 2 stands right on cp2 and nobody opposes it, so the two ticks a second apart score 2 to
    // 0.
    const std::map<std::int64_t, BattleRoom::Member> holders{{1, tank(1, 2, 2, 2)}};
    room.captures->tick(holders, 1000);
    room.captures->tick(holders, 2000);
    // Nobody was killed in this room, so the winner and both scores can come from the captures
    // alone.
    const auto result = room.finish(*rules);
    EXPECT_EQ(result->winteam(), 2);
    EXPECT_EQ(result->bluescore(), 2);
    EXPECT_EQ(result->redscore(), 0);
}

}  // namespace
}  // namespace devserver

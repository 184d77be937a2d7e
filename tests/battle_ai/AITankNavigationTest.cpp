/*
 * Steers one computer tank over open ground and checks how it turns, picks up items, reports its
 * moves and follows move-to orders. A test sets a destination, an item list or a position by hand,
 * lets simulated time pass in 20 ms steps, then reads the agent's speed, the tank's transform or
 * the number of move messages sent. State carries over from one step of a test to the next, so
 * several tests first bring the tank to rest or wait out an interval before they measure.
 */
#include <cmath>

#include "battle_ai/AITankFixture.h"
#include "protocol/room/room_movement.h"

namespace game {
namespace {

using C = protocol::Commands;

// Computer tank 10 driven on the open ground at the origin, facing +z, with nothing to target.
class AINavigationTest : public AITankTest {
protected:
    void SetUp() override {
        AITankTest::SetUp();
        me = computer(10, 1, {0, 0, 0});
        drive(*me);
        me->aiLockTarget = false;
    }
    // The angle runs from +z toward +x, which is why the sine goes to x: bearing(0, 4) is (0, 0,
    // 4) and bearing(90, 4) is (4, 0, 0).
    static glm::vec3 bearing(float degrees, float distance) {
        return {distance * std::sin(glm::radians(degrees)), 0, distance * std::cos(glm::radians(degrees))};
    }
    // A running total, so tests compare it with an earlier reading and not with zero.
    std::size_t moves() const { return sent(C::MSG_ROOM_MOVE); }

    AITankPlayer* me = nullptr;
};

TEST_F(AINavigationTest, AtRestTheTankTurnsInPlaceBeyondFortyFiveDegreesElseDrivesAtTheAngleSpeed) {
    struct Case {
        float degrees;
        bool turnsInPlace;
        float speedShare;  // of the room tank's 5 m/s
    };
    for (const Case& c : {Case{120, true, 0}, Case{30, false, 5.0f / 6.0f}}) {
        // The 120 degree case leaves the body turned; with the yaw back at 0 the bearing equals
        // the angle the tank has to turn.
        me->transform()->setEulerAngles({0, 0, 0});
        me->UpdateAgentTarget(bearing(c.degrees, 4), AITankPlayer::stopDistance);
        ASSERT_EQ(glm::length(me->mNavAgent->velocity()), 0.0f);
        // A marker value that neither case computes: turning in place must leave it alone, while
        // driving at 30 degrees must replace it with 5 x 5/6, about 4.17.
        me->mNavAgent->speed = 1.25f;
        frame();
        if (c.turnsInPlace) {
            // A slerp by the step's 0.02 of 120 degrees; the agent adds its own turn of at most 2.4.
            EXPECT_GT(yawOf(*me), 2.0f) << c.degrees;
            // 2.4 degrees from the slerp and at most 2.4 from the agent make 4.8, so a reading of
            // 5 or more means the body turned too fast.
            EXPECT_LT(yawOf(*me), 5.0f) << c.degrees;
            EXPECT_FLOAT_EQ(me->mNavAgent->speed, 1.25f) << c.degrees;
        } else {
            EXPECT_NEAR(me->mNavAgent->speed, 5 * c.speedShare, 2e-3) << c.degrees;
        }
        // Making the tank's own position its destination brings the agent to rest, which the next
        // case asserts before it starts.
        me->UpdateAgentTarget(me->transform()->position(), AITankPlayer::stopDistance);
        run(1);
    }
}

TEST_F(AINavigationTest, ADestinationStraightBehindAMovingTankTakesItsSpeedAway) {
    me->UpdateAgentTarget({0, 0, 5}, AITankPlayer::stopDistance);
    run(0.5);
    // The tank must be rolling here, because at rest the same order would make it turn in place
    // and leave the speed as it was.
    ASSERT_GT(glm::length(me->mNavAgent->velocity()), 0.0f);
    me->UpdateAgentTarget(me->transform()->position() - glm::vec3(0, 0, 4), AITankPlayer::stopDistance);
    frame();
    EXPECT_NEAR(me->mNavAgent->speed, 0.0f, 0.05f);
}

TEST_F(AINavigationTest, ItemsWithinFiveMetresAreChosenAndThoseUnderHalfAMetreDropOut) {
    struct Case {
        std::vector<float> distances;
        bool picks;
        std::size_t left;
    };
    // The limit of 5 m is exclusive: an item at exactly 5 is not chosen but stays listed. In {0.4,
    // 4.5} the first drops out and the second is chosen, which leaves one.
    for (const Case& c : {Case{{4}, true, 1}, Case{{5}, false, 1}, Case{{0.4f, 4.5f}, true, 1},
                          Case{{0.4f, 0.2f}, false, 0}}) {
        me->dropItemMap.clear();
        for (std::size_t i = 0; i < c.distances.size(); ++i)
            me->dropItemMap.push_back({"t" + std::to_string(i), bearing(90, c.distances[i])});
        // Zeroed so that no time set by an earlier case can hold this check back.
        me->checkPickTime = 0;
        EXPECT_EQ(me->checkPickItem(), c.picks) << c.distances.front();
        EXPECT_EQ(me->dropItemMap.size(), c.left) << c.distances.front();
        if (c.picks) {
            // With a stopping distance of 0 the agent drives onto the item and does not halt short
            // of it.
            EXPECT_FLOAT_EQ(me->mNavAgent->stoppingDistance, 0);
            EXPECT_NEAR(me->mTargetPosition.x, c.distances.back(), 1e-4);
        }
    }
    // Chasing and wandering give way to a chosen item; an emptied list keeps the last choice.
    me->dropItemMap = {{"t", bearing(90, 4)}};
    me->checkPickTime = 0;
    // The order asks for a point 20 m ahead, yet the target ends up at the item's x of 4.
    me->UpdateAgentTarget({0, 0, 20}, AITankPlayer::stopDistance);
    EXPECT_NEAR(me->mTargetPosition.x, 4, 1e-4);
    me->msgTriggerRemove("t");
    EXPECT_TRUE(me->checkPickItem());
}

TEST_F(AINavigationTest, MovesAreReportedAtMostOnceIn200MsAndAHeightChangeAloneIsNone) {
    me->aiCanMove = false;  // only the test moves it
    run(0.5);
    const std::size_t quiet = moves();
    run(0.5);
    // Half a second without a message shows that the tank has settled, so each later increase
    // comes from a position the test sets.
    ASSERT_EQ(moves(), quiet);

    me->transform()->setPosition({1, 0, 0});
    frame();
    ASSERT_EQ(moves(), quiet + 1);
    const auto first = peer.last<protocol::RoomMoveRequest>(C::MSG_ROOM_MOVE);
    EXPECT_EQ(first->moveid(), 10);
    EXPECT_NEAR(first->x(), 1, 1e-3);
    // Seven steps of 20 ms; the first frame of the loop below is then the one at 160 ms.
    run(0.14);
    me->transform()->setPosition({2, 0, 0});  // 160 ms after the first
    int steps = 0;
    // The cap of 20 steps turns a message that is not sent into a failed check instead of an
    // endless loop.
    while (moves() == quiet + 1 && steps < 20) {
        frame();
        ++steps;
    }
    EXPECT_EQ(steps, 3);  // 160, 180: held; 200 ms: sent
    EXPECT_NEAR(peer.last<protocol::RoomMoveRequest>(C::MSG_ROOM_MOVE)->x(), 2, 1e-3);

    // Waits out the 200 ms, so that a missing message for the height change cannot be put down to
    // the interval.
    run(0.5);
    me->transform()->setPosition(me->transform()->position() + glm::vec3(0, 1, 0));
    run(0.5);
    EXPECT_EQ(moves(), quiet + 2);
}

TEST_F(AINavigationTest, AMoveToPointTakesOverUntilAMoveActionClearsIt) {
    me->FSMTrigger(CFSM::FSMTriggerType::FSM_TRIGGER_MOVE_TO, "6, 0, 6");
    frame();
    EXPECT_TRUE(me->isMoveToSupperTrigger);
    // The agent may halt 0.4 m short of the point, hence the 0.6 allowed for the arrival below.
    EXPECT_FLOAT_EQ(me->mNavAgent->stoppingDistance, 0.4f);
    run(5);
    EXPECT_LT(glm::distance(me->transform()->position(), glm::vec3(6, 0, 6)), 0.6f);

    // "0": the tank stands; "1": it moves again.
    me->FSMTrigger(CFSM::FSMTriggerType::FSM_TRIGGER_MOVE, "0");
    EXPECT_TRUE(me->focusSupperTriggerId.empty());
    // Given while the tank is halted: it does not move, but after "1" it sets off without a new
    // order.
    me->UpdateAgentTarget({-6, 0, -6}, AITankPlayer::stopDistance);
    const glm::vec3 stood = me->transform()->position();
    run(1);
    EXPECT_LT(glm::distance(me->transform()->position(), stood), 0.05f);
    me->FSMTrigger(CFSM::FSMTriggerType::FSM_TRIGGER_MOVE, "1");
    run(1);
    EXPECT_GT(glm::distance(me->transform()->position(), stood), 0.5f);
}

TEST_F(AINavigationTest, AMoveToParameterThatIsNotThreeNumbersIsLoggedWithTheTankAndIgnored) {
    for (const char* bad : {"", "1,2", "1,x,3", "1,,3"}) {
        // A new capture for each value, so every bad parameter has to produce its own line.
        engine::LogCapture log;
        me->FSMTrigger(CFSM::FSMTriggerType::FSM_TRIGGER_MOVE_TO, bad);
        EXPECT_TRUE(me->focusSupperTriggerId.empty()) << bad;
        EXPECT_TRUE(log.contains("AITankPlayer_10")) << bad;
    }
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GarageFixture.h"
#include "net/GameNet.h"
#include "protocol/social_activity/social_friends.h"
#include "services/social/SocialManager.h"

namespace game {
namespace {

// The garage's guest with the friend cache; `refuse` plays the server's refusal of a command: the
// envelope alone.
class OnePressHoldsTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        if (!SocialManager::instance()) world->createObject("Social")->AddComponent<SocialManager>();
    }
    void refuse(C cmd) {
        protocol::FriendApplyResponse reply;
        reply.set_responseBase(base(cmd, 2));
        receive(2, cmd, reply);
    }
};

// Each press sends its request once until the answer (here a refusal); then the next press sends again.
TEST_F(OnePressHoldsTest, EachPressSendsOnceUntilItsAnswer) {
    struct Case {
        const char* name;
        C cmd;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"lobby close or back", C::MSG_ROOM_TEAM_OUT, [this] { team().sevOutTeamRequest(); }},
        {"kick", C::MSG_ROOM_TEAM_KICKOUT, [this] { team().sevKickOutTeamRequest(100002); }},
        {"friend application", C::MSG_FRIEND_APPLY, [this] { s().socHandle.sevFriendApplyRequest(100009); }},
        {"legion application agree or refuse", C::MSG_LEGION_JOIN_EXAMINE,
         [this] { s().legionHandle.sevLegionJoinExamineRequest(100009, 1); }},
        {"rename", C::MSG_CHANGE_NICKNAME, [this] { s().socHandle.sevChangeNameRequest("Ace", "de"); }},
        {"equipment use", C::MSG_EQUIP_USE, [this] { s().eqcHandle.eqphWareEquipRequest("e1", false); }},
        {"today's sign", C::MSG_DAY_SIGN, [this] { s().activeHandle.actSignRequest(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = sentOf(c.cmd);
        c.press();
        c.press();
        EXPECT_EQ(sentOf(c.cmd), before + 1);
        refuse(c.cmd);
        c.press();
        EXPECT_EQ(sentOf(c.cmd), before + 2);
        refuse(c.cmd);
    }
}

// Targets are held apart: another member's kick, another player's application and a missed day's
// re-sign go while the first waits, and the answer releases the request it answers.
TEST_F(OnePressHoldsTest, ARequestToAnotherTargetGoesWhileTheFirstWaits) {
    auto& act = s().activeHandle;
    act.actSignRequest(0);
    act.actSignRequest(3);  // a re-sign confirmed while today's sign is in flight
    act.actSignRequest(3);
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), 2u);
    refuse(C::MSG_DAY_SIGN);  // today's answer comes first
    act.actSignRequest(3);
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), 2u) << "day 3 still waits for its own answer";
    act.actSignRequest(0);
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), 3u);

    team().sevKickOutTeamRequest(100002);
    team().sevKickOutTeamRequest(100003);
    EXPECT_EQ(sentOf(C::MSG_ROOM_TEAM_KICKOUT), 2u);
    s().socHandle.sevFriendApplyRequest(100008);
    s().socHandle.sevFriendApplyRequest(100009);
    EXPECT_EQ(sentOf(C::MSG_FRIEND_APPLY), 2u);
}

// With no answer at all, the hold ends at the response wait time.
TEST_F(OnePressHoldsTest, AnUnansweredRequestMayGoAgainAfterTheWaitTime) {
    team().sevOutTeamRequest();
    run(GameNet::requestWaitSeconds() - 1, 0.5);
    team().sevOutTeamRequest();
    EXPECT_EQ(sentOf(C::MSG_ROOM_TEAM_OUT), 1u);
    run(1.5, 0.5);
    team().sevOutTeamRequest();
    EXPECT_EQ(sentOf(C::MSG_ROOM_TEAM_OUT), 2u);
}

}  // namespace
}  // namespace game

/*
 * Takes computer tanks through creation, hand-over, stop events, damage, death and a small state
 * machine, and checks after each step whether the AI switch, the navigation agent and the
 * permissions to move, attack and lock agree. Tanks are made by the fixture's helpers, or through
 * TankBattleEntities where creation itself is tested. Time passes in frame() and run(), so a check
 * placed before a run sees the immediate effect and one after it sees what needs frames. Tanks of
 * one test share the room and the player, so loops give each new tank its own id or reset the
 * fields they changed.
 */
#include "battle/flow/FSMCaster.h"
#include "battle/flow/NpcCreate.h"
#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/TankRoomEntities.h"
#include "battle_ai/AITankFixture.h"
#include "core/GameEvents.h"
#include "engine/Debug.h"
#include "protocol/room/room_entry.h"

namespace game {
namespace {

using AILifeTest = AITankTest;
using C = protocol::Commands;

// Null when the entity is of another class as well as when the lookup gives none, so callers test
// the result before using it.
AITankPlayer* entityOf(std::int64_t id) {
    return dynamic_cast<AITankPlayer*>(EntityManager::instance()->getEntity(id));
}

// False both for a tank without an agent and for one whose agent is switched off; a test that must
// tell these apart looks at mNavAgent itself.
bool agentOn(const AITankPlayer& t) {
    return t.mNavAgent && t.mNavAgent->isActiveAndEnabled();
}

TEST_F(AILifeTest, TheSimulatingClientSwitchesTheAIOnAfterSetUpAndAHandOverSwitchesIt) {
    struct Case {
        std::int64_t controlBy;
        bool aiOn;
    };
    for (const Case& c : {Case{kMe, true}, Case{555, false}}) {
        // Distinct ids keep both tanks in the room for the hand-over below, and the position
        // follows from the id: 60 stands at z = 10, 61 at z = 20.
        const std::int64_t id = c.aiOn ? 60 : 61;
        auto user = member(id, 2);
        user->set_controlby(c.controlBy);
        room().users.set(id, user);
        room().tanks.set(id, record(id, {0, 0, 10.0f * static_cast<float>(id - 59)}, 0, "2001"));
        ASSERT_TRUE(TankBattleEntities().createTank(BattleEntities::TankKind::Computer,
                                                    "AITankPlayer_" + std::to_string(id), id));
        run(0.1);
        AITankPlayer* t = entityOf(id);
        ASSERT_TRUE(t) << id;
        EXPECT_EQ(t->gameObject()->name(), "AITankPlayer_" + std::to_string(id));
        EXPECT_EQ(t->chrGetType(), "aitank");
        EXPECT_EQ(t->mAIEnable, c.aiOn);
        EXPECT_FALSE(agentOn(*t));  // until the first position reset has finished
        run(0.5);
        EXPECT_EQ(agentOn(*t), c.aiOn);
        EXPECT_EQ(t->turretControl->operateType_,
                  c.aiOn ? TurretController::OT_AI : TurretController::OT_NONE);
    }
    // The room service hands control over: on at once with the agent, off without it.
    TankRoomEntities entities;
    // The roles are now swapped: 61 began under controller 555 with its AI off and is taken over,
    // while 60 began under this client and is given away.
    entities.activeAI(61);
    AITankPlayer* taken = entityOf(61);
    EXPECT_TRUE(taken->mAIEnable);
    EXPECT_TRUE(agentOn(*taken));
    entities.disableAI(60);
    AITankPlayer* given = entityOf(60);
    EXPECT_FALSE(given->mAIEnable);
    EXPECT_FALSE(given->mNavAgent);
    EXPECT_EQ(given->turretControl->operateType_, TurretController::OT_NONE);
    // The tank's pointer to the agent is null at once, but the component is looked up on the
    // object only after a frame has passed.
    frame();
    EXPECT_FALSE(given->gameObject()->GetComponent<engine::NavMeshAgent>());
}

TEST_F(AILifeTest, TheRoomsControlMessagesHandTheRobotsOverOnlyFromTheirController) {
    // Provided before any message is injected, so that the room service finds entities to pass the
    // hand-over to.
    services().provide<RoomEntities>(std::make_shared<TankRoomEntities>());
    AITankPlayer* robots[] = {spawn<AITankPlayer>(61, 2, {0, 0, 10}, 0, 555),
                              spawn<AITankPlayer>(62, 1, {0, 0, -10}, 0, 555)};
    // Holds when both robots agree with `by` in two places, the tank's AI switch and the
    // controller in the room's user record; a hand-over that changed just one of them, or just one
    // robot, fails.
    const auto controlled = [&](std::int64_t by) {
        for (AITankPlayer* r : robots)
            if (r->mAIEnable != (by == kMe) || room().users.get(r->entityId())->controlby() != by)
                return false;
        return true;
    };
    ASSERT_TRUE(controlled(555));
    protocol::RoomSetAIControl moved;
    moved.set_roomid(std::string("room1"));
    moved.set_control(kMe);
    protocol::RoomOutBroadcast left;
    left.set_roomid(std::string("room1"));
    left.set_control(kMe);
    struct Case {
        const char* what;
        protocol::Commands cmd;
        std::int64_t from;
        bool handed;
    };
    // The order matters: the refused messages come first and must leave 555 in control, since
    // nothing resets the robots between cases and the last one moves both to this client. The
    // robots are on different sides, so the hand-over is shown not to depend on the team.
    for (const Case& c : {Case{"1309 naming an unknown member", C::MSG_ROOM_SET_AI_CONTROL, 999, false},
                          Case{"1306 of an unknown member", C::MSG_ROOM_OUT_BROADCAST, 998, false},
                          Case{"1309 from the controller", C::MSG_ROOM_SET_AI_CONTROL, 555, true}}) {
        moved.set_userid(c.from);
        left.set_userid(c.from);
        if (c.cmd == C::MSG_ROOM_SET_AI_CONTROL)
            inject(kRoom, c.cmd, moved);
        else
            inject(kRoom, c.cmd, left);
        EXPECT_TRUE(controlled(c.handed ? kMe : 555)) << c.what;
    }
    EXPECT_TRUE(agentOn(*robots[0]) && agentOn(*robots[1]));
}

// Lifting the stop gives back the three permissions but not the AI itself, which stays off until
// activeAI is called.
TEST_F(AILifeTest, AStopEventLeavesTheTankPassiveUntilItsAIIsSwitchedOnAgain) {
    AITankPlayer* t = computer(10, 1, {0, 0, 0});
    drive(*t);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AI_STOP), true, false);
    EXPECT_FALSE(t->mAIEnable);
    EXPECT_FALSE(t->aiCanMove || t->aiCanAttack || t->aiLockTarget);
    EXPECT_TRUE(t->mNavAgent->isStopped());
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AI_STOP), false, false);
    EXPECT_TRUE(t->aiCanMove && t->aiCanAttack && t->aiLockTarget);
    EXPECT_FALSE(t->mAIEnable);
    t->activeAI(true);
    EXPECT_TRUE(t->mAIEnable);

    // A focus stop freezes the step: a moved tank reports nothing.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AI_FOCUS_STOP), true, false);
    // Counted after the focus stop and with the AI on again, so that moves sent earlier do not
    // matter and the silence cannot come from a switched-off AI. The 0.5 s that follow are 25
    // steps of 20 ms.
    const std::size_t moves = sent(protocol::Commands::MSG_ROOM_MOVE);
    t->transform()->setPosition({3, 0, 0});
    run(0.5);
    EXPECT_EQ(sent(protocol::Commands::MSG_ROOM_MOVE), moves);
}

// The fraction is the HP left over the record's maximum: 60 of 100 gives 0.6, and 20 of 100 gives
// 0.2, which is under 0.3 and makes the tank flee. A message without damage, or one about another
// tank, changes nothing, even though it carries a lower HP.
TEST_F(AILifeTest, DamageSetsTheHpFractionListsTheAttackerAndAWeakTankFlees) {
    AITankPlayer* t = computer(10, 1, {0, 0, 0});
    computer(31, 2, {0, 0, 10});
    drive(*t);
    struct Case {
        const char* what;
        std::int64_t tank;
        std::int32_t damage, hp;
        float healthpoint;  // the record's maximum
        float percent;
        bool listed, flees;
    };
    const Case cases[] = {
        {"no damage", 10, 0, 50, 100, 1, false, false},
        {"another tank's", 31, 40, 60, 100, 1, false, false},
        {"a hit", 10, 40, 60, 100, 0.6f, true, false},
        {"a hit under 0.3 from a healthier tank", 10, 40, 20, 100, 0.2f, true, true},
        {"no maximum HP: the fraction stays", 10, 40, 20, 0, 1, true, false},
        {"a negative maximum HP: the fraction stays", 10, 40, 20, -5, 1, true, false},
    };
    for (const Case& c : cases) {
        // One tank serves all the cases, so what a hit changes is put back first; the 1 set here
        // is also the value expected wherever the fraction must stay.
        t->hpPercent = 1;
        t->hateList_.clear();
        t->vigilanceLeaveTime = 0;
        t->roomTank->set_healthpoint(c.healthpoint);
        engine::LogCapture log;
        t->msgDamage(c.tank, 31, c.damage, c.hp, false);
        EXPECT_FLOAT_EQ(t->hpPercent, c.percent) << c.what;
        EXPECT_EQ(t->hateList_.size(), c.listed ? 1u : 0u) << c.what;
        EXPECT_EQ(t->vigilanceLeaveTime > now(), c.flees) << c.what;
        // The log is captured anew for each case, so the message must appear for a maximum of zero
        // or less and must be absent for the others.
        EXPECT_EQ(log.contains("maximum HP"), c.healthpoint <= 0) << c.what;
    }
}

// The level that counts is the logged-in player's, not the tank's, which is 10 in both rounds. At
// 5 the list of attackers is emptied, at 6 it is kept; the remaining checks hold at either level.
TEST_F(AILifeTest, DeathForgetsTheAttackersOnlyUpToTheConfiguredPlayerLevel) {
    for (const std::int32_t level : {5, 6}) {
        Player::current()->user->set_lv(level);
        AITankPlayer* t = computer(10 + level, 1, {0, 0, 0});
        drive(*t);
        // Filled by hand before onDead, so that an empty list or a cleared flag afterwards is the
        // work of the death and not the starting state.
        t->hateList_ = {31};
        t->lastSeeTarget = true;
        t->FSM_TRIGGER_MOVE_TO("1,0,1");
        t->onDead();
        EXPECT_EQ(t->hateList_.empty(), level == 5) << level;
        EXPECT_FALSE(t->lastSeeTarget);
        EXPECT_TRUE(t->focusSupperTriggerId.empty());
        EXPECT_FALSE(agentOn(*t));
    }
}

TEST_F(AILifeTest, EveryConditionReportsTheHpFractionSoADistanceConditionFollowsTheHp) {
    // An unknown condition is logged with the tank's path and fails; the next transition is tried.
    AvatarSpawn::sSetFSMNode(10, CFSM::fsmNodesFromText(R"([
        {"state": "calm", "default": true, "to": [
            {"state": "never", "conditions": [
                {"id": "FSM_CONDITION_NOPE", "type": "LESS", "valueType": "FLOAT", "value": "2"}]},
            {"state": "hurt", "conditions": [
                {"id": "FSM_CONDITION_DISTANCE", "type": "LESS", "valueType": "FLOAT", "value": "0.5"}]}]},
        {"state": "hurt"}, {"state": "never"}])"));
    // Capturing starts before the tank exists, because the unknown condition may be tried and
    // logged while the tank is still being set up.
    engine::LogCapture log;
    AITankPlayer* t = computer(10, 1, {0, 0, 0});
    ASSERT_TRUE(t->fsmCaster_);
    EXPECT_TRUE(t->mAIEnable);  // entering the first state switched it on
    run(0.6);                   // the agent is on once the position reset has finished
    const auto state = [&] { return t->fsmCaster_->fsmNodes[t->fsmCaster_->curStateIdx].fsmStateId; };
    EXPECT_TRUE(log.contains("AITankPlayer_10"));
    EXPECT_TRUE(log.contains("FSM_CONDITION_NOPE"));
    EXPECT_EQ(state(), "calm");
    // Leaves 55 of 100 HP, and 0.55 is not less than the 0.5 of the condition, so the state holds;
    // the next hit leaves 45, and 0.45 passes.
    t->msgDamage(10, 31, 45, 55, false);
    run(0.3);
    EXPECT_EQ(state(), "calm");
    t->msgDamage(10, 31, 10, 45, false);
    // Read before the next run, so the fraction must follow the damage at once. std::get also
    // requires the value to be held as a float, and throws otherwise.
    for (const char* id : {"FSM_CONDITION_HP", "FSM_CONDITION_DEAD", "FSM_CONDITION_DISTANCE",
                           "FSM_CONDITION_BEHIT", "FSM_CONDITION_TARGET_DEAD", "FSM_CONDITION_TARGET_LEAVE"})
        EXPECT_EQ(std::get<float>(t->FSMGetConditionValue(id)), 0.45f) << id;
    run(0.3);
    EXPECT_EQ(state(), "hurt");
}

TEST_F(AILifeTest, WithoutStoredNodesTheGameDataSwitchAloneSetsThePermissions) {
    for (const char* enable : {"0", "1"}) {
        // The setting is loaded before the tank is created, and each round makes a new tank, 10
        // for "0" and 11 for "1", so neither carries over permissions from the other.
        loadData({{"ai.enable", enable}});
        AITankPlayer* t = computer(enable[0] == '1' ? 11 : 10, 1, {0, 0, 0});
        EXPECT_EQ(t->aiCanMove && t->aiCanAttack && t->aiLockTarget, enable[0] == '1') << enable;
        // The caster exists even without nodes; a negative index means that no state was entered,
        // so no state can have set the permissions.
        EXPECT_LT(t->fsmCaster_->curStateIdx, 0);
    }
}

TEST_F(AILifeTest, AComputerTanksCombatValuesAreThoseOfLevelOneWhateverItsLevel) {
    const auto at = [](std::int32_t lv) {
        return NpcCreate::tankCreate(70, {"1001", lv, 1}, {"2001", lv, 1}, {"3001", lv, 1}, nullptr);
    };
    const auto one = at(1), ten = at(10);
    // Shows that the level did reach the tank, without which the equal values below would prove
    // nothing.
    EXPECT_EQ(ten->chassisLv(), 10);
    EXPECT_FLOAT_EQ(ten->attack(), one->attack());
    EXPECT_FLOAT_EQ(ten->armor(), one->armor());
    EXPECT_FLOAT_EQ(ten->healthpoint(), one->healthpoint());
    EXPECT_FLOAT_EQ(ten->speed(), one->speed());
    // Rules out that the values match merely because the equipment was not found and all of them
    // are zero.
    EXPECT_GT(one->healthpoint(), 0);
}

}  // namespace
}  // namespace game

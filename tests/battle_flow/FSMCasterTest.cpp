/*
 * Checks the state machine that FSMCaster runs for an owner: entering and leaving states, testing
 * conditions, choosing transitions and carrying out actions. The Owner struct supplies condition
 * values and logs every call it receives, so most tests compare this log and the current state
 * index. Actions end in one of three places: the owner, a named object in the scene or a Messenger
 * event. The last test reads the nodes from level text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "battle/flow/FSMCaster.h"
#include "core/Callback.h"
#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace game {
namespace {

using namespace CFSM;

// An owner that writes down what the machine asks and tells it.
struct Owner : ICFSM {
    std::map<std::string, FSMValue> values;
    std::vector<std::string> log;
    void FSMRegisterCondition() override { log.push_back("register"); }
    void FSMUnRegisterCondition() override { log.push_back("unregister"); }
    FSMValue FSMGetConditionValue(const std::string& id) override {
        log.push_back("ask " + id);
        // count is asked first because indexing a map would insert an entry. An unknown id gives
        // an empty value, which stands for an owner that has no answer.
        return values.count(id) ? values[id] : FSMValue{};
    }
    void FSMOnEnter(const std::string& id) override { log.push_back("enter " + id); }
    void FSMOnLeave(const std::string& id) override { log.push_back("leave " + id); }
    void FSMTrigger(FSMTriggerType type, const std::string& param) override {
        log.push_back(std::string("act ") + fsmTriggerName(type) + " " + param);
    }
};

FSMTriggerParam act(FSMTriggerType type, std::string param, std::string param2 = {}) {
    // The first member is the target object. Left empty, it makes the action go to the owner.
    return FSMTriggerParam{{}, type, std::move(param), std::move(param2)};
}

FSMNode node(std::string id, bool isDefault, std::vector<FSMConditonNode> out = {}) {
    FSMNode n;
    n.fsmStateId = id;
    n.isDefault = isDefault;
    // The state's id is part of both action texts, so a log line tells which state ran it and
    // whether it was entering or leaving.
    n.enterFSMTriggerId = {act(FSMTriggerType::FSM_TRIGGER_MOVE, "in " + id)};
    n.leaveFSMTriggerId = {act(FSMTriggerType::FSM_TRIGGER_LOCK, "out " + id)};
    n.otherFSMNodes = std::move(out);
    return n;
}

class FSMTest : public EngineWorld {
protected:
    Owner owner;
};

TEST_F(FSMTest, StartsInTheDefaultStateAndStaysIdleWithoutOne) {
    {
        // The inner block ends the machine's life before the last log line is checked. Its
        // destructor still calls the owner, so an owner has to outlive its machine.
        FSMCaster fsm(&owner);
        fsm.fsmInit({node("patrol", false), node("guard", true)});
        EXPECT_EQ(fsm.curStateIdx, 1);
        EXPECT_EQ(owner.log,
                  (std::vector<std::string>{"register", "enter guard", "act FSM_TRIGGER_MOVE in guard"}));
    }
    EXPECT_EQ(owner.log.back(), "unregister");

    Owner idleOwner;
    FSMCaster idle(&idleOwner);
    idle.fsmInit({node("a", false, {{"b", {}}}), node("b", false)});
    // With no default state the index stays at -1, and neither a check nor a direct request for an
    // existing state gets the machine going.
    idle.fsmCheck();
    idle.fsmSetTrigger("b");
    EXPECT_EQ(idle.curStateIdx, -1);
    EXPECT_EQ(idleOwner.log, std::vector<std::string>{"register"});
}

TEST_F(FSMTest, AllConditionsMustHoldAndTheFirstFailureStopsTheAsking) {
    FSMConditonNode flee{
        "flee",
        {{"FSM_CONDITION_HP", FSMConditionType::LESS, FSMConditionValueType::INT, "30"},
         {"FSM_CONDITION_DISTANCE", FSMConditionType::GREATER, FSMConditionValueType::FLOAT, "5.5"}}};
    FSMCaster fsm(&owner);
    fsm.fsmInit({node("fight", true, {flee}), node("flee", false)});

    owner.values = {{"FSM_CONDITION_HP", std::int32_t{50}}, {"FSM_CONDITION_DISTANCE", 9.0f}};
    owner.log.clear();
    fsm.fsmCheck();
    // HP 50 already fails, so the distance is not asked for. The order of the conditions therefore
    // decides which questions the owner gets.
    EXPECT_EQ(owner.log, std::vector<std::string>{"ask FSM_CONDITION_HP"});

    owner.values = {{"FSM_CONDITION_HP", std::int32_t{20}}, {"FSM_CONDITION_DISTANCE", 5.5f}};
    fsm.fsmCheck();
    EXPECT_EQ(fsm.curStateIdx, 0);  // 5.5 is not greater than 5.5

    owner.values["FSM_CONDITION_DISTANCE"] = 6.0f;
    fsm.fsmCheck();
    EXPECT_EQ(fsm.fsmNodes[static_cast<std::size_t>(fsm.curStateIdx)].fsmStateId, "flee");
}

TEST_F(FSMTest, TheFirstHoldingTransitionWinsWithOneLeaveAndOneEnter) {
    FSMCaster fsm(&owner);
    // A transition without conditions holds at once. Both targets qualify, and the order in the
    // list decides for b.
    fsm.fsmInit({node("a", true, {{"b", {}}, {"c", {}}}), node("b", false), node("c", false)});
    owner.log.clear();
    fsm.fsmCheck();
    // The owner is told before the actions run, on leaving as well as on entering, and the old
    // state is finished before the new one begins.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"leave a", "act FSM_TRIGGER_LOCK out a", "enter b",
                                                   "act FSM_TRIGGER_MOVE in b"}));
    EXPECT_EQ(fsm.curStateIdx, 1);
}

TEST_F(FSMTest, ValuesThatCannotBeComparedFailTheirCondition) {
    struct Case {
        FSMConditionValueType valueType;
        std::string text;
        FSMValue value;
        bool holds;
    };
    // All cases use LESS, with the owner's value on the left. The text must be a number as a
    // whole: if 2.5x were read as 2.5, then 1.0 would pass and the case would fail.
    const std::vector<Case> cases{
        {FSMConditionValueType::INT, "abc", std::int32_t{1}, false},  // unparsable value text
        {FSMConditionValueType::FLOAT, "2.5x", 1.0f, false},
        {FSMConditionValueType::INT, "3", FSMValue{}, false},        // the owner has no value
        {FSMConditionValueType::INT, "3", std::string("1"), false},  // a text is no number
        {FSMConditionValueType::FLOAT, "3", std::int32_t{2}, true},  // an integer compares as a number
        {FSMConditionValueType::INT, "3", 2.0f, true},
        {FSMConditionValueType::BOOL, "x", FSMValue{}, true},  // bool value types always hold
    };
    for (const auto& c : cases) {
        Owner o;
        o.values["v"] = c.value;
        FSMCaster fsm(&o);
        fsm.fsmInit({node("a", true, {{"b", {{"v", FSMConditionType::LESS, c.valueType, c.text}}}}),
                     node("b", false)});
        fsm.fsmCheck();
        // Where the first check already moved on to b, this one changes nothing, since b has no
        // way out.
        fsm.fsmCheck();  // a second failing check logs nothing new
        EXPECT_EQ(fsm.curStateIdx == 1, c.holds) << c.text;
    }
}

TEST_F(FSMTest, AMissingTargetStateLeavesTheMachineIdle) {
    FSMCaster fsm(&owner);
    fsm.fsmInit({node("a", true)});
    owner.log.clear();
    fsm.fsmSetTrigger("nowhere");
    // The old state is left properly and the owner hears the new name, but there is no node to
    // take enter actions from, and the index becomes -1.
    EXPECT_EQ(owner.log,
              (std::vector<std::string>{"leave a", "act FSM_TRIGGER_LOCK out a", "enter nowhere"}));
    EXPECT_EQ(fsm.curStateIdx, -1);
}

TEST_F(FSMTest, MessageActionsRaiseOnlyTheTutorialAndStopEvents) {
    std::vector<std::string> heard;
    Callback<> plain([&] { heard.push_back("op2"); });
    Callback<std::string> keyed([&](std::string key) { heard.push_back("trigger " + key); });
    Callback<> other([&] { heard.push_back("kill"); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TUTORIAL_OP2), plain);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGER), keyed);
    Messenger::AddListener("EVT_BATTLE_OVER_LEVEL", other);
    engine::LogCapture log;
    FSMCaster fsm(&owner);
    fsm.fsmTrigger({act(FSMTriggerType::FSM_TRIGGER_MESSAGE, "EVT_TUTORIAL_OP2"),
                    act(FSMTriggerType::FSM_TRIGGER_MESSAGE, "EVT_TUTORIAL_EVENTTRIGGER", "step2"),
                    act(FSMTriggerType::FSM_TRIGGER_MESSAGE, "EVT_BATTLE_OVER_LEVEL")});
    // The callbacks capture the local vector by reference, so they are removed before it goes out
    // of scope.
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TUTORIAL_OP2), plain);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGER), keyed);
    Messenger::RemoveListener("EVT_BATTLE_OVER_LEVEL", other);
    EXPECT_EQ(heard, (std::vector<std::string>{"op2", "trigger step2"}));
    EXPECT_TRUE(log.contains("EVT_BATTLE_OVER_LEVEL"));
    EXPECT_TRUE(FSMCaster::isAllowedMessage("EVT_AI_STOP"));
}

// A scene handler of the spawn action, reached by name.
struct SpawnHandler : engine::Component {
    std::vector<std::string> got;
    void FSM_TRIGGER_SPAWN(const std::string& param) { got.push_back(param); }
    static void describe(engine::TypeBuilder<SpawnHandler>& t) {
        // This binds the method to the text by which a message finds it, so the string has to
        // match the trigger's name.
        t.method("FSM_TRIGGER_SPAWN", &SpawnHandler::FSM_TRIGGER_SPAWN);
    }
};

TEST_F(FSMTest, AnActionWithAnObjectIsSentToThatObjectByName) {
    auto* target = engine::GameObject::Create("Spawn");
    auto* handler = target->AddComponent<SpawnHandler>();
    FSMCaster fsm(&owner);
    FSMTriggerParam p = act(FSMTriggerType::FSM_TRIGGER_SPAWN, "wave1");
    p.triggerObj = engine::Ref<engine::GameObject>(target);
    fsm.fsmTrigger({p});
    EXPECT_EQ(handler->got, std::vector<std::string>{"wave1"});
    // The log holds just the registration made by the constructor: an action with a target object
    // bypasses the owner.
    EXPECT_EQ(owner.log, std::vector<std::string>{"register"});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using namespace CFSM;

// An unnamed namespace opened again in the same source file is the same one, so the FSMTest
// fixture above is still visible here.
TEST_F(FSMTest, LevelTextGivesTheNodesOrANamedError) {
    const auto nodes = CFSM::fsmNodesFromText(R"([
        {"state": "guard", "default": true, "enter": [{"trigger": "FSM_TRIGGER_LOCK", "param": "p"}],
         "to": [{"state": "attack", "conditions": [
             {"id": "FSM_CONDITION_HP", "type": "LESS", "valueType": "FLOAT", "value": "30"}]}]},
        {"state": "attack", "leave": [{"trigger": "FSM_TRIGGER_MESSAGE", "param": "EVT_AI_STOP"}]}])");
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_TRUE(nodes[0].isDefault);
    EXPECT_EQ(nodes[0].enterFSMTriggerId[0].fsmTriggerId, FSMTriggerType::FSM_TRIGGER_LOCK);
    EXPECT_EQ(nodes[0].otherFSMNodes[0].conditions[0].valueType, FSMConditionValueType::FLOAT);
    EXPECT_EQ(nodes[1].leaveFSMTriggerId[0].fsmTriggerParam, "EVT_AI_STOP");
    EXPECT_TRUE(CFSM::fsmNodesFromText("").empty());
    // The texts fail at growing depth: broken JSON, an object in place of the list, an entry that
    // is no object, enter actions that are no list, an unknown trigger name and an unknown
    // comparison. All of them must end in the same error type, so a caller can catch it alone.
    for (const char* bad : {"{", "{}", "[1]", R"([{"enter": 3}])", R"([{"enter": [{"trigger": "FLY"}]}])",
                            R"([{"to": [{"conditions": [{"type": "MORE"}]}]}])"})
        EXPECT_THROW(CFSM::fsmNodesFromText(bad), MalformedInputError) << bad;
}

}  // namespace
}  // namespace game

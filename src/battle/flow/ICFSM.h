#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game::CFSM {

enum class FSMConditionType { BOOL = 0, LESS = 1, GREATER = 2, EQUAL = 3 };
enum class FSMConditionValueType { INT = 0, FLOAT = 1, BOOL = 2 };
enum class FSMTriggerType {
    FSM_TRIGGER_SPAWN = 0,
    FSM_TRIGGER_MOVE = 1,
    FSM_TRIGGER_MOVE_TO = 2,
    FSM_TRIGGER_ATTACK = 3,
    FSM_TRIGGER_LOCK = 4,
    FSM_TRIGGER_MESSAGE = 5,
};

// The name of an action type, which is also the scene message sent to an action's object.
const char* fsmTriggerName(FSMTriggerType type);

// The value of a condition as the owner reports it: an integer, a float or another kind.
using FSMValue = std::variant<std::monostate, std::int32_t, float, bool, std::string>;
using FSMGetConditionValueFunc = std::function<FSMValue()>;

struct FSMCondition {
    std::string conditionId;
    FSMConditionType type = FSMConditionType::BOOL;
    FSMConditionValueType valueType = FSMConditionValueType::INT;
    std::string value;
};

// One transition: its target state holds when all conditions hold.
struct FSMConditonNode {
    std::string fsmStateId;
    std::vector<FSMCondition> conditions;
};

struct FSMTriggerParam {
    engine::Ref<engine::GameObject> triggerObj;
    FSMTriggerType fsmTriggerId = FSMTriggerType::FSM_TRIGGER_SPAWN;
    std::string fsmTriggerParam;
    std::string fsmTriggerParam2;
};

// One state with its actions and its transitions in priority order.
struct FSMNode {
    std::string fsmStateId;
    bool isDefault = false;
    std::vector<FSMTriggerParam> enterFSMTriggerId;
    std::vector<FSMTriggerParam> leaveFSMTriggerId;
    std::vector<FSMConditonNode> otherFSMNodes;
};

// The unit a state machine runs: it answers conditions, hears state changes and performs actions.
class ICFSM {
public:
    virtual ~ICFSM() = default;
    virtual void FSMRegisterCondition() = 0;
    virtual void FSMUnRegisterCondition() = 0;
    virtual FSMValue FSMGetConditionValue(const std::string& conditionId) = 0;
    virtual void FSMOnEnter(const std::string& fsmStateId) = 0;
    virtual void FSMOnLeave(const std::string& fsmStateId) = 0;
    virtual void FSMTrigger(FSMTriggerType fsmTriggerType, const std::string& triggerParam) = 0;
};

}  // namespace game::CFSM

namespace game::CFSM {

// State nodes written as level data: a JSON array of
//   {"state", "default", "enter": [action], "leave": [action], "to": [{"state", "conditions": [condition]}]}
// with action {"trigger": "FSM_TRIGGER_MOVE", "param", "param2", "object": scene path} and condition
// {"id", "type": "LESS", "valueType": "INT", "value"}. Raises MalformedInputError naming what is wrong.
std::vector<FSMNode> fsmNodesFromText(std::string_view text);

// One action of a level's action list, with the scene path of its object ("" for none); the object
// itself is looked up by the list's user once the level stands.
struct FSMTriggerEntry {
    FSMTriggerParam param;
    std::string objectPath;
};

// A JSON list of actions in the form of the node text's ({"trigger", "param", "param2", "object"}); the
// kind is its name or its number. An entry whose kind is no action kind is logged (with `owner`) and left
// out. Raises MalformedInputError when the text is no list of objects.
std::vector<FSMTriggerEntry> fsmTriggersFromText(std::string_view text, const std::string& owner);

}  // namespace game::CFSM

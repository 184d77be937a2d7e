/*
 * Runs a state machine whose states, transitions and actions are plain data. fsmInit enters the
 * default state, each fsmCheck tests the transitions of the current state in list order, and
 * change performs the leave and enter steps, with fsmTrigger carrying out the attached actions.
 * The owner supplies condition values and performs unit actions, while message actions go out
 * through Messenger once isAllowedMessage accepts their name. FSMLevelMessages keeps the level's
 * part of those accepted names as counts per engine.
 */
#include "battle/flow/FSMCaster.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace game::CFSM {
namespace {

// The tutorial steps and the stop of the computer tanks: what the tutorial level's machines announce.
constexpr std::array kAllowedMessages{
    GameEvents::EVT_TUTORIAL_USE_ITEM_ATTACK,
    GameEvents::EVT_TUTORIAL_USE_ITEM_HEALTH,
    GameEvents::EVT_TUTORIAL_ATTACK_FIRST,
    GameEvents::EVT_TUTORIAL_SHOW_SUPPER_WEAPON,
    GameEvents::EVT_TUTORIAL_ATTACK_OTHER,
    GameEvents::EVT_TUTORIAL_RETURN,
    GameEvents::EVT_TUTORIAL_ONE_TANK,
    GameEvents::EVT_TUTORIAL_NOTICE_POSITION,
    GameEvents::EVT_TUTORIAL_AOTHER_TWO,
    GameEvents::EVT_TUTORIAL_LOCK_PLAYER,
    GameEvents::EVT_TUTORIAL_UNLOCK_PLAYER,
    GameEvents::EVT_TUTORIAL_OVER,
    GameEvents::EVT_TUTORIAL_OP2,
    GameEvents::EVT_TUTORIAL_TRIGGER,
    GameEvents::EVT_TUTORIAL_TRIGGER_KEY,
    GameEvents::EVT_TUTORIAL_EVENTTRIGGER,
    GameEvents::EVT_TUTORIAL_EVENTTRIGGERFINISHED,
    GameEvents::EVT_TUTORIAL_SHOWRESULT,
    GameEvents::EVT_AI_STOP,
};

// The owner's value as a number: integers and floats compare with each other, other kinds do not.
std::optional<double> numberOf(const FSMValue& v) {
    // Both conversions to double are exact, so an integer 3 and a float 3.0 compare as equal.
    if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (const auto* f = std::get_if<float>(&v)) return *f;
    return std::nullopt;
}

}  // namespace

// The returned text is the method name that fsmTrigger sends to a target object, so it must match
// the name of the receiver's handler. A value outside the enum gives an empty string.
const char* fsmTriggerName(FSMTriggerType type) {
    switch (type) {
        case FSMTriggerType::FSM_TRIGGER_SPAWN:
            return "FSM_TRIGGER_SPAWN";
        case FSMTriggerType::FSM_TRIGGER_MOVE:
            return "FSM_TRIGGER_MOVE";
        case FSMTriggerType::FSM_TRIGGER_MOVE_TO:
            return "FSM_TRIGGER_MOVE_TO";
        case FSMTriggerType::FSM_TRIGGER_ATTACK:
            return "FSM_TRIGGER_ATTACK";
        case FSMTriggerType::FSM_TRIGGER_LOCK:
            return "FSM_TRIGGER_LOCK";
        case FSMTriggerType::FSM_TRIGGER_MESSAGE:
            return "FSM_TRIGGER_MESSAGE";
    }
    return "";
}

// The owner is only pointed to, not owned, and the destructor calls it again, so it has to outlive
// the machine.
FSMCaster::FSMCaster(ICFSM* owner_) : owner(owner_) {
    if (owner) owner->FSMRegisterCondition();
}

FSMCaster::~FSMCaster() {
    if (owner) owner->FSMUnRegisterCondition();
}

bool FSMCaster::isAllowedMessage(const std::string& eventName) {
    for (const GameEvents event : kAllowedMessages)
        if (gameEventName(event) == eventName) return true;
    return FSMLevelMessages::contains(eventName);
}

// Names are counted, not just stored: when two objects add the same name the count is 2, and after
// one of them removes it the name is still accepted. Each add therefore needs a remove with the
// same list.
void FSMLevelMessages::add(const std::vector<std::string>& names) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine) return;
    auto& listeners = engine->facility<FSMLevelMessages>().listeners_;
    for (const auto& name : names)
        if (!name.empty()) ++listeners[name];
}

void FSMLevelMessages::remove(const std::vector<std::string>& names) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine) return;
    auto& listeners = engine->facility<FSMLevelMessages>().listeners_;
    for (const auto& name : names) {
        const auto it = listeners.find(name);
        // An entry is erased when its count reaches zero, which lets contains test for mere
        // presence. Names that were not noted, such as empty ones, are skipped.
        if (it != listeners.end() && --it->second <= 0) listeners.erase(it);
    }
}

bool FSMLevelMessages::contains(const std::string& name) {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine && engine->facility<FSMLevelMessages>().listeners_.count(name) > 0;
}

// An empty list leaves the machine as it was. The index is set before FSMOnEnter runs, so the
// owner already sees the new state during that call.
void FSMCaster::fsmInit(std::vector<FSMNode> nodes) {
    if (nodes.empty()) return;
    fsmNodes = std::move(nodes);
    for (std::size_t i = 0; i < fsmNodes.size(); ++i) {
        if (!fsmNodes[i].isDefault) continue;
        curStateIdx = static_cast<std::int32_t>(i);
        if (owner) owner->FSMOnEnter(fsmNodes[i].fsmStateId);
        fsmTrigger(fsmNodes[i].enterFSMTriggerId);
        return;
    }
}

// Gives the first match when ids repeat, and -1 for an unknown id, the same value that marks an
// idle machine.
std::int32_t FSMCaster::fsmGetStateIdx(const std::string& stateId) const {
    for (std::size_t i = 0; i < fsmNodes.size(); ++i)
        if (fsmNodes[i].fsmStateId == stateId) return static_cast<std::int32_t>(i);
    return -1;
}

void FSMCaster::fsmTrigger(const std::vector<FSMTriggerParam>& triggerParams) {
    // A copy: an action may change the machine's nodes while the list runs.
    const auto params = triggerParams;
    for (const auto& p : params) {
        // The order of the branches decides the route. A live target object receives an action of
        // any kind as a method call; without one, unit actions go to the owner and only message
        // actions reach the broadcast.
        if (engine::GameObject* target = p.triggerObj.get()) {
            target->SendMessage(fsmTriggerName(p.fsmTriggerId), p.fsmTriggerParam,
                                engine::SendMessageOptions::DontRequireReceiver);
        } else if (p.fsmTriggerId != FSMTriggerType::FSM_TRIGGER_MESSAGE) {
            if (owner) owner->FSMTrigger(p.fsmTriggerId, p.fsmTriggerParam);
        } else if (!isAllowedMessage(p.fsmTriggerParam)) {
            engine::Debug::LogWarning("state machine: message action '" + p.fsmTriggerParam +
                                      "' is no event level data may raise; dropped");
        } else if (p.fsmTriggerParam2.empty()) {
            // The second parameter selects the form of the broadcast: empty sends the event
            // without an argument, otherwise it travels as a string argument.
            Messenger::Broadcast(p.fsmTriggerParam, false);
        } else {
            Messenger::Broadcast<std::string>(p.fsmTriggerParam, p.fsmTriggerParam2, false);
        }
    }
}

void FSMCaster::logOnce(const std::string& key, const std::string& message) {
    // The insert succeeds only the first time for a key, so a bad condition tested on every check
    // is logged once per machine.
    if (logged_.insert(key).second) engine::Debug::LogWarning(message);
}

bool FSMCaster::holds(const FSMCondition& c) {
    // A BOOL condition holds without the owner being asked for a value. Past this point the owner
    // is used unchecked, which relies on fsmCheck having returned early without one.
    if (c.type == FSMConditionType::BOOL || c.valueType == FSMConditionValueType::BOOL) return true;
    const auto v = numberOf(owner->FSMGetConditionValue(c.conditionId));
    if (!v) {
        logOnce("value:" + c.conditionId,
                "state machine: condition '" + c.conditionId + "' has no number to compare; it fails");
        return false;
    }
    const bool integer = c.valueType == FSMConditionValueType::INT;
    std::optional<double> x;
    if (integer) {
        if (const auto parsed = HelperConversions::parseInt(c.value)) x = *parsed;
    } else if (const auto parsed = HelperConversions::parseFloat(c.value)) {
        x = *parsed;
    }
    if (!x) {
        logOnce("text:" + c.conditionId + "=" + c.value,
                "state machine: condition '" + c.conditionId + "' compares with '" + c.value +
                    "', which is no " + (integer ? "integer" : "number") + "; it fails");
        return false;
    }
    // A float condition compares in single precision, as its value was written.
    const double value = c.valueType == FSMConditionValueType::FLOAT ? static_cast<float>(*v) : *v;
    // By now x surely holds a number. That matters because an empty optional compares as less than
    // every number, which would make GREATER true.
    switch (c.type) {
        case FSMConditionType::LESS:
            return value < x;
        case FSMConditionType::GREATER:
            return value > x;
        case FSMConditionType::EQUAL:
            return value == x;
        case FSMConditionType::BOOL:
            return true;
    }
    return false;
}

bool FSMCaster::holds(const FSMConditonNode& transition) {
    // All conditions must hold, and a transition without conditions always does.
    for (const auto& c : transition.conditions)
        if (!holds(c)) return false;
    return true;
}

void FSMCaster::change(const std::string& targetId) {
    // The node is copied because the owner's calls and the leave actions may replace fsmNodes. The
    // index still names the old state while they run.
    const FSMNode left = fsmNodes[static_cast<std::size_t>(curStateIdx)];
    owner->FSMOnLeave(left.fsmStateId);
    fsmTrigger(left.leaveFSMTriggerId);
    // An unknown target sets the index to -1: the owner is still told of the id, no enter actions
    // run, and later checks return at once until fsmInit enters a state again.
    curStateIdx = fsmGetStateIdx(targetId);
    owner->FSMOnEnter(targetId);
    if (curStateIdx >= 0) fsmTrigger(fsmNodes[static_cast<std::size_t>(curStateIdx)].enterFSMTriggerId);
}

void FSMCaster::fsmCheck() {
    if (curStateIdx < 0 || !owner) return;
    // A copy again, since change receives its target id by reference from this list and the
    // actions it runs may replace the nodes.
    const auto transitions = fsmNodes[static_cast<std::size_t>(curStateIdx)].otherFSMNodes;
    for (const auto& transition : transitions) {
        if (!holds(transition)) continue;
        // The first transition that holds decides: one leave, one enter per check.
        change(transition.fsmStateId);
        return;
    }
}

// Skips the conditions, but still needs a current state. Naming the current state leaves it and
// enters it anew.
void FSMCaster::fsmSetTrigger(const std::string& fsmNewStateId) {
    if (curStateIdx < 0 || !owner) return;
    change(fsmNewStateId);
}

}  // namespace game::CFSM

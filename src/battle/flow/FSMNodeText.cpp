/*
 * Reads the JSON text of level data into the structures the state machine works with: full state
 * nodes through fsmNodesFromText, and plain action lists through fsmTriggersFromText. Both return
 * an empty result for empty text and throw MalformedInputError when the text or its nesting has
 * the wrong shape. They differ in two ways: nodes reject an unknown action kind and look up target
 * objects at once, while action lists leave such an entry out with a warning and keep the object's
 * path as text.
 */
#include <boost/json.hpp>

#include <array>
#include <optional>

#include "base/Errors.h"
#include "battle/flow/ICFSM.h"
#include "core/HelperConversions.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace game::CFSM {
namespace {

namespace json = boost::json;

// A missing key reads as empty text, so callers cannot tell it from an empty value.
std::string text(const json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? HelperConversions::hlpTextForm(*v) : std::string();
}

// The position of a name in the table becomes the enum value: "GREATER" stands at index 2 of
// kTypes and is cast from 2. Each table must therefore keep the order of its enum. A missing key
// gives the fallback, an unknown name throws.
template <class E, std::size_t N>
E named(const json::object& o, std::string_view key, const std::array<const char*, N>& names, E fallback) {
    const auto* v = o.if_contains(key);
    if (!v) return fallback;
    const std::string value = HelperConversions::hlpTextForm(*v);
    for (std::size_t i = 0; i < N; ++i)
        if (value == names[i]) return static_cast<E>(i);
    throw MalformedInputError("state nodes: '" + value + "' is no " + std::string(key));
}

const json::array& arrayOf(const json::object& o, std::string_view key) {
    // Static, so that the reference returned for a missing key stays valid. A key that is present
    // but null is no list and throws.
    static const json::array none;
    const auto* v = o.if_contains(key);
    if (!v) return none;
    if (!v->is_array()) throw MalformedInputError("state nodes: '" + std::string(key) + "' is no list");
    return v->as_array();
}

const json::object& objectOf(const json::value& v) {
    if (!v.is_object()) throw MalformedInputError("state nodes: an entry is no object");
    return v.as_object();
}

constexpr std::array<const char*, 6> kTriggers{"FSM_TRIGGER_SPAWN",   "FSM_TRIGGER_MOVE",
                                               "FSM_TRIGGER_MOVE_TO", "FSM_TRIGGER_ATTACK",
                                               "FSM_TRIGGER_LOCK",    "FSM_TRIGGER_MESSAGE"};
constexpr std::array<const char*, 4> kTypes{"BOOL", "LESS", "GREATER", "EQUAL"};
constexpr std::array<const char*, 3> kValueTypes{"INT", "FLOAT", "BOOL"};

std::vector<FSMTriggerParam> actions(const json::object& o, std::string_view key) {
    std::vector<FSMTriggerParam> out;
    for (const auto& entry : arrayOf(o, key)) {
        const auto& a = objectOf(entry);
        FSMTriggerParam p;
        p.fsmTriggerId = named(a, "trigger", kTriggers, FSMTriggerType::FSM_TRIGGER_MESSAGE);
        p.fsmTriggerParam = text(a, "param");
        p.fsmTriggerParam2 = text(a, "param2");
        // The object is looked up once, while the nodes are read, and the path is not kept, so an
        // object created later under that path is not picked up.
        if (const std::string path = text(a, "object"); !path.empty())
            p.triggerObj = engine::Ref<engine::GameObject>(engine::GameObject::Find(path));
        out.push_back(std::move(p));
    }
    return out;
}

// The action kind of an entry: its name or its number; none when it is neither.
std::optional<FSMTriggerType> kindOf(const json::object& a) {
    const auto* v = a.if_contains("trigger");
    if (!v) return FSMTriggerType::FSM_TRIGGER_MESSAGE;
    if (v->is_int64() || v->is_uint64()) {
        // An unsigned value too large for a signed one turns negative in the cast and fails the
        // range test. With six kinds, 3 gives FSM_TRIGGER_ATTACK and 6 gives none.
        const auto n = v->is_int64() ? v->as_int64() : static_cast<std::int64_t>(v->as_uint64());
        if (n >= 0 && n < static_cast<std::int64_t>(kTriggers.size())) return static_cast<FSMTriggerType>(n);
        return std::nullopt;
    }
    const std::string name = HelperConversions::hlpTextForm(*v);
    for (std::size_t i = 0; i < kTriggers.size(); ++i)
        if (name == kTriggers[i]) return static_cast<FSMTriggerType>(i);
    return std::nullopt;
}

}  // namespace

std::vector<FSMTriggerEntry> fsmTriggersFromText(std::string_view listText, const std::string& owner) {
    if (listText.empty()) return {};
    boost::system::error_code ec;
    const json::value root = json::parse(listText, ec);
    if (ec || !root.is_array()) throw MalformedInputError(owner + ": the actions are not a JSON list");
    std::vector<FSMTriggerEntry> out;
    std::size_t n = 0;
    for (const auto& entry : root.as_array()) {
        // Counts entries that are left out too, so the number in the warning is the entry's place
        // in the list, starting at 1.
        ++n;
        const auto& a = objectOf(entry);
        const auto kind = kindOf(a);
        if (!kind) {
            const auto* v = a.if_contains("trigger");
            engine::Debug::LogWarning(owner + ": action " + std::to_string(n) + " has the kind '" +
                                      (v ? HelperConversions::hlpTextForm(*v) : std::string()) +
                                      "', which is no action kind; left out");
            continue;
        }
        FSMTriggerEntry e;
        e.param.fsmTriggerId = *kind;
        e.param.fsmTriggerParam = text(a, "param");
        e.param.fsmTriggerParam2 = text(a, "param2");
        // Only the path is stored; finding the object is left to the caller.
        e.objectPath = text(a, "object");
        out.push_back(std::move(e));
    }
    return out;
}

// For example, a node with state "idle", default true and one "to" entry for "attack", whose
// condition has id "hp", type "LESS" and value "30", becomes one default node with one transition,
// compared as an integer because valueType is absent.
std::vector<FSMNode> fsmNodesFromText(std::string_view nodesText) {
    if (nodesText.empty()) return {};
    boost::system::error_code ec;
    const json::value root = json::parse(nodesText, ec);
    if (ec || !root.is_array()) throw MalformedInputError("state nodes: not a JSON list");
    std::vector<FSMNode> nodes;
    for (const auto& entry : root.as_array()) {
        const auto& o = objectOf(entry);
        FSMNode node;
        node.fsmStateId = text(o, "state");
        const auto* isDefault = o.if_contains("default");
        // Only the JSON value true marks a default state; the text "true" or the number 1 does
        // not.
        node.isDefault = isDefault && isDefault->is_bool() && isDefault->as_bool();
        node.enterFSMTriggerId = actions(o, "enter");
        node.leaveFSMTriggerId = actions(o, "leave");
        for (const auto& t : arrayOf(o, "to")) {
            const auto& to = objectOf(t);
            FSMConditonNode transition;
            transition.fsmStateId = text(to, "state");
            for (const auto& c : arrayOf(to, "conditions")) {
                const auto& co = objectOf(c);
                // A condition without a type becomes BOOL, which the state machine treats as
                // always holding.
                transition.conditions.push_back(FSMCondition{
                    text(co, "id"), named(co, "type", kTypes, FSMConditionType::BOOL),
                    named(co, "valueType", kValueTypes, FSMConditionValueType::INT), text(co, "value")});
            }
            node.otherFSMNodes.push_back(std::move(transition));
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace game::CFSM

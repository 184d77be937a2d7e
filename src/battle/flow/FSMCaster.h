#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/ICFSM.h"
#include "engine/Engine.h"

namespace game::CFSM {

// A small state machine of a computer-controlled unit. The states and their actions come from level
// data; the owner answers the conditions and performs the unit actions.
class FSMCaster {
public:
    explicit FSMCaster(ICFSM* owner);
    ~FSMCaster();
    FSMCaster(const FSMCaster&) = delete;
    FSMCaster& operator=(const FSMCaster&) = delete;

    // Stores the nodes and enters the first default state; without one the machine stays idle.
    void fsmInit(std::vector<FSMNode> nodes);
    // Takes the first transition of the current state that holds, if any.
    void fsmCheck();
    // A forced change to a named state.
    void fsmSetTrigger(const std::string& fsmNewStateId);
    std::int32_t fsmGetStateIdx(const std::string& stateId) const;
    void fsmTrigger(const std::vector<FSMTriggerParam>& triggerParams);

    // The events a message action may raise: the fixed list and the names the loaded level's spawn
    // points and triggers listen to (FSMLevelMessages); level data cannot raise any other.
    static bool isAllowedMessage(const std::string& eventName);

    std::vector<FSMNode> fsmNodes;
    std::int32_t curStateIdx = -1;
    ICFSM* owner = nullptr;

private:
    bool holds(const FSMConditonNode& transition);
    bool holds(const FSMCondition& condition);
    void change(const std::string& targetId);
    void logOnce(const std::string& key, const std::string& message);

    std::set<std::string> logged_;
};

// The event names the level's own objects listen to while they live, so the level's machines and
// triggers may raise them. Per engine; a name stays while any listener of it remains.
class FSMLevelMessages : public engine::Facility {
public:
    explicit FSMLevelMessages(engine::Engine&) {}

    // Of the running engine; without one nothing is noted.
    static void add(const std::vector<std::string>& names);
    static void remove(const std::vector<std::string>& names);
    static bool contains(const std::string& name);

private:
    std::map<std::string, int> listeners_;
};

}  // namespace game::CFSM

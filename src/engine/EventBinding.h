#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Argument.h"
#include "engine/Ref.h"

namespace engine {

class Component;
struct MethodInfo;

// A call stored with the event: a registered method on a target component, with a fixed argument or,
// when none is given, the argument the event is raised with.
struct PersistentCall {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    std::optional<Argument> argument;
};

// An event that controls raise (a click, a changed value): calls bound in scene data, then the
// listeners added by code, in the order they were added.
class EventBinding {
public:
    using Listener = std::function<void(const Argument&)>;

    void Invoke(const Argument& argument = {}) const;

    std::uint64_t AddListener(Listener listener);
    void RemoveListener(std::uint64_t id);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void addPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
    std::vector<PersistentCall>& persistentCalls() { return persistent_; }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }

private:
    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<std::uint64_t, Listener>> listeners_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine

/*
 * Raises an event by running its stored persistent calls first and then the listeners added by
 * code, each group in list order.
 */
#include "engine/EventBinding.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/TypeRegistry.h"

namespace engine {

void EventBinding::Invoke(const Argument& argument) const {
    // Copies: a call may rebind the event it is raised from.
    const auto persistent = persistent_;
    for (const auto& call : persistent) {
        Component* target = call.target.get();
        if (!target || !call.method) continue;
        const Argument& value = call.argument ? *call.argument : argument;
        Engine::guarded(*target, call.method->name.c_str(), [&] { call.method->call(*target, value); });
    }
    // Copied only now, so listeners that the persistent calls have just added or removed already
    // count in this raise.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(argument);
}

std::uint64_t EventBinding::AddListener(Listener listener) {
    // Ids count up and are not reused, so removing a stale id does nothing.
    const auto id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void EventBinding::RemoveListener(std::uint64_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine

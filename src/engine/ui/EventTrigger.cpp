#include "engine/ui/EventTrigger.h"

namespace engine::ui {

EventBinding& EventTrigger::entry(EventTriggerType type) {
    const int id = static_cast<int>(type);
    for (std::size_t i = 0; i < eventIDs.size() && i < callbacks.size(); ++i)
        if (eventIDs[i] == id) return callbacks[i];
    // Keep the two lists paired even when a document gave them different lengths.
    callbacks.resize(std::min(eventIDs.size(), callbacks.size()));
    eventIDs.resize(callbacks.size());
    eventIDs.push_back(id);
    return callbacks.emplace_back();
}

void EventTrigger::raise(EventTriggerType type) {
    const int id = static_cast<int>(type);
    // By index: a callback may add entries.
    for (std::size_t i = 0; i < eventIDs.size() && i < callbacks.size(); ++i)
        if (eventIDs[i] == id) {
            const EventBinding call = callbacks[i];
            call.Invoke();
        }
}

}  // namespace engine::ui

#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"

namespace game {

// Named requests to callback lists set in window data. Entries are the pairs (eventNames[i],
// triggerEvents[i]).
class FunctionTriggerHelper : public engine::Component {
public:
    std::vector<std::string> eventNames;
    std::vector<engine::EventBinding> triggerEvents;

    // Runs the callbacks of the first entry of that name; no match runs nothing.
    void attemptTrigger(const std::string& eventName);

    static void describe(engine::TypeBuilder<FunctionTriggerHelper>& t) {
        t.field("eventNames", &FunctionTriggerHelper::eventNames)
            .field("triggerEvents", &FunctionTriggerHelper::triggerEvents)
            .method("attemptTrigger", &FunctionTriggerHelper::attemptTrigger);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game

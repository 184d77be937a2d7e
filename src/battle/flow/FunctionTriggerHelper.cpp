/*
 * Matches a request name against two parallel lists; entries past the end of the shorter list are
 * never looked at.
 */
#include "battle/flow/FunctionTriggerHelper.h"

#include <algorithm>

namespace game {

void FunctionTriggerHelper::attemptTrigger(const std::string& eventName) {
    const std::size_t n = std::min(eventNames.size(), triggerEvents.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (eventNames[i] != eventName) continue;
        triggerEvents[i].Invoke();
        return;
    }
}

}  // namespace game

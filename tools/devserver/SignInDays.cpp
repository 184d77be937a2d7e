/*
 * Refreshes two daily records as a player enters: the time divided by 86400 gives a day number,
 * and hasdone becomes 1 only if a claim is held for that very day.
 */
#include "SignInDays.h"

#include "PlayerStates.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {

void openToday(const PlayerStates& states, std::int64_t accountId,
               game::protocol::EnterGameResponse::Data& data, std::int64_t nowSeconds) {
    const std::int64_t today = nowSeconds / 86400;
    for (const auto& active : data.active()) {
        if (!active) continue;
        const std::string no = active->activeno().value_or("");
        if (no == "continuelogin" || no == "goldfactory")
            active->set_hasdone(states.claimed(accountId, no, today) ? 1 : 0);
    }
}

}  // namespace devserver

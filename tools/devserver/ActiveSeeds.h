#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/account_items/enter_game.h"

namespace devserver {

// The activity schedule the server runs from the activity rows of the game data, fixed when it starts:
// most activities run for a month (the sign-in, login and daily ones have no bounds), "limit1" ends ten
// minutes after the start and "battlebonus" starts a day later. With it, each new player's activity
// records and quest progress: none but the level's and the first day of the daily gold.
class ActiveSeeds {
public:
    using Schedule = std::vector<std::shared_ptr<game::protocol::ClientActive>>;
    ActiveSeeds(const std::vector<std::string>& activityIds, const std::vector<std::string>& questIds,
                std::int64_t nowSeconds);

    const Schedule& schedule() const { return schedule_; }
    // Whether the activity is scheduled and runs at the time (bounds of 0 are open).
    bool runs(const std::string& id, std::int64_t nowSeconds) const;
    // A copy of the schedule for a reply.
    Schedule scheduleCopy() const;
    // The enter-game parts of a new player: the schedule, the activity records and the quests.
    void seed(game::protocol::EnterGameResponse::Data& data, std::int64_t accountId) const;

    // Adds online seconds to the player's daily online record ("dayonline", its extra); returns the
    // record, made when the player had none.
    static std::shared_ptr<game::protocol::Active> addOnlineSeconds(
        game::protocol::EnterGameResponse::Data& data, std::int64_t seconds);

    // The form of the "monthsign" record: the month ("YYYYMM"), its signed days, the re-signs used
    // and the milestones taken.
    static std::string monthSignText(const std::string& month, const std::vector<std::int64_t>& days,
                                     std::int64_t resigned, const std::vector<std::int64_t>& milestones);

private:
    Schedule schedule_;
    std::vector<std::string> activityIds_, questIds_;
};

}  // namespace devserver

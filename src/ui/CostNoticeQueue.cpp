/*
 * Works out the balance and the change text shown while cost notices are queued.
 */
#include "ui/CostNoticeQueue.h"

#include <fmt/format.h>

namespace game {

std::int64_t balanceBeforeQueued(std::int64_t balance, const std::string& key,
                                 const std::vector<CostNoticeData>& queue) {
    // A balance of 100 with -30 and +10 queued gives 100 + 30 - 10 = 120.
    for (const auto& queued : queue)
        if (queued.type == key) balance -= queued.changeVal;
    return balance;
}

std::string costNoticeText(std::int64_t change) {
    // Negative numbers bring their own sign; zero gets none.
    return change > 0 ? fmt::format("+{0}", change) : fmt::format("{0}", change);
}

}  // namespace game

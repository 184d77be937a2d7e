/*
 * Decides from plain numbers and strings alone when the season warning and the rating prompt are
 * due; the prompt check searches the ranks that ratingCandidates leaves after the stored position.
 */
#include "screens/garage/GarageRules.h"

#include <algorithm>

namespace game {

bool seasonWarningDue(std::int64_t endSeconds, std::int64_t beforeSeconds, std::int64_t nowMs) {
    const std::int64_t endMs = endSeconds * 1000;
    // The start is exclusive and the end inclusive: with an end of 100 and 10 seconds ahead, 90000
    // ms gives false, while 90001 and 100000 give true.
    return (endSeconds - beforeSeconds) * 1000 < nowMs && nowMs <= endMs;
}

std::vector<std::string> ratingCandidates(const std::vector<std::string>& ranks, int lastIdx) {
    // The clamp to 0 keeps a position below -1 from turning into a huge unsigned index.
    const auto from = static_cast<std::size_t>(std::max(lastIdx + 1, 0));
    if (from >= ranks.size()) return {};
    return {ranks.begin() + static_cast<std::ptrdiff_t>(from), ranks.end()};
}

bool ratingPromptDue(const RatingRule& rule, int level, int count, int lastIdx, const std::string& rankId) {
    if (level < rule.limitLv || count >= rule.limitCount) return false;
    const auto candidates = ratingCandidates(rule.ranks, lastIdx);
    return std::find(candidates.begin(), candidates.end(), rankId) != candidates.end();
}

}  // namespace game

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Whether the season-end warning is due: from `beforeSeconds` ahead of the season end up to the end
// itself. Seconds become milliseconds in 64 bits: a season end in seconds overflows 32 bits as ms.
bool seasonWarningDue(std::int64_t endSeconds, std::int64_t beforeSeconds, std::int64_t nowMs);

// The ranks of `ranks` after position `lastIdx` (all for -1, none at or past the end).
std::vector<std::string> ratingCandidates(const std::vector<std::string>& ranks, int lastIdx);

// Whether the rating prompt may open for the player's level and rank, given the count of prompts
// declined and the stored position.
struct RatingRule {
    int limitLv = 0, limitCount = 0;
    std::vector<std::string> ranks;
};
bool ratingPromptDue(const RatingRule& rule, int level, int count, int lastIdx, const std::string& rankId);

}  // namespace game

/*
 * Reduces battle-win reward texts to kind and count pairs and picks out the one to show as new.
 * parseAll runs each entry through parse and leaves out those it refuses; newest compares two such
 * lists by both kind and count.
 */
#include "protocol/room/BattleWinReceives.h"

#include <algorithm>

#include "protocol/room/RoomTexts.h"

namespace game::protocol {
namespace {

constexpr std::int64_t kFirstTemporaryWeapon = 2500;
constexpr std::int64_t kLastTemporaryWeapon = 2999;

}  // namespace

bool BattleWinReceives::isTemporaryWeapon(std::string_view kind) {
    const auto number = RoomTexts::toInt64(kind);
    return number && *number >= kFirstTemporaryWeapon && *number <= kLastTemporaryWeapon;
}

std::optional<WinRewardPair> BattleWinReceives::parse(std::string_view entry, const IsCoating& isCoating) {
    const auto parts = RoomTexts::split(entry);
    if (parts.size() < 4) return std::nullopt;
    const std::string_view kind = parts[0];
    // "vip_1_x_30" gives count 30, while "1200_5_x_30" gives 5 unless isCoating accepts 1200.
    // isCoating may be empty: it is tested before the call, because calling an empty std::function
    // throws.
    const bool timed = kind == "vip" || isTemporaryWeapon(kind) || (isCoating && isCoating(kind));
    return WinRewardPair{std::string(kind), RoomTexts::toInt32(timed ? parts[3] : parts[1]).value_or(0)};
}

std::vector<WinRewardPair> BattleWinReceives::parseAll(const std::vector<std::string>& entries,
                                                       const IsCoating& isCoating) {
    std::vector<WinRewardPair> pairs;
    for (const auto& entry : entries) {
        if (auto pair = parse(entry, isCoating)) pairs.push_back(std::move(*pair));
    }
    return pairs;
}

std::optional<WinRewardPair> BattleWinReceives::newest(const std::vector<WinRewardPair>& kept,
                                                       const std::vector<WinRewardPair>& received) {
    std::optional<WinRewardPair> found;
    for (const auto& pair : received) {
        // The search does not stop at the first hit, so a later new pair replaces an earlier one
        // and the last one wins.
        if (std::find(kept.begin(), kept.end(), pair) == kept.end()) found = pair;
    }
    return found;
}

}  // namespace game::protocol

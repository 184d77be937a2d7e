#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::protocol {

// One received entry of a battle-win reward as the win-reward window shows it: its kind ("vip" or an
// item number) and its count.
struct WinRewardPair {
    std::string kind;
    std::int32_t count = 0;
    bool operator==(const WinRewardPair&) const = default;
};

// The entries of `BattleWinReward.receives`: "kind_amount_x_duration" (at least four parts joined by '_').
struct BattleWinReceives {
    // Whether an item number is a coating, whose entries count by duration. Supplied by the caller from
    // the item table.
    using IsCoating = std::function<bool(std::string_view itemno)>;

    // The temporary weapons (super weapons), equipment numbers 2500 to 2999.
    static bool isTemporaryWeapon(std::string_view equipno);

    // The pair of one entry: the count is the duration for kinds that last a limited time ("vip",
    // coatings, the temporary weapons 2500 to 2999) and the amount otherwise; a count that is not a decimal
    // integer reads as 0. nullopt for an entry of fewer than four parts, which the caller skips.
    static std::optional<WinRewardPair> parse(std::string_view entry, const IsCoating& isCoating);

    // The pairs of all well-formed entries, in list order.
    static std::vector<WinRewardPair> parseAll(const std::vector<std::string>& entries,
                                               const IsCoating& isCoating);

    // The newly received pair: the last pair of `received` whose kind and count match no pair of
    // `kept`; nullopt when none is new (the previous newly received entry then stands).
    static std::optional<WinRewardPair> newest(const std::vector<WinRewardPair>& kept,
                                               const std::vector<WinRewardPair>& received);
};

}  // namespace game::protocol

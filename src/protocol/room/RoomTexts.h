#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::protocol {

// Readers and writers of the texts that room records pack several values into.
struct RoomTexts {
    // A decimal integer filling the whole text (an optional '-' then digits, within the type's range).
    static std::optional<std::int64_t> toInt64(std::string_view text);
    static std::optional<std::int32_t> toInt32(std::string_view text);

    // The text cut at every `separator`; an empty text gives one empty part.
    static std::vector<std::string_view> split(std::string_view text, char separator = '_');

    // One entry of `RoomBossBattle.blood`: "{member id}_{damage}", text after a second '_' ignored.
    // nullopt unless both numbers read as decimal integers.
    struct BossDamage {
        std::int64_t memberId = 0;
        std::int32_t damage = 0;
    };
    static std::optional<BossDamage> bossDamage(std::string_view entry);

    // `RoomOverRewardBroadcast.itemno`: the reward key and the star text before and after the first '_',
    // text after a second '_' dropped. nullopt for an absent text or one without '_' (the pick is rejected).
    struct RewardPick {
        std::string key;
        std::string star;
    };
    static std::optional<RewardPick> rewardPick(const std::optional<std::string>& itemno);

    // `NewFinishRequest.Params.index`: a whole step in decimal digits (123456789 gives "123456789"); a step
    // between whole numbers as a single-precision number with at most seven significant digits (2.5 gives
    // "2.5").
    static std::string tutorialStepIndex(std::int32_t step);
    static std::string tutorialStepIndex(double step);
};

}  // namespace game::protocol

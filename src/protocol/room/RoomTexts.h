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

    // `NewFinishRequest.Params.index`: the step as a single-precision number in its general form with at
    // most seven significant digits (12 gives "12", 123456789 gives "1.234568E+08").
    static std::string tutorialStepIndex(std::int32_t step);
};

}  // namespace game::protocol

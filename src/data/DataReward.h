#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/DataRewardBase.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

// A reward row: its description and the JSON array text of its reward-base group keys.
struct RewardInfo {
    RewardInfo(std::string desp, std::string rewardbaseKey)
        : desp(std::move(desp)), rewardbaseKey(std::move(rewardbaseKey)) {}

    std::string desp, rewardbaseKey;
};

class DataReward : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The reward lines of the reward id, from the registry's reward-base table; empty for an absent id.
    std::vector<RewardBaseData> drbGetReward(std::string_view rewardId) const;
    std::vector<RewardBaseData> drbGetReward(std::string_view rewardId, const DataRewardBase& bases) const;
    std::vector<std::string> dtrGetRewardBaseKey(std::string_view rewardId) const;
    const std::string& dtrGetRewardDesp(std::string_view rewardId) const {
        return rewardInfos_.at(rewardId).desp;
    }

private:
    RowMap<RewardInfo> rewardInfos_{"reward table"};
};

// The crystals of the social-account linking reward: the count of the first "crystal" line of the
// configured binding reward; none without the tables or such a line.
std::optional<std::int32_t> bindRewardCrystals();

}  // namespace game

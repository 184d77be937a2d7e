#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A bracket of ranking positions and its reward id.
struct RankRewardInfo {
    std::int32_t from = 0, to = 0;
    std::string rewardId;
};

// A ranking and its brackets in data order.
struct RankInfo {
    explicit RankInfo(const JsonRow& row);

    std::string rankId;
    std::string rankDesc;  // not in the data
    std::vector<RankRewardInfo> rankRewards;
};

class DataRank : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const RankInfo& rankGet(std::string_view rankId) const { return dataRanks.at(rankId); }
    // Null when the table has no such ranking.
    const RankInfo* rankFind(std::string_view rankId) const { return dataRanks.find(rankId).get(); }
    const std::vector<RankRewardInfo>& rankGetRewardInfo(std::string_view rankId) const {
        return rankGet(rankId).rankRewards;
    }

private:
    RowMap<RankInfo> dataRanks{"rank table"};
};

}  // namespace game

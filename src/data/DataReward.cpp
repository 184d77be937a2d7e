/*
 * Resolves a reward id in two steps: the reward row holds JSON text with group keys, and the
 * reward-base table turns that text into reward lines. The table comes either from the caller or
 * from the DataAccessor registry. The linking reward takes the same path, starting from the id in
 * the configuration.
 */
#include "data/DataReward.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

void DataReward::jsdInit(std::string_view, const json::object& jsd) {
    RowBlock<RewardInfo> block(jsd.size());
    forEachRow("reward", jsd, [&](std::string_view key, const JsonRow& row) {
        rewardInfos_.put(std::string(key), block.add(row.text("desp"), row.text("rewardbase")));
    });
}

// An absent id returns before the registry is asked for the reward-base table.
std::vector<RewardBaseData> DataReward::drbGetReward(std::string_view rewardId) const {
    if (!rewardInfos_.contains(rewardId)) return {};
    return drbGetReward(rewardId, *DataAccessor::instance().rwdBaseGetData());
}

std::vector<RewardBaseData> DataReward::drbGetReward(std::string_view rewardId,
                                                     const DataRewardBase& bases) const {
    auto reward = rewardInfos_.find(rewardId);
    if (!reward) return {};
    return bases.drbGetReward(reward->rewardbaseKey);
}

std::vector<std::string> DataReward::dtrGetRewardBaseKey(std::string_view rewardId) const {
    const auto what = fmt::format("reward '{}' rewardbase", rewardId);
    std::vector<std::string> keys;
    for (const auto& e :
         jsonparse::arrayValue(jsonparse::parse(rewardInfos_.at(rewardId).rewardbaseKey, what), what)) {
        const auto* s = e.if_string();
        // Stricter than the reward-base lookup, which accepts other values by their text form:
        // here ["a", 5] throws at the 5 and no partial list is returned.
        if (!s) throw DataLoadError(fmt::format("{}: a group key is not a text", what));
        keys.emplace_back(*s);
    }
    return keys;
}

std::optional<std::int32_t> bindRewardCrystals() {
    const DataAccessor& data = DataAccessor::instance();
    if (!data.dataMaps().find("config") || !data.dataMaps().find("reward")) return std::nullopt;
    const auto config = data.configGetData();
    const auto rewards = data.rwdGetData();
    // Counts are not added up: crystal lines of 50 and 20 give 50. The result is above 0, because
    // drbGetReward has already dropped lines with a smaller count.
    for (const RewardBaseData& line : rewards->drbGetReward(config->dtcGetBindReward()))
        if (line.type == "crystal") return line.count;
    return std::nullopt;
}

}  // namespace game

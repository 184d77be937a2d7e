#include "data/DataRank.h"

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

RankInfo::RankInfo(const JsonRow& row) : rankId(row.text("id")) {
    const json::value& reward = row.get("reward");
    json::value fromText;  // only when the list is held as text; a parsed list is read in place
    const json::value& parsed =
        reward.is_array() ? reward : (fromText = row.parse("reward", row.text("reward")));
    for (const auto& bracket : row.arrayOf("reward", parsed)) {
        JsonRow entry(row.table(), row.key(), bracket);
        rankRewards.push_back({entry.strictInt("start"), entry.strictInt("to"), entry.text("reward")});
    }
}

void DataRank::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<RankInfo>(dataRanks, "rank", jsd);
}

}  // namespace game

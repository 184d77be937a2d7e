/*
 * Loads groups of reward lines and copies them out as RewardBaseData. A group is built completely,
 * one line at a time, before it is stored under its key. Lookups then work either from JSON text
 * naming several groups or from one bare group key, and the two differ in which lines they keep
 * and how they report a missing group.
 */
#include "data/DataRewardBase.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"
#include "engine/Debug.h"

namespace json = boost::json;

namespace game {

// The order of the reads decides what survives a bad member. If "percent" fails, count and msgId
// stay, percent and star are 0, and life, type and showType are empty. readAmount is set directly
// after the count, so it tells the group loader whether the line got past its first member.
RewardBaseInfo::RewardBaseInfo(const JsonRow& row) {
    try {
        count = row.strictInt("count");
        readAmount = true;
        msgId = row.text("msgid");
        percent = row.strictInt("percent");
        star = row.strictInt("star");
        life = row.text("life");
        type = row.text("type");
        showType = row.text("showType");
    } catch (const DataLoadError& e) {
        const json::value* id = row.find("id");
        // Without an id the log could not say which line is broken, so the error goes on to the
        // caller instead.
        if (!id || id->is_null()) throw;
        engine::Debug::LogError(
            fmt::format("[RewardBase Data Bug] {0} > {1}", HelperConversions::hlpTextForm(*id), e.what()));
    }
}

RewardBaseData RewardBaseInfo::toData() const {
    // An empty life, including one left unread after an earlier failure, becomes -1 and is not
    // converted to a number.
    const std::int32_t lift = life.empty() ? -1 : HelperConversions::hlpObjectToInt(life);
    return RewardBaseData(type, count, star, lift, showType);
}

void DataRewardBase::jsdInit(std::string_view, const json::object& jsd) {
    for (const auto& member : jsd) {
        const auto what =
            fmt::format("game data table 'rewardbase', row '{}'", std::string_view(member.key()));
        auto group = std::make_shared<std::vector<RewardBaseInfo>>();
        for (const auto& line : jsonparse::arrayOf(member.value(), what)) {
            RewardBaseInfo info(JsonRow("rewardbase", member.key(), line));
            if (info.readAmount) {
                group->push_back(std::move(info));
            } else {
                engine::Debug::LogWarning(
                    fmt::format("{}: a line with neither kind nor amount left out", what));
            }
        }
        // The group is stored even when all its lines were left out, so a lookup finds an empty
        // group rather than reporting a missing key.
        rewardBaseList_.put(std::string(member.key()), std::move(group));
    }
}

// A missing group is logged and skipped, and the other groups still count. A key listed twice adds
// its lines twice.
std::vector<RewardBaseData> DataRewardBase::drbGetReward(std::string_view rewardBaseKeys) const {
    std::vector<RewardBaseData> out;
    for (const auto& key :
         jsonparse::arrayValue(jsonparse::parse(rewardBaseKeys, "reward base keys"), "reward base keys")) {
        const std::string groupKey = HelperConversions::hlpTextForm(key);
        auto group = rewardBaseList_.find(groupKey);
        if (!group) {
            Logger::Log(fmt::format("DataRewardBase --> miss key {0}", groupKey), "white");
            continue;
        }
        for (const auto& line : *group)
            if (line.count > 0) out.push_back(line.toData());
    }
    return out;
}

// Takes the group key itself, not JSON text, and keeps lines whose count is 0 or less.
std::vector<RewardBaseData> DataRewardBase::drbGetRewardBySimpleKey(
    std::string_view rewardBaseSimpleKey) const {
    std::vector<RewardBaseData> out;
    auto group = rewardBaseList_.find(rewardBaseSimpleKey);
    if (!group) {
        Logger::LogError(fmt::format("DataRewardBase --> miss key {0}", rewardBaseSimpleKey), "red");
        return out;
    }
    for (const auto& line : *group) out.push_back(line.toData());
    return out;
}

}  // namespace game

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// An action with its texts, settings and rewards by step.
struct ActionInfo {
    explicit ActionInfo(const JsonRow& row);

    std::string ActionId, ActionName, ActionDesp;
    std::int32_t ActionStart, ActionLast, ActionRewardtime, ActionTerms;
    std::string ActionReward;  // JSON object text: step number -> reward
};

class DataAction : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const ActionInfo& actGetInfo(std::string_view ActNo) const { return dataAct_.at(ActNo); }
    const std::string& getActName(std::string_view ActNo) const { return actGetInfo(ActNo).ActionName; }
    const std::string& getActDesp(std::string_view ActNo) const { return actGetInfo(ActNo).ActionDesp; }
    std::int32_t getActStart(std::string_view ActNo) const { return actGetInfo(ActNo).ActionStart; }
    std::int32_t getActLast(std::string_view ActNo) const { return actGetInfo(ActNo).ActionLast; }
    std::int32_t getActRewardtime(std::string_view ActNo) const { return actGetInfo(ActNo).ActionRewardtime; }
    std::int32_t getActTerms(std::string_view ActNo) const { return actGetInfo(ActNo).ActionTerms; }
    // Step number to reward texts; "action_01" holds arrays of texts, the others one text per step.
    std::map<std::int32_t, std::vector<std::string>> getActReward(std::string_view ActNo) const;

private:
    RowMap<ActionInfo> dataAct_{"action table"};
};

}  // namespace game

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One reward line as the reward screens read it.
struct RewardBaseData {
    RewardBaseData(std::string type, std::int32_t count, std::int32_t star, std::int32_t lift,
                   std::string showtype)
        : type(std::move(type)), showtype(std::move(showtype)), count(count), star(star), lift(lift) {}

    std::string type;  // currency or counter key, or the id of what is given
    std::string showtype;
    std::int32_t count, star;
    std::int32_t lift;  // lifetime in seconds; -1 for none
};

// One line of a reward-base group as read. A bad member is logged and leaves it and the later members at
// their defaults, so that one broken line does not stop the load; the line keeps what it read before and
// is used as usual. A line that failed at its first member (the amount) read nothing: its group leaves it
// out.
struct RewardBaseInfo {
    explicit RewardBaseInfo(const JsonRow& row);

    std::int32_t count = 0;
    std::string msgId;
    std::int32_t percent = 0, star = 0;
    std::string life, type, showType;
    bool readAmount = false;

    RewardBaseData toData() const;
};

class DataRewardBase : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The lines of every group named in the JSON array text, in order, lines with no count left out.
    std::vector<RewardBaseData> drbGetReward(std::string_view rewardBaseKeys) const;
    // Every line of one group.
    std::vector<RewardBaseData> drbGetRewardBySimpleKey(std::string_view rewardBaseSimpleKey) const;

private:
    RowMap<std::vector<RewardBaseInfo>> rewardBaseList_{"reward base table"};
};

}  // namespace game

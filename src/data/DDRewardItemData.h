#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// One step of a spending activity as the activity screens list it.
struct DDRewardItemData {
    using Method = std::function<void(const std::string&, std::int32_t)>;

    DDRewardItemData(std::string id, std::int32_t idx, std::string type, std::int32_t num,
                     std::string rewardId, Method method)
        : id(std::move(id)),
          idx(idx),
          type(std::move(type)),
          num(num),
          rewardId(std::move(rewardId)),
          method(std::move(method)) {}

    std::string id;    // activity number
    std::int32_t idx;  // step index
    std::string type;  // cost item or currency key
    std::int32_t num;  // cost amount
    std::string rewardId;
    Method method;  // click action, may be empty
};

}  // namespace game

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// What the activity service (ActiveCaster) answers for the layers below it.
class ActivityService {
public:
    static constexpr const char* kServiceName = "activities";
    using TimeMap = std::vector<std::pair<std::string, std::int64_t>>;
    virtual ~ActivityService() = default;

    // actGetActiveNextStartTimeMaps / actGetActiveNextFinishTimeMaps.
    virtual TimeMap nextStartTimes() = 0;
    virtual TimeMap nextFinishTimes() = 0;
    // The monthly sign-in reward key (none or empty: the base reward).
    virtual std::optional<std::string> monthSignInRewardKey() = 0;

    // actGetDisCountDic: the current shop discounts, group key to entry key ("all", a shop number or a
    // category word) to percent, both in their order.
    using DiscountGroups =
        std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::int32_t>>>>;
    virtual DiscountGroups discountGroups() = 0;
    // actGetEquipSpeedDisCount, actGetDriverSpeedDisCount, actGetDriverLvUpDisCount: the percent of the
    // full price for an upgrade key (100 without a discount).
    virtual float equipSpeedDiscount(const std::string& key) = 0;
    virtual float driverSpeedDiscount(const std::string& key) = 0;
    virtual float driverLvUpDiscount(const std::string& key) = 0;
    // actCanBuyFestivalbuyTime: whether a festival sale still offers the shop entry.
    virtual bool canBuyFestivalTime(const std::string& shopno) = 0;
    // curADEndTimeMap: the end time (server milliseconds) of each advert activity.
    virtual TimeMap adEndTimes() = 0;
};

}  // namespace game

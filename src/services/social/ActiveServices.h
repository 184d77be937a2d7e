#pragma once
#include "data/ActivityService.h"

namespace game {

// The activity service of the current player as the layers below reach it: its time-left maps and
// advert end times, and the script modules' month sign-in key, discounts and festival offers. Without
// a logged-in player, or without the script layer, the answers are those of no activity.
class ActiveActivityService final : public ActivityService {
public:
    TimeMap nextStartTimes() override;
    TimeMap nextFinishTimes() override;
    std::optional<std::string> monthSignInRewardKey() override;
    DiscountGroups discountGroups() override;
    float equipSpeedDiscount(const std::string& key) override;
    float driverSpeedDiscount(const std::string& key) override;
    float driverLvUpDiscount(const std::string& key) override;
    bool canBuyFestivalTime(const std::string& shopno) override;
    TimeMap adEndTimes() override;
};

}  // namespace game

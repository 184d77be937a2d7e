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
};

}  // namespace game

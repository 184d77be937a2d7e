#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/PlayerModules.h"

namespace game {

// What the timed notices read of the module services above the UI layer, and the follow-ups they ask
// of them. Times are server seconds unless named otherwise.
class TimeNoticeSource {
public:
    static constexpr const char* kServiceName = "timed notice sources";
    virtual ~TimeNoticeSource() = default;

    struct Activity {
        std::string id;
        std::int64_t start = 0, endtime = 0;
    };
    // A match activity of a PvE room type found in the activity table; times in server milliseconds.
    struct MatchActivity {
        std::string roomTypeId;
        std::int64_t startMs = 0, endMs = 0;
    };
    struct Power {
        std::int32_t count = 0;
        std::int64_t updateTime = 0;       // the last recovery, server seconds
        std::int64_t intervalSeconds = 0;  // the recovery interval for this player
    };

    virtual Records<protocol::Equip> equips() = 0;
    virtual Records<protocol::Driver> drivers() = 0;
    virtual Records<protocol::Skin> skins() = 0;
    virtual std::vector<Activity> activities() = 0;
    virtual std::vector<MatchActivity> matchActivities() = 0;
    virtual std::optional<Power> power() = 0;
    virtual bool tutorialRunning() = 0;

    virtual void activeStart(const std::string& activityId) = 0;
    virtual void activeOver(const std::string& activityId) = 0;
    virtual void requestAutoPower() = 0;
    virtual void requestActiveConfigList() = 0;
};

}  // namespace game

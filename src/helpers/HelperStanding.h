#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
struct Sprite;
}
}  // namespace engine

namespace game {

// The player's standing as the garage, driver, VIP and stamina screens ask for it.
struct HelperStanding {
    using Marks = std::vector<engine::GameObject*>;

    // VIP is on while the player's record is held and its expiry lies ahead or its level is 1 or more.
    static bool hlpGetPlyVipIsOn();
    // The element of the configured per-VIP-level list for `VIPCount` (the last one past the end).
    static std::int64_t hlpGetVipMaxValue(const std::string& ConfigKey, std::int32_t VIPCount);
    // Seconds between automatic stamina refills, shortened by the VIP level's percentage.
    static std::int32_t GetPowerBetweenTime();
    // The share (0 to 1) by which VIP shortens part upgrades.
    static float GetLevelUpBetweenTimeReducePercent();
    static std::shared_ptr<const engine::ui::Sprite> GetVipSmallIconSprite(std::int32_t VipCount);
    static std::shared_ptr<const engine::ui::Sprite> GetVipIconSprite(std::int32_t VipCount);
    static bool GoldCupIsOn();
    static bool LGoldCupIsOn();

    // "Lock" for a seat the player has not opened, else the number of the driver in it (none when
    // empty); none for an index outside 0-3.
    static std::optional<std::string> GetPlaceSignByIndex(std::int32_t usedriverIndex);
    static std::int32_t hlpGetDrvierLvUpingcount();
    static std::int32_t Getdriverlvuplimitcount() { return 1; }
    // Lights the mark of the first open, empty seat when an unseated driver waits.
    static void hlpDriverUpNotice(const Marks* DirverNotieByOrders, const Marks* buttons);
    // Lights each seated driver's training, trained or can-train mark.
    static void hlpDriverLvUpNotice(const Marks* DirverNotieByOrders, const Marks* buttons,
                                    const Marks* DriverLvUpingNoticeByOrders,
                                    const Marks* DriverLvUpedNoticeByOrders);

    static std::string scoreIdGet(std::int32_t teamLv);
    static std::string scoreIdGet();
    static std::string scoreIdMaxGet();
    static std::string militaryIdGet(std::int32_t militaryLv);
    // The group id of a score id; FormatError for a text that is no integer.
    static std::optional<std::string> GetScoreIdType(std::string_view scoreId);
    static std::optional<std::string> SwitchJoinTypeKey(std::int32_t typeValue);
    static std::optional<std::string> SwitchJobTypeKey(std::int32_t typeValue);
    static bool IsLegionRank(std::string_view rankType) {
        return rankType == "termactive" || rankType == "legionweek";
    }
};

}  // namespace game

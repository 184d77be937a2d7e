#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GetItemsType.h"
#include "data/HelperService.h"
#include "ui/GetItemsWindow.h"

namespace game {

// The got-items popup and the icon and text of every reward entry.
struct HelperRewards {
    struct AsMailExtrRewardCountInfo {
        std::int32_t Count = 0;
        std::int32_t Star = 0;
        std::int32_t SecondTime = 0;
        bool operator==(const AsMailExtrRewardCountInfo&) const = default;
    };

    // The gains of `gits` over what the player holds now, in the got-items window's order.
    static GetItemsWindow::ItemDic hlpGetItemGains(const GetItemsType& gits, bool isshowexp, bool& show);
    // Opens "GetItemWindow" with the gains when there is at least one to show.
    static void hlpShowGetItem(const GetItemsType& gits, std::function<void()> method, bool isTur,
                               const std::optional<std::string>& title, bool isshowexp);
    static void GetUnKnowIdResourceAndDes(const std::string& id, std::int32_t count, std::int32_t lefttime,
                                          std::string& sourcekey, std::optional<std::string>& iconname,
                                          std::optional<std::string>& des);
    static RewardDescription describe(const std::string& id, std::int32_t count, std::int32_t lefttime);
    static void GetTypeName(const std::string& typeId, std::optional<std::string>& name);
    // Reward key to count, star and seconds of a mail's extra text ("3_0_86400" per member).
    static std::map<std::string, AsMailExtrRewardCountInfo> GetAsMailExtrRewards(std::string_view ExtrJson);
    // Whether a reward row shows a remaining time instead of a count.
    static bool IsShowLiftTime(std::string_view str);
    static bool isCoating(std::string_view itemno);
    // The id of a shop price entry; `count` its amount; `iconsprite` its icon when already at hand.
    static std::string hlpGetShopBuyUseType(const std::vector<std::string>& basebuydata,
                                            std::optional<std::string>& iconsprite, std::int32_t& count);
};

}  // namespace game

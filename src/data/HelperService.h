#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/GetItemsType.h"

namespace game {

// The icon and the text under it of a reward id (HelperUtils::GetUnKnowIdResourceAndDes); an id that
// no table knows keeps the start values.
struct RewardDescription {
    std::string sourcekey = "icon_item";
    std::optional<std::string> iconname;
    std::optional<std::string> des;
    std::optional<std::string> name;  // the language key of what it is, when it has one
};

// What the helper families (over data, services and UI) answer for the layers below them.
class HelperService {
public:
    static constexpr const char* kServiceName = "helpers";
    virtual ~HelperService() = default;

    // HelperUtils::hlpGetUILanguage.
    virtual std::string uiLanguage() = 0;
    // HelperUtils::hlpGetDisCount (shop number): the share of the full price to charge now, in percent.
    virtual std::int32_t discountPercent(const std::string& shopno) = 0;
    virtual RewardDescription rewardDescription(const std::string& id, std::int32_t count,
                                                std::int32_t lefttime) = 0;
    // HelperUtils::hlpShowGetItem: compares the new totals with what the player holds and shows the
    // gains in the got-items window; `method` runs after its confirm button.
    virtual void showGetItem(const GetItemsType& gits, std::function<void()> method, bool isTur,
                             const std::optional<std::string>& title, bool isshowexp) = 0;
    // TankUtils::tkuLoadFlag: hands the sprite name of the country's flag (the built-in unknown flag
    // when there is none; empty when even that is missing) to `done`, now or when it has loaded.
    virtual void loadFlag(const std::optional<std::string>& country,
                          std::function<void(const std::string&)> done) = 0;
    // TankUtils::tkuGetSpriteHolderRes: hands the sprite name of `asset` in the icon bundle `bundle` to
    // `done` once it has loaded (empty when it is missing); the bundle stays loaded.
    virtual void loadSprite(const std::string& bundle, const std::string& asset,
                            std::function<void(const std::string&)> done) = 0;
    // HelperUtils::GetVipIconSprite: the sprite name of the VIP badge of that level, empty when missing.
    virtual std::string vipIconSprite(std::int32_t vip) = 0;
};

}  // namespace game

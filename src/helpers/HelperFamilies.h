/*
 * Implements the HelperService interface from the data layer, so that code holding only the
 * interface reaches the helpers for language, discounts, rewards, flags and sprites through
 * virtual calls.
 */
#pragma once
#include "data/HelperService.h"

namespace game {

// The helper families as the layers below them reach them.
class HelperFamilies final : public HelperService {
public:
    std::string uiLanguage() override;
    std::int32_t discountPercent(const std::string& shopno) override;
    RewardDescription rewardDescription(const std::string& id, std::int32_t count,
                                        std::int32_t lefttime) override;
    void showGetItem(const GetItemsType& gits, std::function<void()> method, bool isTur,
                     const std::optional<std::string>& title, bool isshowexp) override;
    // Nothing is returned here or by loadSprite: the resulting string comes through done, so a
    // caller continues its work inside that callback.
    void loadFlag(const std::optional<std::string>& country,
                  std::function<void(const std::string&)> done) override;
    void loadSprite(const std::string& bundle, const std::string& asset,
                    std::function<void(const std::string&)> done) override;
    std::string vipIconSprite(std::int32_t vip) override;
};

}  // namespace game

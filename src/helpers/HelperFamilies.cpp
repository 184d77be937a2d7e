#include "helpers/HelperFamilies.h"

#include "helpers/HelperUtils.h"

namespace game {

std::string HelperFamilies::uiLanguage() {
    return HelperUtils::hlpGetUILanguage();
}

std::int32_t HelperFamilies::discountPercent(const std::string& shopno) {
    return HelperUtils::hlpGetDisCount(shopno);
}

RewardDescription HelperFamilies::rewardDescription(const std::string& id, std::int32_t count,
                                                    std::int32_t lefttime) {
    return HelperUtils::describe(id, count, lefttime);
}

void HelperFamilies::showGetItem(const GetItemsType& gits, std::function<void()> method, bool isTur,
                                 const std::optional<std::string>& title, bool isshowexp) {
    HelperUtils::hlpShowGetItem(gits, std::move(method), isTur, title, isshowexp);
}

}  // namespace game

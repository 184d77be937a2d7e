/*
 * Passes calls on to HelperUtils and TankUtils and turns their sprites into plain names, so
 * callers of these functions handle strings instead of sprite pointers. A null sprite becomes an
 * empty name.
 */
#include "helpers/HelperFamilies.h"

#include "engine/ui/Sprite.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"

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

// The callback is moved on rather than copied, and the other arguments pass through unchanged.
void HelperFamilies::showGetItem(const GetItemsType& gits, std::function<void()> method, bool isTur,
                                 const std::optional<std::string>& title, bool isshowexp) {
    HelperUtils::hlpShowGetItem(gits, std::move(method), isTur, title, isshowexp);
}

// The callback moves into the closure, so it does not depend on this call's parameters still
// existing when the loader reports. A null sprite still reaches it, as an empty name, and an empty
// callback is allowed.
void HelperFamilies::loadFlag(const std::optional<std::string>& country,
                              std::function<void(const std::string&)> done) {
    TankUtils::tkuLoadFlag(country, [done = std::move(done)](const TankUtils::SpritePtr& sprite) {
        if (done) done(sprite ? sprite->name : std::string());
    });
}

void HelperFamilies::loadSprite(const std::string& bundle, const std::string& asset,
                                std::function<void(const std::string&)> done) {
    TankUtils::tkuGetSpriteHolderRes(
        bundle, asset,
        [done = std::move(done)](const TankUtils::SpritePtr& sprite) {
            // The caller hears of a null sprite through an empty name, just as in loadFlag.
            if (done) done(sprite ? sprite->name : std::string());
        },
        false);
}

// Answers at once, without a callback; an empty name means there was no sprite for that level.
std::string HelperFamilies::vipIconSprite(std::int32_t vip) {
    const auto sprite = HelperUtils::GetVipIconSprite(vip);
    return sprite ? sprite->name : std::string();
}

}  // namespace game

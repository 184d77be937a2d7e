/*
 * Answers the lower layers' activity questions from two sources: the logged-in player's
 * ActiveCaster gives times and the month sign-in key, the script wrapper gives discounts and
 * festival offers. Methods look the caster up anew through activities(), so no pointer is kept
 * across a logout; the script-backed ones use that lookup merely as a login check. Results are
 * returned by value.
 */
#include "services/social/ActiveServices.h"

#include "services/ModuleServices.h"
#include "services/social/ActiveLuaWrapper.h"

namespace game {
namespace {

// The pointer leads into the ModuleServices object, so use it within the call and do not store it.
ActiveCaster* activities() {
    ModuleServices* services = ModuleServices::loggedIn();
    return services ? &services->activeHandle : nullptr;
}

ActivityService::TimeMap widened(const ActiveCaster::SecondsMap& seconds) {
    return {seconds.begin(), seconds.end()};
}

// A percent of the full price from the scripts; 100 (no discount) when they cannot answer, so that a
// missing script never makes an upgrade free.
float percent(float (*query)(const std::string&), const std::string& key) {
    // The checks run left to right, so the script is asked only once both have passed.
    return activities() && ActiveLuaWrapper::running() ? query(key) : 100.0f;
}

}  // namespace

ActivityService::TimeMap ActiveActivityService::nextStartTimes() {
    const ActiveCaster* a = activities();
    return a ? widened(a->actGetActiveNextStartTimeMaps()) : TimeMap{};
}

ActivityService::TimeMap ActiveActivityService::nextFinishTimes() {
    const ActiveCaster* a = activities();
    return a ? widened(a->actGetActiveNextFinishTimeMaps()) : TimeMap{};
}

std::optional<std::string> ActiveActivityService::monthSignInRewardKey() {
    const ActiveCaster* a = activities();
    return a ? a->MonthSingInRewardKey() : std::nullopt;
}

ActivityService::DiscountGroups ActiveActivityService::discountGroups() {
    DiscountGroups out;
    if (!activities()) return out;
    // Both levels are ordered maps, so groups and their entries come out in ascending key order.
    for (const auto& [group, entries] : ActiveLuaWrapper::actGetDisCountDic())
        out.emplace_back(group,
                         std::vector<std::pair<std::string, std::int32_t>>(entries.begin(), entries.end()));
    return out;
}

float ActiveActivityService::equipSpeedDiscount(const std::string& key) {
    return percent(&ActiveLuaWrapper::actGetEquipSpeedDisCount, key);
}

float ActiveActivityService::driverSpeedDiscount(const std::string& key) {
    return percent(&ActiveLuaWrapper::actGetDriverSpeedDisCount, key);
}

float ActiveActivityService::driverLvUpDiscount(const std::string& key) {
    return percent(&ActiveLuaWrapper::actGetDriverLvUpDisCount, key);
}

// No running() check here: the wrapper's own default answer covers a script layer that is not
// running.
bool ActiveActivityService::canBuyFestivalTime(const std::string& shopno) {
    return activities() && ActiveLuaWrapper::actCanBuyFestivalbuyTime(shopno);
}

ActivityService::TimeMap ActiveActivityService::adEndTimes() {
    const ActiveCaster* a = activities();
    return a ? TimeMap(a->curADEndTimeMap.begin(), a->curADEndTimeMap.end()) : TimeMap{};
}

}  // namespace game

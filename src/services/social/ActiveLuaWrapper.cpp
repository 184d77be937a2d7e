/*
 * Calls named Lua functions and turns their results into C++ values, so that callers never handle
 * Lua tables. Scalar results pass straight through Util, while table results are copied into
 * vectors or maps before the table is released. A missing table gives an empty container. Lists
 * are strict about numbers, whereas maps replace a value that is not a number with 0.
 */
#include "services/social/ActiveLuaWrapper.h"

#include <cmath>

#include "base/Errors.h"
#include "lua/Util.h"

namespace game {
namespace {

using IntMap = ActiveLuaWrapper::IntMap;

// Rounds to the nearest integer; in the default rounding mode ties go to the even neighbour, so
// 2.5 gives 2 and 3.5 gives 4. The function name is passed only to make the error traceable to its
// script.
std::int32_t roundedInt(const LuaValue& value, const std::string& function) {
    const auto number = value.number();
    if (!number) throw FormatError(function + " gave a list element that is not a number");
    return static_cast<std::int32_t>(std::nearbyint(*number));
}

// The integer test comes before the general number test so that 7 becomes "7"; std::to_string on a
// double would write six decimals, as in "1.500000" for 1.5. Nil, tables and other kinds give an
// empty string.
std::string textOf(const LuaValue& value) {
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* i = value.as<std::int64_t>()) return std::to_string(*i);
    if (const auto number = value.number()) return std::to_string(*number);
    if (const auto* b = value.as<bool>()) return *b ? "true" : "false";
    return {};
}

// A table of text keys and integer values.
IntMap intMapOf(const LuaTable& table) {
    IntMap out;
    // A value that is not a number becomes 0 and its key is kept, unlike roundedInt, which throws.
    // The table is only read here; releasing it is left to the caller.
    for (const auto& [key, value] : Util::entriesOf(table))
        out[key] = value.number() ? static_cast<std::int32_t>(std::nearbyint(*value.number())) : 0;
    return out;
}

// The result is a full copy, so it stays valid after the table is released. An empty map may mean
// either no table or a table without entries.
IntMap intMap(const char* function, const LuaValue& arg = {}) {
    auto table = Util::CallMethodPRetLuaTablle(function, arg);
    if (!table) return {};
    IntMap out = intMapOf(*table);
    Util::SafeRelease(table);
    return out;
}

// Reads a table of tables. An outer key whose value is not a table is left out, while one with an
// empty table is kept with an empty map.
ActiveLuaWrapper::NestedMap nestedMap(const char* function) {
    ActiveLuaWrapper::NestedMap out;
    auto table = Util::CallMethodPRetLuaTablle(function);
    if (!table) return out;
    for (auto& [key, value] : Util::entriesOf(*table)) {
        if (const auto* sub = value.as<std::shared_ptr<LuaTable>>(); sub && *sub) {
            // Copy first, then release: the inner table must not be read after its Release.
            out[key] = intMapOf(**sub);
            (*sub)->Release();
        }
    }
    Util::SafeRelease(table);
    return out;
}

// Linear search returning a copy of the first match. An empty optional tells a missing field apart
// from one that holds an empty text.
std::optional<LuaValue> field(const std::vector<std::pair<std::string, LuaValue>>& entries,
                              std::string_view name) {
    for (const auto& [key, value] : entries)
        if (key == name) return value;
    return std::nullopt;
}

}  // namespace

// True while a Lua manager exists. The other methods here do not test this themselves.
bool ActiveLuaWrapper::running() {
    return Util::luaManager() != nullptr;
}

// Reads the array part of the returned table in order. Text elements go through textOf, which
// accepts numbers too; integer elements go through roundedInt, which throws FormatError on
// anything that is not a number.
template <class T>
std::vector<T> ActiveLuaWrapper::actCallLuaRetList(const std::string& function, const LuaValue& arg) {
    std::vector<T> out;
    auto table = Util::CallMethodPRetLuaTablle(function, arg);
    if (!table) return out;
    for (const auto& element : Util::arrayOf(*table)) {
        if constexpr (std::is_same_v<T, std::string>)
            out.push_back(textOf(element));
        else
            out.push_back(roundedInt(element, function));
    }
    Util::SafeRelease(table);
    return out;
}
// The template body lives in this .cpp, so other sources can link only against the element types
// instantiated here. A further type needs its own line, and would take the integer branch above
// unless that is extended.
template std::vector<std::int32_t> ActiveLuaWrapper::actCallLuaRetList(const std::string&, const LuaValue&);
template std::vector<std::string> ActiveLuaWrapper::actCallLuaRetList(const std::string&, const LuaValue&);

std::int32_t ActiveLuaWrapper::actGetMonthSignInTotleDay() {
    return Util::CallMethodPRet<std::int32_t>("LuaActiveMonthSign.actGetMonthSignInTotleDay");
}
std::int32_t ActiveLuaWrapper::actGetMonthSignInToDay() {
    return Util::CallMethodPRet<std::int32_t>("LuaActiveMonthSign.actGetMonthSignInToDay");
}
// Throws FormatError if the script puts something other than a number in the list.
std::vector<std::int32_t> ActiveLuaWrapper::actGetMonthHasSignInDays() {
    return actCallLuaRetList<std::int32_t>("LuaActiveMonthSign.actGetMonthHasSignInDays");
}
std::int32_t ActiveLuaWrapper::actGetMonthReSignInDays() {
    return Util::CallMethodPRet<std::int32_t>("LuaActiveMonthSign.actGetMonthReSignInDays");
}
std::int32_t ActiveLuaWrapper::actGetMonthHasSignin() {
    return Util::CallMethodPRet<std::int32_t>("LuaActiveMonthSign.actGetMonthHasSignin");
}
// Optional, so that having no key can be told apart from an empty key.
std::optional<std::string> ActiveLuaWrapper::actGetMonthSingInRewardKey() {
    return Util::CallMethodPRet<std::optional<std::string>>("LuaActiveMonthSign.actGetMonthSingInRewardKey");
}
std::vector<std::int32_t> ActiveLuaWrapper::actGetMonthSignInReward() {
    return actCallLuaRetList<std::int32_t>("LuaActiveMonthSign.actGetMonthSignInReward");
}
// Keyed by activity id. The advert rebuild hides a battle whose value is 0 or less and keeps one
// that has no entry, so a value that is not a number, read as 0, hides the battle.
IntMap ActiveLuaWrapper::actGetBattleLimitMap() {
    return intMap("LuaActiveBattleMatch.actGetBattleLimitMap");
}
bool ActiveLuaWrapper::actCanBuyFestivalbuyTime(const std::string& shopno) {
    return Util::CallMethodPRetBool(nullptr, "LuaActiveFestivalbuy.actCanBuyFestivalbuyTime", shopno);
}
// This and the three lookups after it hand on the script's number as it is; no range or default is
// applied here.
float ActiveLuaWrapper::actGetEquipLvUpDisCount(const std::string& key) {
    return Util::CallMethodPRet<float>("LuaActiveLvUpDisCount.actGetEquipLvUpDisCount", key);
}
float ActiveLuaWrapper::actGetEquipSpeedDisCount(const std::string& key) {
    return Util::CallMethodPRet<float>("LuaActiveLvUpDisCount.actGetEquipSpeedDisCount", key);
}
float ActiveLuaWrapper::actGetDriverLvUpDisCount(const std::string& key) {
    return Util::CallMethodPRet<float>("LuaActiveLvUpDisCount.actGetDriverLvUpDisCount", key);
}
float ActiveLuaWrapper::actGetDriverSpeedDisCount(const std::string& key) {
    return Util::CallMethodPRet<float>("LuaActiveLvUpDisCount.actGetDriverSpeedDisCount", key);
}
// One inner map per outer key, with fractions rounded to whole numbers on the way.
ActiveLuaWrapper::NestedMap ActiveLuaWrapper::actGetDisCountDic() {
    return nestedMap("LuaActiveShopDisCount.actGetDisCountDic");
}
IntMap ActiveLuaWrapper::actGetLimitItemDic() {
    return intMap("LuaActiveBuyLimit.actGetLimitItemDic");
}
ActiveLuaWrapper::NestedMap ActiveLuaWrapper::actGetSceneRewardMaps() {
    return nestedMap("LuaActiveBattleRewardadd.actGetSceneRewardMaps");
}

// Flattens three table levels into two. A script value of {a = {x = {gold = 50}}} ends as
// data["x"] = ("gold", 50) in the entry for a.
std::map<std::string, ActiveCaster::actionbackinfo> ActiveLuaWrapper::actGetRechargeBackList() {
    std::map<std::string, ActiveCaster::actionbackinfo> out;
    auto table = Util::CallMethodPRetLuaTablle("LuaActiveRechargeBack.actGetRechargeBackList");
    if (!table) return out;
    for (auto& [outer, value] : Util::entriesOf(*table)) {
        ActiveCaster::actionbackinfo info;
        if (const auto* sub = value.as<std::shared_ptr<LuaTable>>(); sub && *sub) {
            for (auto& [inner, innermost] : Util::entriesOf(**sub)) {
                const auto* leaf = innermost.as<std::shared_ptr<LuaTable>>();
                if (!leaf || !*leaf) continue;
                const IntMap entries = intMapOf(**leaf);
                (*leaf)->Release();
                // The innermost table must hold exactly one pair, since data stores a single pair
                // per key. Empty leaves and leaves with several entries are dropped.
                if (entries.size() == 1) info.data[inner] = *entries.begin();
            }
            (*sub)->Release();
        }
        // Stored even when the value was not a table, so each outer key appears in the result,
        // possibly with empty data.
        out[outer] = std::move(info);
    }
    Util::SafeRelease(table);
    return out;
}

std::int32_t ActiveLuaWrapper::actGetActiveVipBagGetMap(std::int32_t vipLevel) {
    return Util::CallMethodPRet<std::int32_t>("LuaActiveVipLevel.actGetActiveVipBagGetMap", vipLevel);
}
bool ActiveLuaWrapper::actIsHoldNewBag() {
    return Util::CallMethodPRetBool(nullptr, "LuaActiveRecharge.actIsHoldNewBag");
}
// Read as text, so a script may list numbers or strings: 1001 and "1001" give the same element.
std::vector<std::string> ActiveLuaWrapper::actGetActRechargeRewardEquipNos() {
    return actCallLuaRetList<std::string>("LuaActiveRecharge.actGetActRechargeRewardEquipNos");
}

// Turns an array of records into a map keyed by each record's target. Elements that are not tables
// are skipped, and missing fields leave empty texts or an empty reward map.
std::map<std::string, ActiveCaster::ActiveRechargeInfo> ActiveLuaWrapper::actGetRechargeRewardInfos() {
    std::map<std::string, ActiveCaster::ActiveRechargeInfo> out;
    auto table = Util::CallMethodPRetLuaTablle("LuaActiveRecharge.actGetRechargeRewardInfos");
    if (!table) return out;
    for (const auto& record : Util::arrayOf(*table)) {
        const auto* sub = record.as<std::shared_ptr<LuaTable>>();
        if (!sub || !*sub) continue;
        const auto fields = Util::entriesOf(**sub);
        ActiveCaster::ActiveRechargeInfo info;
        const auto target = field(fields, "target");
        info.ActiveId = field(fields, "activeno") ? textOf(*field(fields, "activeno")) : std::string();
        info.ChangeIcon = field(fields, "ChangeIcon") ? textOf(*field(fields, "ChangeIcon")) : std::string();
        if (const auto map = field(fields, "rewardmap"))
            if (const auto* rewards = map->as<std::shared_ptr<LuaTable>>(); rewards && *rewards)
                info.rewardmap = intMapOf(**rewards);
        // A record without a target gets the empty key, so two such records collide and throw just
        // as two equal targets do.
        const std::string key = target ? textOf(*target) : std::string();
        if (!out.emplace(key, std::move(info)).second) {
            // Released before throwing, because the throw skips the release after the loop.
            Util::SafeRelease(table);
            throw FormatError("the recharge reward infos name target " + key + " twice");
        }
    }
    Util::SafeRelease(table);
    return out;
}

// Amount spent per type. The cost notice looks up its type here and takes a missing one as 0.
IntMap ActiveLuaWrapper::actCostRewardGetHasCostMap(const std::string& activeno) {
    return intMap("LuaActiveCostGetReward.actCostRewardGetHasCostMap", activeno);
}
// One flag per reward tier, in tier order, where 1 marks a tier as taken. An empty list, which is
// also the result when no table comes back, is read by openCostTier as nothing taken yet.
std::vector<std::int32_t> ActiveLuaWrapper::actCostRewardGetHasDone(const std::string& activeno) {
    return actCallLuaRetList<std::int32_t>("LuaActiveCostGetReward.actCostRewardGetHasDone", activeno);
}

bool ActiveLuaWrapper::getCardIson(const std::string& activeno) {
    return Util::CallMethodPRet<bool>("LuaActiveCard.getCardIson", activeno);
}
std::int64_t ActiveLuaWrapper::getCardStartTime(const std::string& activeno) {
    return Util::CallMethodPRet<std::int64_t>("LuaActiveCard.getCardStartTime", activeno);
}
std::int64_t ActiveLuaWrapper::getCardEndTime(const std::string& activeno) {
    return Util::CallMethodPRet<std::int64_t>("LuaActiveCard.getCardEndTime", activeno);
}
std::int32_t ActiveLuaWrapper::getCardCurDay(const std::string& activeno) {
    return Util::CallMethodPRet<std::int32_t>("LuaActiveCard.getCardCurDay", activeno);
}
// Maps the script's state name to the enum. No value, or a name other than the three compared,
// ends as unget; an empty optional compares unequal to each text, so it needs no separate test.
ActiveCaster::CardRewardItemType ActiveLuaWrapper::GetCardCurType(const std::string& activeno) {
    using T = ActiveCaster::CardRewardItemType;
    const auto state =
        Util::CallMethodPRet<std::optional<std::string>>("LuaActiveCard.GetCardCurType", activeno);
    if (state == "canget") return T::canget;
    if (state == "hasget") return T::hasget;
    if (state == "notget") return T::notget;
    return T::unget;
}

}  // namespace game

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lua/LuaValue.h"
#include "services/social/ActiveCaster.h"

namespace game {

// The activity rules the script modules hold, asked by global function name. Each query converts the
// script's answer to a plain value and keeps nothing; without a running script layer every query gives
// its empty or default answer.
class ActiveLuaWrapper {
public:
    using IntMap = std::map<std::string, std::int32_t>;
    using NestedMap = std::map<std::string, IntMap>;

    static std::int32_t actGetMonthSignInTotleDay();
    static std::int32_t actGetMonthSignInToDay();
    static std::vector<std::int32_t> actGetMonthHasSignInDays();
    static std::int32_t actGetMonthReSignInDays();
    static std::int32_t actGetMonthHasSignin();
    static std::optional<std::string> actGetMonthSingInRewardKey();
    static std::vector<std::int32_t> actGetMonthSignInReward();
    static IntMap actGetBattleLimitMap();
    static bool actCanBuyFestivalbuyTime(const std::string& shopno);
    static float actGetEquipLvUpDisCount(const std::string& key);
    static float actGetEquipSpeedDisCount(const std::string& key);
    static float actGetDriverLvUpDisCount(const std::string& key);
    static float actGetDriverSpeedDisCount(const std::string& key);
    static NestedMap actGetDisCountDic();
    static IntMap actGetLimitItemDic();
    static std::map<std::string, ActiveCaster::actionbackinfo> actGetRechargeBackList();
    static NestedMap actGetSceneRewardMaps();
    static std::int32_t actGetActiveVipBagGetMap(std::int32_t vipLevel);
    static bool actIsHoldNewBag();
    static std::vector<std::string> actGetActRechargeRewardEquipNos();
    static std::map<std::string, ActiveCaster::ActiveRechargeInfo> actGetRechargeRewardInfos();
    static IntMap actCostRewardGetHasCostMap(const std::string& activeno);
    static std::vector<std::int32_t> actCostRewardGetHasDone(const std::string& activeno);

    // The array part of the function's table, each element converted: a number to the nearest
    // integer (ties to even) for integer lists, any element to its text for text lists.
    template <class T>
    static std::vector<T> actCallLuaRetList(const std::string& function, const LuaValue& arg = {});

    // The card queries.
    static bool getCardIson(const std::string& activeno);
    static std::int64_t getCardStartTime(const std::string& activeno);
    static std::int64_t getCardEndTime(const std::string& activeno);
    static std::int32_t getCardCurDay(const std::string& activeno);
    static ActiveCaster::CardRewardItemType GetCardCurType(const std::string& activeno);
    // Whether the scripts can answer at all.
    static bool running();
};

}  // namespace game

/*
 * Passes the scripts' purchase, equipment, room and balance requests on to the LuaHelperHost
 * service, which does the work. Paid actions hand the host a continuation that it runs once the
 * player can pay.
 */
#include "base/Services.h"
#include "core/Logger.h"
#include "lua/LuaHelper.h"
#include "lua/LuaHelperHost.h"
#include "lua/LuaRef.h"
#include "lua/Util.h"

namespace game {
namespace {

LuaHelperHost& host() {
    // Looked up at each call and not kept, so a continuation that runs later asks for the host
    // again.
    return Services::current().get<LuaHelperHost>();
}

// Calls the script function with no arguments once, then releases it.
std::function<void()> continuation(LuaHelper::Callback function) {
    return [function = std::move(function)] {
        // Once released, the function makes any further run of this continuation do nothing.
        if (!function || function->released()) return;
        Util::CallMethodP(function);
        function->Release();
    };
}

}  // namespace

void LuaHelper::eqphWareEquipRequest(const std::string& equipId, bool replace) {
    host().wearEquip(equipId, replace);
}

void LuaHelper::BuyEquipRequest(const std::string& shopno, int count, int price, bool isDD) {
    host().buyEquip(shopno, count, price, isDD);
}

void LuaHelper::EquipPartLvSpeedRequest(const std::string& equipId, const std::string& partId,
                                        const std::string& itemno, int itemCount) {
    host().speedUpEquipPart(equipId, partId, itemno, itemCount);
}

void LuaHelper::sevTacticsLvupRequest(const std::string& itemId, const std::string& buffno, int type) {
    host().levelUpTactics(itemId, buffno, type);
}

void LuaHelper::RefreshLimitItem() {
    host().refreshLimitItems();
}

void LuaHelper::BuyLimitItemRequest(const std::string& limitno) {
    host().buyLimitItem(limitno);
}

void LuaHelper::BuyItemRequest(const std::string& shopno, int count, int price, bool isDD, bool money) {
    // Copies its arguments, since the host may run it after this method has returned.
    auto send = [shopno, count, price, isDD] { host().buyItem(shopno, count, price, isDD); };
    if (!money) return send();
    // `isDD` picks the balance, crystals when true and coins when false, and is also sent with the
    // purchase. With count 3, price 50 and isDD true, 50 crystals are checked, then buyItem gets
    // 3, 50 and true.
    if (isDD)
        host().costCrystal(price, send);
    else
        host().costCoin(price, send);
}

void LuaHelper::exitRequest() {
    Logger::LogError("1", "red");
    host().roomOutRequest();
}

void LuaHelper::rmMemberLeave() {
    host().leaveRoomAsMember();
}

void LuaHelper::AttemptCostDD(std::int64_t need, Callback function) {
    host().costCrystal(need, continuation(std::move(function)));
}

void LuaHelper::AttemptCostCoin(std::int64_t need, Callback function) {
    host().costCoin(need, continuation(std::move(function)));
}

}  // namespace game

/*
 * Registers the component classes of the shop, recharge, power and VIP screens with the engine's
 * type registry, in one function with no state of its own. Each class is paired with a text name
 * equal to its class name.
 */
#include "screens/shop/ShopTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/shop/BuyPowerWindow.h"
#include "screens/shop/MoneyItem.h"
#include "screens/shop/OpenVipDesItem.h"
#include "screens/shop/OpenVipMaxWindow.h"
#include "screens/shop/RechargeRows.h"
#include "screens/shop/RechargeWindow.h"
#include "screens/shop/RewardBaseItem.h"
#include "screens/shop/ShopItem.h"
#include "screens/shop/ShopPanel.h"
#include "screens/shop/UIUserInfo.h"
#include "screens/shop/VipDesWindow.h"
#include "services/social/DoGargeActiveMethod.h"

namespace game {

// Templates refer to the components by these strings, so renaming a class must leave its string
// alone unless the templates change with it. A new component of these screens needs its header
// above and its own add() line here.
void registerShopTypes(engine::TypeRegistry& types) {
    types.add<RewardBaseItem>("RewardBaseItem");
    types.add<MoneyItem>("MoneyItem");
    types.add<MoneyMsg>("MoneyMsg");
    types.add<UIUserInfo>("UIUserInfo");
    types.add<ShopItem>("ShopItem");
    types.add<ShopPanel>("ShopPanel");
    types.add<RechargeWindow>("RechargeWindow");
    types.add<DoGargeActiveMethod>("DoGargeActiveMethod");
    types.add<BuyPowerWindow>("BuyPowerWindow");
    types.add<OpenVipMaxWindow>("OpenVipMaxWindow");
    types.add<OpenVipDesItem>("OpenVipDesItem");
    types.add<VIPPowerItem>("VIPPowerItem");
    types.add<VipDesWindow>("VipDesWindow");
    types.add<RechargeItem2>("RechargeItem2");
    types.add<RechargeLogItem>("RechargeLogItem");
    types.add<RechargeRewardItem>("RechargeRewardItem");
    types.add<CoinItem>("CoinItem");
}

}  // namespace game

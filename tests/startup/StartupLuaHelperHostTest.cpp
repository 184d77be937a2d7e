#include <gtest/gtest.h>

#include "../helpers/HelperWorld.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item_messages.h"
#include "startup/StartupLuaHelperHost.h"

namespace game {
namespace {

using StartupLuaHelperHostTest = HelperWorld;

TEST_F(StartupLuaHelperHostTest, PurchasesReachTheServerWithTheirArgumentsOnceTheBalanceAllows) {
    StartupLuaHelperHost host;
    withUi();
    host.buyEquip("s1001", 2, 300, false);
    const auto equip = bytes.last<protocol::BuyEquipRequest>(300);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->params()->productid(), "s1001");
    EXPECT_EQ(equip->params()->buytype(), 2);

    // Short of coins: the shortage popup, and the continuation never runs.
    s().eccHandle.eccUpdate("dollar", 10, false, 0);
    int sent = 0;
    host.costCoin(500, [&] { ++sent; });
    EXPECT_EQ(sent, 0);
    s().eccHandle.eccUpdate("dollar", 600, false, 0);
    host.costCoin(500, [&] {
        ++sent;
        host.buyItem("s4001", 3, 150, false);
    });
    EXPECT_EQ(sent, 1);
    const auto item = bytes.last<protocol::BuyItemRequest>(200);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->params()->productid(), "s4001");
    EXPECT_EQ(item->params()->num(), 3);
    // Without a room service the room reads answer their fallback.
    EXPECT_FALSE(host.room());
    EXPECT_FALSE(host.popUsers(1));
}

}  // namespace
}  // namespace game

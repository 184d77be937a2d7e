#include <algorithm>

#include "InventoryKit.h"
#include "ServerFixture.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/skin_messages.h"

namespace devserver {
namespace {

using namespace game::protocol;

// The server's own rules on super weapons, skins and score prices, over the sample game data.
class DeviceShopRulesTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
        // These tests buy every skin, the one a new account holds too.
        state()->skin().clear();
        state()->user()->set_crystal(1000);
    }
    std::shared_ptr<PlayerStates::Data> state() { return stack->states().get(me.id); }
    template <class Request, class Response>
    int buy(C cmd, const std::string& shopno, int buytype) {
        Request r;
        auto p = std::make_shared<typename Request::Params>();
        p->set_productid(shopno);
        p->set_buytype(buytype);
        r.set_params(p);
        me.request(L::Logic, cmd, r);
        const auto reply = await<Response>(me, cmd);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    int buySkin(const std::string& shopno, int buytype) {
        return buy<BuySkinRequest, BuySkinResponse>(C::MSG_SKIN_BUY, shopno, buytype);
    }
    int buyEquip(const std::string& shopno, int buytype) {
        return buy<BuyEquipRequest, BuyEquipResponse>(C::MSG_EQUIP_BUY, shopno, buytype);
    }
    std::shared_ptr<Equip> equip(const std::string& equipno) {
        for (const auto& e : state()->equip())
            if (e->equipno() == equipno) return e;
        return nullptr;
    }

    LoopbackPlayer me;
};

TEST_F(DeviceShopRulesTest, ASkinWhoseConditionIsUnmetOrNotOfferedIsRefusedAndNothingChanges) {
    const struct {
        const char* shopno;
        int buytype;
        int code;
    } cases[] = {
        {"s8003", 0, 5},      // level 30
        {"s8005", 0, 5},      // term rank 3
        {"s8007", 0, 5},      // five gold cups
        {"s8008", 0, 5},      // granted by a legion
        {"s8009", 0, 5},      // granted by a quest
        {"s8010", 0, 5},      // granted by an activity
        {"s9999", 0, 2},      // no such row
        {"s8001", 86400, 2},  // a validity the row does not offer
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buySkin(c.shopno, c.buytype), c.code) << c.shopno;
        EXPECT_EQ(state()->user()->crystal(), 1000) << c.shopno;
        EXPECT_TRUE(state()->skin().empty()) << c.shopno;
    }
    EXPECT_EQ(buySkin("s8001", 0), 1);
    EXPECT_EQ(state()->user()->crystal(), 900);
}

TEST_F(DeviceShopRulesTest, TheFirstSuperWeaponIsAFreeTrialAndLaterOnesArePaid) {
    const std::int64_t now = nowSeconds();
    ASSERT_EQ(buyEquip("s2600", 86400), 1);
    ASSERT_TRUE(equip("2600"));
    EXPECT_EQ(state()->user()->crystal(), 1000);           // the trial is free
    EXPECT_NEAR(equip("2600")->lefttime(), now + 120, 5);  // for "new.super.time", whatever was asked

    // Holding one (even run out), the next is bought at its price.
    equip("2600")->set_lefttime(static_cast<std::int32_t>(now - 10));
    ASSERT_EQ(buyEquip("s2601", 86400), 1);
    EXPECT_EQ(state()->user()->crystal(), 1000 - 80);
    state()->user()->set_crystal(10);
    EXPECT_EQ(buyEquip("s2600", 86400), 3);
    EXPECT_EQ(buyEquip("s2600", 3600), 2);  // not offered
}

TEST_F(DeviceShopRulesTest, AScorePriceIsChargedInScore) {
    state()->user()->set_score(899);
    EXPECT_EQ(buyEquip("s3005", 0), 3);
    EXPECT_FALSE(equip("3005"));
    state()->user()->set_score(900);
    EXPECT_EQ(buyEquip("s3005", 0), 1);
    EXPECT_EQ(state()->user()->score(), 0);
    EXPECT_EQ(equip("3005")->lefttime(), -1);
}

}  // namespace
}  // namespace devserver

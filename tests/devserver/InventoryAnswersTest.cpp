/*
 * Drives a test server through two logged-in loopback players and checks how it answers requests
 * about equipment, items, drivers, chests, offers, power and skins. Tests edit the server's live
 * player record directly, send a request, then compare the answer's code with the balances and
 * records left behind. One table-driven test covers the refusals and puts the player's state back
 * after each row, while the longer tests run chains of accepted steps in which later steps build
 * on earlier ones. A separate test checks the shop price functions on game data alone, with no
 * server.
 */
#include <functional>

#include <boost/json.hpp>

#include "ActiveSeeds.h"
#include "EnterGameSnapshot.h"
#include "InventoryKit.h"
#include "ServerFixture.h"
#include "ShopPrices.h"
#include "protocol/account_items/accessory_messages.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/prize.h"
#include "protocol/account_items/skin_messages.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

class InventoryAnswersTest : public ServerFixture {
protected:
    // The base set-up comes first because the logins need its server. A fatal failure inside
    // login() would otherwise return only from login(), so the wrapper stops SetUp as well. The
    // second player supplies records that the first one does not own.
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
        ASSERT_NO_FATAL_FAILURE(login(other));
    }
    // This is the live record the server answers from, not a copy: a test that lowers a balance
    // here sees the next request refused for it.
    std::shared_ptr<PlayerStates::Data> state(LoopbackPlayer& p) { return stack->states().get(p.id); }
    // Call this afresh each time instead of keeping the reference: the refusal test replaces the
    // User object after each row, and an old reference would point at the replaced one.
    User& user() { return *state(me)->user(); }
    template <class Response, class Request>
    std::shared_ptr<Response> ask(C cmd, Request& request, LoopbackPlayer* p = nullptr) {
        // Without a player argument the request goes out as `me`. The wait is for a message with
        // the same command number as the request, and callers must name Response because it cannot
        // be deduced.
        LoopbackPlayer& who = p ? *p : me;
        who.request(L::Logic, cmd, request);
        return await<Response>(who, cmd);
    }
    template <class Response, class Request>
    int codeOf(C cmd, Request& request) {
        const auto reply = ask<Response>(cmd, request);
        // A missing reply or a reply without a base becomes 0, a value outside the codes the tests
        // expect: 1 for success and 2 to 5 for refusals. An equality check then fails instead of
        // dereferencing null.
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    // The answer's code to buying `num` of a shop row or a coin-exchange step.
    int buyItem(const std::string& productid, int num) {
        BuyItemRequest r;
        auto p = std::make_shared<BuyItemRequest::Params>();
        p->set_productid(productid);
        p->set_num(num);
        r.set_params(p);
        return codeOf<BuyItemResponse>(C::MSG_ITEM_BUY, r);
    }
    // Searches by equipno, the kind of piece, while requests name a piece by its id. The first
    // match wins and null means the player has none, so callers that dereference at once rely on
    // the piece being there.
    std::shared_ptr<Equip> equip(LoopbackPlayer& p, const std::string& equipno) {
        for (const auto& e : state(p)->equip())
            if (e->equipno() == equipno) return e;
        return nullptr;
    }
    std::shared_ptr<Item> item(const std::string& itemno) {
        for (const auto& i : state(me)->item())
            if (i->itemno() == itemno) return i;
        return nullptr;
    }
    // Sets the total and does not add to it: give("4001", 1) leaves one however many there were.
    // The record is changed in place, or created with an id such as "it-4001" when the player has
    // none.
    void give(const std::string& itemno, int total) {
        auto i = item(itemno);
        if (!i) {
            i = std::make_shared<Item>();
            i->set_id("it-" + itemno);
            i->set_itemno(itemno);
            i->set_lv(1);
            state(me)->item().push_back(i);
        }
        i->set_total(total);
    }
    // Time fields in the records hold 32-bit epoch seconds, which is why the tests cast sums built
    // on this 64-bit value.
    static std::int64_t now() { return nowSeconds(); }

    LoopbackPlayer me, other;
};

template <class Request>
std::shared_ptr<typename Request::Params> paramsOf(Request& request) {
    // The request and the caller share this one object, so fields set after the call still reach
    // the server, and a request can be changed between two sends through the same pointer.
    auto params = std::make_shared<typename Request::Params>();
    request.set_params(params);
    return params;
}

// Each row prepares the state, sends one request and expects one refusal code with dollars and
// crystals untouched. Rows share a login, so whatever a row changes has to be undone before the
// next one.
TEST_F(InventoryAnswersTest, EachCommandRefusesWithItsCode) {
    // Both players have a 1001, so the two ids differ in owner and not in kind. They are copied as
    // strings and stay valid through the table, because the restored pieces keep their ids.
    const std::string mine = *equip(me, "1001")->id();
    const std::string theirs = *equip(other, "1001")->id();
    // Both steps are stored as functions so that they read the state when their row runs, not when
    // the table is built. setUp runs before the balances are noted, send after.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<int()> send;
        int code;
    };
    const auto partUp = [&](const std::string& id, const std::string& part) {
        EquipPartLvUpRequest r;
        auto p = paramsOf(r);
        p->set_equipid(id);
        p->set_partid(part);
        return codeOf<EquipPartLvUpResponse>(C::MSG_EQUIP_PART_LVUP, r);
    };
    const auto partSpeed = [&](const std::string& itemno, int num) {
        EquipPartLvSpeedRequest r;
        auto p = paramsOf(r);
        p->set_equipid(mine);
        p->set_partid("1001_2");
        // With num 0 the item fields stay unset and the speed-up is to be paid in crystals, which
        // is what the unpaid row relies on.
        if (num != 0) {
            p->set_itemno(itemno);
            p->set_itemnum(num);
        }
        return codeOf<EquipPartLvSpeedResponse>(C::MSG_EQUIP_PART_LVSPEED, r);
    };
    const auto starUp = [&](const std::string& id) {
        EquipStarUpRequest r;
        paramsOf(r)->set_equipid(id);
        return codeOf<EquipStarUpResponse>(C::MSG_EQUIP_STARUP, r);
    };
    const auto prize = [&](int type, int num) {
        PrizeRequest r;
        auto p = paramsOf(r);
        p->set_type(type);
        p->set_num(num);
        return codeOf<PrizeResponse>(C::MSG_PRIZE_GET, r);
    };
    // Buytype 0 hires for crystals together with the driver's fragments; -1 asks for the driver in
    // exchange for fragments.
    const auto buyDriver = [&](const std::string& driverno, int buytype) {
        BuyDriverRequest r;
        auto p = paramsOf(r);
        p->set_productid(driverno);
        p->set_buytype(buytype);
        return codeOf<BuyDriverResponse>(C::MSG_DRIVER_BUY, r);
    };
    const auto seat = [&](const std::string& up, const std::string& down, int place) {
        ChangeDriverRequest r;
        auto p = paramsOf(r);
        p->set_upid(up);
        p->set_downid(down);
        p->set_place(place);
        return codeOf<ChangeDriverResponse>(C::MSG_DRIVER_CHANGE, r);
    };
    // Looks up the first driver at the time of the call, since some rows erase that entry and the
    // restore puts it back.
    const auto driverId = [&](LoopbackPlayer& p) { return *state(p)->driver().front()->id(); };
    const auto buyLimit = [&](const std::string& id) {
        BuyLimitRequest r;
        paramsOf(r)->set_limitid(id);
        return codeOf<BuyLimitResponse>(C::MSG_ACTIVE_BUYLIMIT, r);
    };
    const auto useItem = [&](const std::string& id) {
        LogicUseItemRequest r;
        paramsOf(r)->set_itemid(id);
        return codeOf<LogicUseItemResponse>(C::MSG_ITEM_USE_LOGIC, r);
    };
    const auto buyPower = [&] {
        BuyPowerRequest r;
        return codeOf<BuyPowerResponse>(C::MSG_BUY_POWER, r);
    };
    const auto buySkin = [&](const std::string& shopno, int buytype) {
        BuySkinRequest r;
        auto p = paramsOf(r);
        p->set_productid(shopno);
        p->set_buytype(buytype);
        return codeOf<BuySkinResponse>(C::MSG_SKIN_BUY, r);
    };
    const auto buyEquip = [&](const std::string& shopno, int buytype) {
        BuyEquipRequest r;
        auto p = paramsOf(r);
        p->set_productid(shopno);
        p->set_buytype(buytype);
        return codeOf<BuyEquipResponse>(C::MSG_EQUIP_BUY, r);
    };
    // A lefttime of -1 marks a piece owned for good; otherwise the field holds the epoch second at
    // which ownership ends. The added piece disappears when the equipment list is rebuilt after
    // the row.
    const auto own = [&](const std::string& id, const std::string& equipno, int lefttime) {
        auto e = std::make_shared<Equip>();
        e->set_id(id);
        e->set_equipno(equipno);
        e->set_lv(1);
        e->set_star(1);
        e->set_lefttime(lefttime);
        state(me)->equip().push_back(e);
    };
    const auto none = [] {};
    // In these rows 2 answers an unknown or out-of-range value, 3 something the player cannot pay,
    // and 5 a step the current state forbids. Code 4 answers something that is not the player's,
    // but also the highest star, a skin owned for ever and closed power buying. As reasons share
    // codes, a row should leave just one reason to refuse.
    const std::vector<Case> cases = {
        {"part of another's tank", none, [&] { return partUp(theirs, "1001_1"); }, 4},
        {"unknown part", none, [&] { return partUp(mine, "2001_1"); }, 2},
        {"part level-up unpaid", [&] { user().set_dollar(10); }, [&] { return partUp(mine, "1001_1"); }, 3},
        {"part at its cap", [&] { equip(me, "1001")->part().front()->set_lv(10); },
         [&] { return partUp(mine, "1001_1"); }, 5},
        {"part level-up below its player level",
         [&] {
             user().set_lv(1);
             // Level 2 puts the part's next step out of reach of a level 1 player; the level has
             // to come from the part as well as from the user.
             equip(me, "1001")->part().front()->set_lv(2);
         },
         [&] { return partUp(mine, "1001_1"); }, 5},
        {"level-up of a part that is upgrading",
         [&] { equip(me, "1001")->part().front()->set_uptime(static_cast<std::int32_t>(now() + 500)); },
         [&] { return partUp(mine, "1001_1"); }, 5},
        {"level-up past the two upgrade slots (a finished part holds one)",
         [&] {
             // The turret's running part takes one slot, and the chassis part with uptime 0,
             // finished but not collected, takes the other. The part being levelled is idle
             // itself, so the slot count decides. A part frees its slot when its uptime is -1.
             equip(me, "2001")->part().front()->set_uptime(static_cast<std::int32_t>(now() + 500));
             equip(me, "1001")->part()[1]->set_uptime(0);
         },
         [&] { return partUp(mine, "1001_1"); }, 5},
        {"speed-up of an idle part", none, [&] { return partSpeed("", 0); }, 5},
        {"speed-up item count above 999",
         [&] { equip(me, "1001")->part()[1]->set_uptime(static_cast<std::int32_t>(now() + 500)); },
         [&] { return partSpeed("4001", 1000); }, 2},
        {"speed-up unpaid",
         [&] {
             // 500 s left is beyond the free 300 s, so the speed-up has a price and the empty
             // crystal balance matters. With 200 s left it would be free and the row would not be
             // refused.
             equip(me, "1001")->part()[1]->set_uptime(static_cast<std::int32_t>(now() + 500));
             user().set_crystal(0);
         },
         [&] { return partSpeed("", 0); }, 3},
        {"star-up at the highest star", [&] { equip(me, "1001")->set_star(5); }, [&] { return starUp(mine); },
         4},
        {"star-up without the items", [&] { give("4001", 1); }, [&] { return starUp(mine); }, 3},
        {"prize of an unknown type", none, [&] { return prize(2, 1); }, 2},
        {"prize count 0", none, [&] { return prize(1, 0); }, 2},
        {"prize count 1000", none, [&] { return prize(1, 1000); }, 2},
        {"item buy below the row's level", [&] { user().set_lv(1); }, [&] { return buyItem("s1002", 1); }, 5},
        {"item buy of an unknown row", none, [&] { return buyItem("s9999", 1); }, 2},
        {"item buy of none", none, [&] { return buyItem("s4001", 0); }, 2},
        {"item buy of 1000", none, [&] { return buyItem("s4001", 1000); }, 2},
        {"item buy of -1", none, [&] { return buyItem("s4001", -1); }, 2},
        {"item buy above the balance", [&] { user().set_crystal(79); }, [&] { return buyItem("s4101", 1); },
         3},
        {"item buy that no running festival sells", none, [&] { return buyItem("s4201", 1); }, 5},
        {"equipment below the row's military rank", none,
         [&] {
             BuyEquipRequest r;
             auto p = paramsOf(r);
             p->set_productid("s1002");
             p->set_buytype(0);
             return codeOf<BuyEquipResponse>(C::MSG_EQUIP_BUY, r);
         },
         5},
        {"driver buy below the row's level",
         [&] {
             // The first driver is the 5001 that the request buys. Left in place, it would also
             // give code 5, as a driver held already, and the level check would go untested.
             state(me)->driver().erase(state(me)->driver().begin());
             user().set_lv(1);
         },
         [&] { return buyDriver("5001", 0); }, 5},
        {"driver held already", none, [&] { return buyDriver("5001", 0); }, 5},
        {"driver hire paid in crystals without its fragments",
         [&] {
             state(me)->driver().erase(state(me)->driver().begin());
             // 1000 crystals cover the hire price of 500, so the missing fragments are what
             // refuses it.
             user().set_crystal(1000);
         },
         [&] { return buyDriver("5001", 0); }, 3},
        {"a second seated level-up",
         [&] {
             auto& drivers = state(me)->driver();
             // The first driver sits in place 1 with a level-up that is over but not collected,
             // and the second sits in place 2. The uncollected one still blocks the second from
             // starting.
             drivers[0]->set_used(1);
             drivers[0]->set_lvtime(static_cast<std::int32_t>(now() - 5));  // done, not collected
             drivers[1]->set_used(2);
         },
         [&] {
             DriverLvUpRequest r;
             paramsOf(r)->set_driverid(*state(me)->driver()[1]->id());
             return codeOf<DriverLvUpResponse>(C::MSG_DRIVER_LVUP, r);
         },
         5},
        {"driver for fragments not held", [&] { state(me)->driver().erase(state(me)->driver().begin()); },
         [&] { return buyDriver("5001", -1); }, 3},
        {"another's driver", none, [&] { return seat(driverId(other), "", 1); }, 4},
        {"place beyond the limit", none, [&] { return seat(driverId(me), "", 5); }, 2},
        {"locked place", none, [&] { return seat(driverId(me), "", 4); }, 5},
        {"unknown offer", none, [&] { return buyLimit("bl9"); }, 2},
        {"offer unpaid", [&] { user().set_crystal(0); }, [&] { return buyLimit("bl1"); }, 3},
        {"offer outside the player's set",
         [&] { std::erase_if(state(me)->active(), [](const auto& a) { return a->activeno() == "bl1"; }); },
         [&] { return buyLimit("bl1"); }, 4},
        {"offer bought up",
         [&] {
             // A new record: the saved state shares the old one.
             auto& records = state(me)->active();
             std::erase_if(records, [](const auto& a) { return a->activeno() == "bl1"; });
             auto bought = std::make_shared<Active>();
             bought->set_activeno("bl1");
             // rewardnum counts the units already bought in the current set; five uses up bl1.
             bought->set_rewardnum(5);
             records.push_back(bought);
         },
         [&] { return buyLimit("bl1"); }, 5},
        {"using an item without a reward", none, [&] { return useItem("4001"); }, 5},
        {"using another's item", none, [&] { return useItem(*state(other)->item().front()->id()); }, 4},
        {"power with no purchase left", [&] { user().set_buypower(0); }, buyPower, 5},
        {"power buying closed", [&] { user().set_buypower(-1); }, buyPower, 4},
        {"power bought unpaid",
         [&] {
             // Purchases have to be left here: 0 would give code 5 and -1 code 4 before the price
             // came into it.
             user().set_buypower(20);
             user().set_crystal(0);
         },
         buyPower, 3},
        {"skin owned for ever", none, [&] { return buySkin("s8001", 0); }, 4},
        {"renewal of a permanent coating", [&] { own("coat-5", "3005", -1); },
         [&] { return buyEquip("s3005", 86400); }, 5},
        {"equipment validity not sold", none, [&] { return buyEquip("s3005", 3600); }, 2},
        {"equipment renewal unpaid", [&] { user().set_dollar(0); }, [&] { return buyEquip("s3005", 86400); },
         3},
        {"a coating of another tank", [&] { own("coat-6", "3006", -1); },
         [&] {
             // The coating is owned for good, so neither ownership nor an expired time can be the
             // reason; it is the paint of a different tank.
             WareEquipRequest r;
             paramsOf(r)->set_equipid("coat-6");
             return codeOf<WareEquipResponse>(C::MSG_EQUIP_USE, r);
         },
         5},
        {"skin option not sold", none, [&] { return buySkin("s8002", 0); }, 2},
        {"whole level-up of a piece without parts", none,
         [&] {
             // The piece is added as part of sending, after the balances were noted, which is
             // harmless to the comparison because it costs nothing. Like other added equipment it
             // goes when the list is rebuilt.
             auto coating = std::make_shared<Equip>();
             coating->set_id("coat-1");
             coating->set_equipno("3001");
             coating->set_lv(1);
             coating->set_star(1);
             coating->set_lefttime(-1);
             state(me)->equip().push_back(coating);
             EquipLvUpRequest r;
             paramsOf(r)->set_equipid("coat-1");
             return codeOf<EquipLvUpResponse>(C::MSG_EQUIP_LVUP, r);
         },
         5},
        {"refresh unpaid", [&] { user().set_crystal(5); },
         [&] {
             // This request carries no parameters. A refresh costs 20 crystals, so the 5 set for
             // this row fall short.
             BuyLimitRefreshRequest r;
             return codeOf<BuyLimitRefreshResponse>(C::MSG_ACTIVE_BUYLIMIT_REFRESH, r);
         },
         3},
        {"item level-up of the last one", [&] { give("4002", 1); },
         [&] {
             ItemLvupRequest r;
             // 4002 is the item's number; a record created by give() has the id "it-4002".
             // Levelling spends one of the item, and the last one cannot be spent, hence the
             // payment code.
             paramsOf(r)->set_guid("4002");
             return codeOf<ItemLvupResponse>(C::MSG_ITEM_LVUP, r);
         },
         3},
        {"tactics of a buff the item lacks", [&] { give("4002", 5); },
         [&] {
             TacticsLvupRequest r;
             auto p = paramsOf(r);
             p->set_ownerguid("4002");
             // Item 4002 has buff 103, not 101. Five of the item are held, so payment cannot be
             // the reason.
             p->set_buffno("101");
             return codeOf<TacticsLvupResponse>(C::MSG_TACTICS_LVUP, r);
         },
         2},
        {"another's chest", [&] { stack->chests().grantChest(*server, other.id, "r_chest", 0); },
         [&] {
             OpenChestRequest r;
             auto p = paramsOf(r);
             // The chest just granted is the last in the other player's list. Its opening time of
             // 0 has long passed, which leaves ownership as the reason to refuse.
             p->set_id(*state(other)->chest().back()->id());
             p->set_type(0);
             return codeOf<OpenChestResponse>(C::MSG_OPEN_CHEST, r);
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copying the data copies the lists but not the records behind their pointers. This brings
        // back erased or added entries, while the user, equipment and items, which rows change in
        // place, need copies of their own below.
        const auto saved = std::make_shared<PlayerStates::Data>(*state(me));
        const User savedUser = user();
        std::vector<std::shared_ptr<Equip>> equips;
        const auto deep = [](const Equip& e) {
            auto copy = std::make_shared<Equip>(e);
            copy->part().clear();
            // A copied Equip still points at the same parts, so they are cloned one by one.
            // Otherwise a row that sets a part to level 10 would change the saved piece too.
            for (const auto& p : e.part()) copy->part().push_back(std::make_shared<EquipPart>(*p));
            return copy;
        };
        for (const auto& e : state(me)->equip()) equips.push_back(deep(*e));
        std::vector<std::shared_ptr<Item>> items;
        for (const auto& i : state(me)->item()) items.push_back(std::make_shared<Item>(*i));
        c.setUp();
        // Read after setUp, so that a balance set by the row itself does not count as a charge.
        const std::int64_t dollars = user().dollar(), crystals = user().crystal();
        // A wrong code must not end the test here: the restore below still has to run for the rows
        // that follow.
        EXPECT_EQ(c.send(), c.code);
        EXPECT_EQ(user().dollar(), dollars);
        EXPECT_EQ(user().crystal(), crystals);
        // Back to the start for the next case.
        *state(me) = *saved;
        // The saved data points at the same User object that setUp changed, so a new one is made
        // from the values copied before the row.
        state(me)->set_user(std::make_shared<User>(savedUser));
        state(me)->equip().clear();
        for (const auto& e : equips) state(me)->equip().push_back(deep(*e));
        state(me)->item() = items;
        // The count of offers bought is kept beside the player data, out of reach of the restore
        // above, and is cleared separately.
        stack->states().offersBought(me.id).clear();
    }
}

// A shop discount or a festival offer counts only while its activity runs by the server's schedule.
TEST(ShopPricesSchedule, OnlyRunningActivitiesDiscountOrSell) {
    // Built without a schedule, this copy of the data serves to list the activity ids that both
    // schedules are made from.
    const InventoryData plain(DEVSERVER_GAME_DATA);
    std::vector<std::string> ids;
    for (const auto& entry : *plain.table("active")) ids.emplace_back(entry.key());
    // The same activities are scheduled twice, once from now and once from 90 days ago (7776000
    // s), by which time they are over. Both schedules are handed on by address and are declared
    // first, so they outlive the data objects using them.
    const ActiveSeeds running(ids, {}, nowSeconds()), ended(ids, {}, nowSeconds() - 90 * 86400);
    const InventoryData inWindow(DEVSERVER_GAME_DATA, &running), pastWindow(DEVSERVER_GAME_DATA, &ended);
    // The figure is the percentage to pay, not the amount taken off: 80 means a fifth less, and
    // 100, as expected below once the activity is over, is the full price.
    EXPECT_EQ(shopprices::discountOf(inWindow, "s4101"), 80);
    EXPECT_TRUE(shopprices::festivalSells(inWindow, "s4001"));
    EXPECT_EQ(shopprices::discountOf(pastWindow, "s4101"), 100);
    EXPECT_FALSE(shopprices::festivalSells(pastWindow, "s4001"));
}

// Prices come from the server's own data: the shop discount in force and the offer's sale, whatever the
// request says; an offer is bought at most `num` times.
TEST_F(InventoryAnswersTest, PurchasesChargeTheDiscountedPricesAndOffersStopAtTheirLimit) {
    BuyItemRequest buy;
    auto p = paramsOf(buy);
    p->set_productid("s4101");
    p->set_num(1);
    const std::int64_t crystals = user().crystal();
    EXPECT_EQ(codeOf<BuyItemResponse>(C::MSG_ITEM_BUY, buy), 1);
    // 99 x 80 / 100 is 79.2 and is rounded up to 80. That is why the refusal table treats a
    // balance of 79 crystals as too little for this row.
    EXPECT_EQ(user().crystal(), crystals - 80);  // 99 at 80 percent
    const auto buyOffer = [&] {
        BuyLimitRequest r;
        paramsOf(r)->set_limitid("bl4");
        return codeOf<BuyLimitResponse>(C::MSG_ACTIVE_BUYLIMIT, r);
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buyOffer(), 1) << i;
    EXPECT_EQ(user().crystal(), crystals - 80 - 300);  // 3 x 300 at 33 percent
    // The fourth try in the same set hits the limit of three, although the price has not changed.
    EXPECT_EQ(buyOffer(), 5);
    BuyLimitRefreshRequest refresh;
    EXPECT_EQ(codeOf<BuyLimitRefreshResponse>(C::MSG_ACTIVE_BUYLIMIT_REFRESH, refresh), 1);
    EXPECT_EQ(buyOffer(), 1);  // a new set: bought none yet
}

TEST_F(InventoryAnswersTest, AnExchangeStepTradesItsCrystalsForItsCoinsAndAShortBalanceIsRefused) {
    // Fixed balances let the checks below use absolute amounts.
    user().set_crystal(120);
    user().set_dollar(0);
    EXPECT_EQ(buyItem("c1", 2), 1);  // 2 x 10 crystals for 2 x 1000 coins
    EXPECT_EQ(user().crystal(), 100);
    // From 120 crystals and no coins, two steps of c1 leave 100 and 2000. One step of c2 then
    // takes the remaining 100 crystals for 12000 coins, giving 14000.
    EXPECT_EQ(user().dollar(), 2000);
    EXPECT_EQ(buyItem("c2", 1), 1);
    EXPECT_EQ(user().crystal(), 0);
    EXPECT_EQ(user().dollar(), 14000);
    const int cannotPay = buyItem("c1", 1);
    // The balance is now 0, so even one step costing 10 crystals must fail. The check leaves open
    // which refusal code is used.
    EXPECT_NE(cannotPay, 1);
    EXPECT_EQ(buyItem("c9", 1), buyItem("nothing", 1));  // no such step: refused as no such goods
    EXPECT_NE(buyItem("c1", 0), 1);
    // The four refused calls since the last purchase must not have paid out any coins.
    EXPECT_EQ(user().dollar(), 14000);
}

// The steps share one player, and the restart check at the end depends on the upgraded part, the
// coating, the opened chest and the repeated offer left behind by the earlier steps.
TEST_F(InventoryAnswersTest, UpgradesRewardsAndChestsChangeWholeRecordsAndSurviveARestart) {
    const std::string chassis = *equip(me, "1001")->id();
    const std::int64_t dollars = user().dollar(), crystals = user().crystal();
    EquipPartLvUpRequest up;
    auto upParams = paramsOf(up);
    upParams->set_equipid(chassis);
    upParams->set_partid("1001_2");
    const auto levelled = ask<EquipPartLvUpResponse>(C::MSG_EQUIP_PART_LVUP, up);
    // Stops the test at a refusal, because the lines below read the change record that comes with
    // a success.
    ASSERT_EQ(levelled->responseBase()->code(), 1);
    const auto& change = *levelled->responseBase()->change();
    ASSERT_EQ(change.equip().size(), 1u);
    EXPECT_EQ(change.equip()[0]->part().size(), 2u);  // the whole piece
    EXPECT_EQ(change.user()->dollar(), dollars - 500);
    // uptime is the second at which the upgrade ends, 60 s after the server handled it. Allowing
    // 59 covers the clock moving on a second before this check.
    EXPECT_GE(equip(me, "1001")->part()[1]->uptime(), now() + 59);

    // 60 s left are within the free time; once the time is over the speed-up is free as well.
    EquipPartLvSpeedRequest speed;
    auto speedParams = paramsOf(speed);
    speedParams->set_equipid(chassis);
    speedParams->set_partid("1001_2");
    EXPECT_EQ(codeOf<EquipPartLvSpeedResponse>(C::MSG_EQUIP_PART_LVSPEED, speed), 1);
    EXPECT_EQ(user().crystal(), crystals);
    EXPECT_EQ(equip(me, "1001")->part()[1]->uptime(), -1);  // the slot is free again
    // An end time in the past stands for an upgrade that is finished but not yet collected; the
    // same request collects it and sets -1 again.
    equip(me, "1001")->part()[1]->set_uptime(static_cast<std::int32_t>(now() - 5));
    EXPECT_EQ(codeOf<EquipPartLvSpeedResponse>(C::MSG_EQUIP_PART_LVSPEED, speed), 1);
    EXPECT_EQ(user().crystal(), crystals);
    EXPECT_EQ(equip(me, "1001")->part()[1]->uptime(), -1);
    // Time well past the free 300 s is priced (a second passing on a loaded machine keeps it past).
    equip(me, "1001")->part()[1]->set_uptime(static_cast<std::int32_t>(now() + 400));
    EXPECT_EQ(codeOf<EquipPartLvSpeedResponse>(C::MSG_EQUIP_PART_LVSPEED, speed), 1);
    // The price follows the seconds left, which can shift while the test runs, so only a fall in
    // the balance is checked.
    EXPECT_LT(user().crystal(), crystals);

    // 4201 gives its reward: 1000 dollars and coating 3001 for a week (to a player without that paint;
    // the new player's tank wears it for good).
    std::erase_if(state(me)->equip(), [](const auto& e) { return e->equipno() == "3001"; });
    give("4201", 1);
    LogicUseItemRequest use;
    paramsOf(use)->set_itemid("4201");
    const std::int64_t before = user().dollar();
    EXPECT_EQ(codeOf<LogicUseItemResponse>(C::MSG_ITEM_USE_LOGIC, use), 1);
    EXPECT_EQ(user().dollar(), before + 1000);
    // Using up the last one leaves the record in the list with a total of 0; it is not removed.
    EXPECT_EQ(item("4201")->total(), 0);
    ASSERT_TRUE(equip(me, "3001"));
    // 604800 s is seven days. The field holds an end time, so it is compared with now plus the
    // week, give or take 5 s for the exchange.
    EXPECT_NEAR(equip(me, "3001")->lefttime(), now() + 604800, 5);

    PrizeRequest prize;
    auto prizeParams = paramsOf(prize);
    prizeParams->set_type(1);
    prizeParams->set_num(3);
    const auto prizes = ask<PrizeResponse>(C::MSG_PRIZE_GET, prize);
    ASSERT_EQ(prizes->responseBase()->code(), 1);
    ASSERT_TRUE(prizes->data());
    EXPECT_EQ(prizes->data()->result().size(), 3u);

    // A chest granted by the test control is announced, and opens once for a chest key.
    const std::string chestId = stack->chests().grantChest(*server, me.id, "r_chest", now() + 3600);
    const auto notice = await<ChestNotice>(me, C::MSG_CHEST_NOTICE);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->id(), chestId);
    OpenChestRequest open;
    auto openParams = paramsOf(open);
    openParams->set_id(chestId);
    // Type 0 opens a chest whose time has come; type 1 spends a key instead of waiting.
    openParams->set_type(0);
    EXPECT_EQ(codeOf<OpenChestResponse>(C::MSG_OPEN_CHEST, open), 5);  // its time has not come
    openParams->set_type(1);
    const std::int32_t keys = user().chestkey();
    const auto opened = ask<OpenChestResponse>(C::MSG_OPEN_CHEST, open);
    ASSERT_EQ(opened->responseBase()->code(), 1);
    ASSERT_TRUE(opened->data());
    // Entries are separated by commas, and a third field gives seconds of ownership: 1000 dollars,
    // and one 3001 for 604800 s.
    EXPECT_EQ(opened->data()->reward(), "dollar:1000,3001:1:604800");
    EXPECT_EQ(user().chestkey(), keys - 1);
    // The opened chest stays in the player's list marked as used, and asking for it again gives
    // code 4.
    EXPECT_EQ(codeOf<OpenChestResponse>(C::MSG_OPEN_CHEST, open), 4);

    // An offer sells one unit a purchase, `num` times per set (bl3: once), until a paid refresh.
    BuyLimitRequest offer;
    paramsOf(offer)->set_limitid("bl3");
    // Counted beforehand because the earlier use may have left a record with a total of 0; the
    // offer must add exactly one to whatever is there.
    const std::int64_t chests = item("4201") ? item("4201")->total() : 0;
    const auto bought = ask<BuyLimitResponse>(C::MSG_ACTIVE_BUYLIMIT, offer);
    ASSERT_EQ(bought->responseBase()->code(), 1);
    EXPECT_EQ(bought->data()->limitid(), "bl3");
    EXPECT_EQ(item("4201")->total(), chests + 1);
    EXPECT_EQ(codeOf<BuyLimitResponse>(C::MSG_ACTIVE_BUYLIMIT, offer), 5);
    BuyLimitRefreshRequest refresh;
    const std::int64_t beforeRefresh = user().crystal();
    EXPECT_EQ(codeOf<BuyLimitRefreshResponse>(C::MSG_ACTIVE_BUYLIMIT_REFRESH, refresh), 1);
    EXPECT_EQ(user().crystal(), beforeRefresh - 20);
    EXPECT_EQ(codeOf<BuyLimitResponse>(C::MSG_ACTIVE_BUYLIMIT, offer), 1);

    // A restart reads back what changed.
    EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    // A second PlayerStates over the same accounts stands in for the restart: it has nothing in
    // memory from the running server, so what it returns was saved.
    PlayerStates restarted(*accounts, snapshot);
    const auto again = restarted.get(me.id);
    std::shared_ptr<Equip> chassisAgain, coating;
    for (const auto& e : again->equip()) {
        if (e->equipno() == "1001") chassisAgain = e;
        if (e->equipno() == "3001") coating = e;
    }
    ASSERT_TRUE(chassisAgain && coating);
    // One level-up was accepted, from 1 to 2. The three speed-ups after it cleared the timer and
    // added no level.
    EXPECT_EQ(chassisAgain->part()[1]->lv(), 2);
    // The chest gave the same coating as item 4201, so the end time is compared with the live
    // record and not with a fixed week.
    EXPECT_EQ(coating->lefttime(), equip(me, "3001")->lefttime());
    ASSERT_EQ(again->chest().size(), 1u);
    EXPECT_EQ(again->chest()[0]->used(), 1);
    EXPECT_EQ(again->skin().size(), state(me)->skin().size());
    // -1 tells a missing bl3 record apart from one that counts no purchases.
    std::int32_t offerBought = -1;
    for (const auto& a : again->active())
        if (a->activeno() == "bl3") offerBought = a->rewardnum();
    // Two purchases were made, but the refresh between them began a new count, so 1 is saved and
    // not 2.
    EXPECT_EQ(offerBought, 1);
    EXPECT_EQ(again->user()->chestkey(), keys - 1);
}

TEST_F(InventoryAnswersTest, DriversPowerAccessoriesSkinsAndStars) {
    // A driver takes a place; the one already there leaves it; finishing a level-up past its time is free.
    auto& drivers = state(me)->driver();
    ASSERT_GE(drivers.size(), 2u);
    // Copied as strings, because the first driver is erased from the list further down.
    const std::string first = *drivers[0]->id(), second = *drivers[1]->id();
    const auto seat = [&](const std::string& up, const std::string& down, int place) {
        ChangeDriverRequest r;
        auto p = paramsOf(r);
        p->set_upid(up);
        p->set_downid(down);
        p->set_place(place);
        return ask<ChangeDriverResponse>(C::MSG_DRIVER_CHANGE, r);
    };
    ASSERT_EQ(seat(first, "", 1)->responseBase()->code(), 1);
    const auto swapped = seat(second, "", 1);
    ASSERT_EQ(swapped->responseBase()->code(), 1);
    // The answer reports both the driver who sat down and the one who had to leave the place, so
    // the client can update the two together.
    EXPECT_EQ(swapped->responseBase()->change()->driver().size(), 2u);
    // used holds the place number, with 0 for a driver who is not seated.
    EXPECT_EQ(drivers[0]->used(), 0);
    EXPECT_EQ(drivers[1]->used(), 1);
    drivers[0]->set_lvtime(static_cast<std::int32_t>(now() - 1));
    DriverLvSpeedRequest speed;
    paramsOf(speed)->set_id(first);
    const std::int64_t crystals = user().crystal();
    EXPECT_EQ(codeOf<DriverLvSpeedResponse>(C::MSG_DRIVER_LVSPEED, speed), 1);
    // An idle driver has lvtime 0, whereas an idle part has uptime -1.
    EXPECT_EQ(drivers[0]->lvtime(), 0);
    EXPECT_EQ(user().crystal(), crystals);

    // A driver bought by its shop row, for crystals and its fragments.
    drivers.erase(drivers.begin());
    auto fragments = std::make_shared<Item>();
    fragments->set_id("f10001");
    fragments->set_itemno("10001");
    // The hire takes exactly these 5 fragments along with 500 crystals. The test keeps the pointer
    // to the record in the player's list, so it sees the total reach 0.
    fragments->set_total(5);
    state(me)->item().push_back(fragments);
    BuyDriverRequest buy;
    auto buyParams = paramsOf(buy);
    buyParams->set_productid("5001");
    buyParams->set_buytype(0);
    EXPECT_EQ(codeOf<BuyDriverResponse>(C::MSG_DRIVER_BUY, buy), 1);
    EXPECT_EQ(user().crystal(), crystals - 500);
    EXPECT_EQ(drivers.back()->driverno(), "5001");
    EXPECT_EQ(fragments->total(), 0);

    // Power: a due point comes back; a purchase fills power up and counts down the purchases left.
    user().set_crystal(1000);
    user().set_power(10);
    user().set_powertime(static_cast<std::int32_t>(now() - 730));  // two points of 360 s and a part
    GetAutoPowerRequest autoPower;
    EXPECT_EQ(codeOf<GetAutoPowerResponse>(C::MSG_GET_AUTO_POWER, autoPower), 1);
    EXPECT_EQ(user().power(), 12);
    // Two points use up 720 of the 730 s. The start time moves forward by those 720 s and not to
    // now, so the 10 s already waited still count towards the next point.
    EXPECT_NEAR(user().powertime(), now() - 10, 2);
    const std::int32_t left = user().buypower();
    // With no purchases left the request below would be refused, and the counts after it would
    // mean nothing.
    ASSERT_GT(left, 0);
    BuyPowerRequest buyPower;
    EXPECT_EQ(codeOf<BuyPowerResponse>(C::MSG_BUY_POWER, buyPower), 1);
    EXPECT_EQ(user().power(), user().powerlimit());
    EXPECT_EQ(user().buypower(), left - 1);
    EXPECT_EQ(user().crystal(), 1000 - 43);  // first purchase: (1*10+40) at 85 %, rounded up

    // An accessory goes into its kind's slot, levels up and, taken off, is recycled.
    auto accessory = std::make_shared<Accessory>();
    accessory->set_id("acc-1");
    accessory->set_accessoryno("6001");
    accessory->set_lv(1);
    state(me)->accessory().push_back(accessory);
    const std::string tank = *equip(me, "1001")->id();
    ChangeAccessoryRequest wear;
    auto wearParams = paramsOf(wear);
    wearParams->set_upid("acc-1");
    wearParams->set_tankid(tank);
    wearParams->set_place(2);
    EXPECT_EQ(codeOf<ChangeAccessoryResponse>(C::MSG_ACCESSORY_CHANGE, wear), 5);  // "gun" is slot 1
    wearParams->set_place(1);
    EXPECT_EQ(codeOf<ChangeAccessoryResponse>(C::MSG_ACCESSORY_CHANGE, wear), 1);
    // The accessory records the tank it is worn on and its slot; the test reads them from the
    // object it put into the list itself.
    EXPECT_EQ(accessory->equipid(), tank);
    EXPECT_EQ(accessory->slotIdx(), 1);
    AccessoryLvUpRequest lvup;
    paramsOf(lvup)->set_id("acc-1");
    const std::int64_t before = user().crystal();
    EXPECT_EQ(codeOf<AccessoryLvUpResponse>(C::MSG_ACCESSORY_LVUP, lvup), 1);
    EXPECT_EQ(accessory->lv(), 2);
    EXPECT_EQ(user().crystal(), before - 5);  // star 2, level 1
    RecycleAccessoryRequest recycle;
    paramsOf(recycle)->ids().push_back("acc-1");
    // A worn accessory cannot be recycled. The same request is sent again after it has been taken
    // off and then succeeds.
    EXPECT_EQ(codeOf<RecycleAccessoryResponse>(C::MSG_ACCESSORY_RECYCLE, recycle), 5);  // worn
    EXPECT_EQ(accessory->used(), 1);
    EXPECT_EQ(codeOf<ChangeAccessoryResponse>(C::MSG_ACCESSORY_CHANGE, wear), 5);  // worn already
    ChangeAccessoryRequest takeOff;
    auto offParams = paramsOf(takeOff);
    offParams->set_downid("acc-1");
    offParams->set_tankid(tank);
    offParams->set_place(2);
    EXPECT_EQ(codeOf<ChangeAccessoryResponse>(C::MSG_ACCESSORY_CHANGE, takeOff), 5);  // not in slot 2
    offParams->set_place(1);
    offParams->set_upid("acc-1");
    EXPECT_EQ(codeOf<ChangeAccessoryResponse>(C::MSG_ACCESSORY_CHANGE, takeOff), 2);  // both named
    // Clears the mark that an up id was given, leaving a plain take-off request. Naming both an
    // accessory to put on and one to take off is refused with code 2.
    offParams->set_upidSpecified(false);
    EXPECT_EQ(codeOf<ChangeAccessoryResponse>(C::MSG_ACCESSORY_CHANGE, takeOff), 1);
    EXPECT_EQ(accessory->used(), 0);
    const auto recycled = ask<RecycleAccessoryResponse>(C::MSG_ACCESSORY_RECYCLE, recycle);
    ASSERT_EQ(recycled->responseBase()->code(), 1);
    ASSERT_TRUE(recycled->responseBase()->delete_() && recycled->responseBase()->delete_()->accessoryIds());
    // Removed records are reported by id in a separate delete section, while the change section
    // carries the user's new balance.
    EXPECT_EQ(recycled->responseBase()->delete_()->accessoryIds()->ids(), std::vector<std::string>{"acc-1"});
    EXPECT_TRUE(state(me)->accessory().empty());
    EXPECT_EQ(recycled->responseBase()->change()->user()->dollar(), user().dollar());

    // A timed skin runs from now; wearing it puts it alone in use, naming it again takes it off.
    auto& skins = state(me)->skin();
    // A skin 8002 the player already has is dropped first, so that the purchase creates the record
    // and its time starts from now.
    skins.erase(
        std::remove_if(skins.begin(), skins.end(), [](const auto& k) { return k->skinno() == "8002"; }),
        skins.end());
    BuySkinRequest skin;
    auto skinParams = paramsOf(skin);
    skinParams->set_productid("s8002");
    // The buy type is the length of ownership in seconds: 2592000 is 30 days, sold here for 300
    // crystals.
    skinParams->set_buytype(2592000);
    user().set_crystal(1000);
    EXPECT_EQ(codeOf<BuySkinResponse>(C::MSG_SKIN_BUY, skin), 1);
    EXPECT_EQ(user().crystal(), 700);
    std::shared_ptr<Skin> timed;
    for (const auto& k : state(me)->skin())
        if (k->skinno() == "8002") timed = k;
    ASSERT_TRUE(timed);
    EXPECT_NEAR(timed->lefttime(), now() + 2592000, 5);
    UseSkinRequest useSkin;
    paramsOf(useSkin)->set_skinid(*timed->id());
    EXPECT_EQ(codeOf<UseSkinResponse>(C::MSG_SKIN_USE, useSkin), 1);
    EXPECT_EQ(timed->used(), 1);
    // The identical request works as a switch: the first send puts the skin on, the second takes
    // it off.
    EXPECT_EQ(codeOf<UseSkinResponse>(C::MSG_SKIN_USE, useSkin), 1);
    EXPECT_EQ(timed->used(), 0);

    // A star costs the row's money and items for the current star.
    give("4001", 5);
    user().set_dollar(6000);
    EquipStarUpRequest star;
    paramsOf(star)->set_equipid(tank);
    EXPECT_EQ(codeOf<EquipStarUpResponse>(C::MSG_EQUIP_STARUP, star), 1);
    EXPECT_EQ(equip(me, "1001")->star(), 2);
    // The step from star 1 to 2 costs 5000 dollars and two of item 4001, taking 6000 to 1000 and
    // five to three.
    EXPECT_EQ(user().dollar(), 1000);
    EXPECT_EQ(item("4001")->total(), 3);

    // The whole piece levels by its first part's table; its speed-up is free at a free level (1001_1: 3).
    EquipLvUpRequest whole;
    paramsOf(whole)->set_equipid(tank);
    user().set_dollar(1000);
    EXPECT_EQ(codeOf<EquipLvUpResponse>(C::MSG_EQUIP_LVUP, whole), 1);
    EXPECT_EQ(equip(me, "1001")->lv(), 2);
    EXPECT_EQ(user().dollar(), 500);
    EquipLvSpeedRequest wholeSpeed;
    paramsOf(wholeSpeed)->set_equipid(tank);
    const std::int64_t crystalsBefore = user().crystal();
    EXPECT_EQ(codeOf<EquipLvSpeedResponse>(C::MSG_EQUIP_LVSPEED, wholeSpeed), 1);
    // A whole piece returns to uptime 0 when its level-up is over, unlike a single part, which
    // goes to -1.
    EXPECT_EQ(equip(me, "1001")->uptime(), 0);
    EXPECT_EQ(user().crystal(), crystalsBefore);

    // Levelling an item or one of its buffs spends one of it.
    give("4002", 4);
    ItemLvupRequest itemUp;
    paramsOf(itemUp)->set_guid("4002");
    EXPECT_EQ(codeOf<ItemLvupResponse>(C::MSG_ITEM_LVUP, itemUp), 1);
    EXPECT_EQ(item("4002")->lv(), 2);
    TacticsLvupRequest tactics;
    auto tacticsParams = paramsOf(tactics);
    tacticsParams->set_ownerguid("4002");
    tacticsParams->set_buffno("103");
    EXPECT_EQ(codeOf<TacticsLvupResponse>(C::MSG_TACTICS_LVUP, tactics), 1);
    ASSERT_EQ(item("4002")->buffs().size(), 1u);
    EXPECT_EQ(item("4002")->buffs()[0]->lv(), 2);
    // Four were given; the item's level-up took one and the buff's level-up another.
    EXPECT_EQ(item("4002")->total(), 2);

    // A super weapon is worn beside the turret and taken off by naming it again.
    auto weapon = std::make_shared<Equip>();
    weapon->set_id("sw-1");
    weapon->set_equipno("2600");
    // The end time lies an hour ahead so that the weapon still counts as owned when it is put on.
    weapon->set_lefttime(static_cast<std::int32_t>(now() + 3600));
    state(me)->equip().push_back(weapon);
    WareEquipRequest wearWeapon;
    paramsOf(wearWeapon)->set_equipid("sw-1");
    EXPECT_EQ(codeOf<WareEquipResponse>(C::MSG_EQUIP_USE, wearWeapon), 1);
    EXPECT_EQ(weapon->used(), 1);
    // Putting on the super weapon must leave the turret worn, since the two do not share a slot.
    EXPECT_EQ(equip(me, "2001")->used(), 1);
    EXPECT_EQ(codeOf<WareEquipResponse>(C::MSG_EQUIP_USE, wearWeapon), 1);
    EXPECT_EQ(weapon->used(), 0);
}

}  // namespace
}  // namespace devserver

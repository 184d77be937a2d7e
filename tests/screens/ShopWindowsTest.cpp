/*
 * Opens the shop, recharge, power and VIP windows, or creates single rows from their templates,
 * and checks the shown texts, the notices and the commands sent. The fixture gives the player a
 * known balance and helpers that build a row, open a window and read the current notice. Purchases
 * follow one pattern: press, then count the commands with `sentOf`, since a row only asks the
 * server and leaves the balance alone. Many cases press twice to show that a request still waiting
 * for its answer is not sent again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GarageFixture.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataLimitItem.h"
#include "data/DataReward.h"
#include "data/DataRewardBase.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "data/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperItems.h"
#include "net/GameNet.h"
#include "protocol/codec/commands.h"
#include "protocol/social_activity/social_records.h"
#include "screens/shop/BuyPowerWindow.h"
#include "screens/shop/OpenVipDesItem.h"
#include "screens/shop/RechargeRows.h"
#include "screens/shop/RechargeWindow.h"
#include "screens/shop/ShopItem.h"
#include "screens/shop/ShopPanel.h"
#include "screens/shop/VipDesWindow.h"
#include "screens/shop/VipRows.h"
#include "ui/InformWindow.h"
#include "ui/ItemPanel.h"
#include "ui/ShowContentWindow.h"

namespace game {
namespace {

using C = protocol::Commands;

class ShopWindowsTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        // eccUpdate sets a balance instead of adding to it: a later test writes 99, then 100, and
        // reads back 100. Tests that need another amount simply overwrite these.
        s().eccHandle.eccUpdate("crystal", 500, false, 0);
        s().eccHandle.eccUpdate("dollar", 20000, false, 0);
    }
    // Creates a shop row from its template and fills it with the record. objInit runs before the
    // first refresh, and the result is null when the template or its ShopItem component cannot be
    // found.
    ShopItem* row(const ShopItemData& record) {
        auto* go = UIManager::instantiateTemplate("Prefab/UI/Panel/ShopItem", nullptr);
        auto* item = go ? go->GetComponent<ShopItem>() : nullptr;
        if (!item) return nullptr;
        item->objInit("ShopItem");
        item->itemRefresh(std::any(record));
        return item;
    }
    // A plain shop entry: it carries the shop row, has no offer id, and uses -1 as its bought
    // count.
    static ShopItemData goods(const char* shopno, std::int32_t discount) {
        return {DataAccessor::instance().shopGetData()->datGetShopInfo(shopno), std::nullopt, -1, discount,
                false};
    }
    // A limited offer: the shop row is null and the id leads to the offer, whose own sale value
    // becomes the discount. The id must exist in the offer table, since the entry is read
    // directly.
    static ShopItemData offer(const char* id, std::int32_t bought) {
        const auto o = DataAccessor::instance().limititemGetData()->datGetLimitInfo(id);
        return {nullptr, std::string(id), bought, o->sale, o->hot == 1};
    }
    template <class W>
    W* open(const std::string& name, const WindowParams* params = nullptr) {
        // Requests the window and lets one frame pass before looking it up. Returns null if the
        // window is not open or has no component of type W.
        UIManager::ShowRequest request;
        UIManager::UIMShowWindow(name, params, request);
        frame();
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // Gives the text of the open notice, or an empty string when no notice is open, so a missing
    // notice fails the comparison and does not crash the test.
    std::string informText() {
        auto* go = UIManager::UIMGetOpened("InformWindow");
        auto* w = go ? go->GetComponent<InformWindow>() : nullptr;
        return w && w->InformText ? w->InformText->text() : std::string();
    }
};

TEST_F(ShopWindowsTest, DiscountedPricesAndValidityTexts) {
    // The first number is the percentage still to be paid, and fractions round up: 80 of 99 is
    // 79.2 and becomes 80. For 33 of 300 the exact product is 99, yet 100 is expected, so
    // replacing the calculation with exact integer rounding would change this price.
    for (auto [d, p, shown] : std::vector<std::tuple<int, int, int>>{{80, 99, 80},
                                                                     {90, 30, 27},
                                                                     {85, 199, 170},
                                                                     {33, 300, 100},
                                                                     {50, 1, 1},
                                                                     {0, 500, 0},
                                                                     {100, 57, 57}})
        EXPECT_EQ(ShopItem::discounted(d, p), shown) << d << " of " << p;
    // Expected texts are built from the localized format, so the test checks the number and the
    // unit, not the wording.
    const auto hours = [](int n) {
        return formatComposite(Localization::Get("ui_time_format_h"), {std::to_string(n)});
    };
    const auto days = [](int n) {
        return formatComposite(Localization::Get("ui_time_format_d"), {std::to_string(n)});
    };
    // Without a duration the count is shown. With one, the count is ignored and the time is
    // rounded down: 86399 s is 23 hours, and from 86400 s on the unit is days.
    EXPECT_EQ(ShopItem::validityText(0, 3), "3");
    EXPECT_EQ(ShopItem::validityText(3599, 1), hours(0));
    EXPECT_EQ(ShopItem::validityText(86399, 1), hours(23));
    EXPECT_EQ(ShopItem::validityText(86400, 1), days(1));
    EXPECT_EQ(ShopItem::validityText(172800, 1), days(2));
}

TEST_F(ShopWindowsTest, ShopRowsReadTheirFlagsAndTabs) {
    const auto shop = DataAccessor::instance().shopGetData();
    EXPECT_EQ(shop->datGetShopInfo("s4101")->isHot, 1);
    EXPECT_TRUE(shop->datGetShopInfo("s4001")->isMatchShopType("CONS"));
    EXPECT_EQ(shop->datGetShopInfo("s4201")->activedesp, "act_desp_festivalbuy1");
    const auto listed = shop->datGetShopItemsByShopType("CONSUME");
    // Stops the test on an empty list, because calling front() on one is undefined.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front()->shopno, "s4101");  // the smallest order first
}

TEST_F(ShopWindowsTest, AGoodsRowShowsItsDiscountAndADoubleClickBuysOnce) {
    ShopItem* item = row(goods("s4101", 80));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->buybutton->text(), "80");
    EXPECT_EQ(item->oldprice->text(), "99");
    EXPECT_TRUE(item->DisCountPart->activeSelf());
    // The badge shows what is taken off, 100 - 80 = 20%, while the price above is what remains to
    // be paid.
    EXPECT_EQ(item->DisCountTx->text(), "20%");
    EXPECT_TRUE(item->BuyBtn->activeSelf());
    EXPECT_EQ(item->itemName->text(), Localization::Get("item_name_4101"));
    // No answer arrives between the two presses, so the second one falls into the wait for the
    // first and sends nothing.
    item->buyButton();
    item->buyButton();
    EXPECT_EQ(sentOf(C::MSG_ITEM_BUY), 1u);
    // No discount hides the badge; balances stay until the server answers.
    ShopItem* plain = row(goods("s4002", 100));
    EXPECT_FALSE(plain->DisCountPart->activeSelf());
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), 500);
}

TEST_F(ShopWindowsTest, AnOfferIsCheckedAgainstItsSalePriceAndStopsAtItsLimit) {
    s().eccHandle.eccUpdate("crystal", 150, false, 0);  // enough for 100, not for the full 300
    ShopItem* item = row(offer("bl4", 0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->buybutton->text(), "100");
    EXPECT_EQ(item->oldprice->text(), "300");
    // Reads as bought so far out of the limit.
    EXPECT_EQ(item->limitTx->text(), "0/3");
    item->buyButton();
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_BUYLIMIT), 1u);

    // A new row for the same offer with its limit used up. The press is refused on the client with
    // a notice, so the command count stays at the 1 from the first row.
    ShopItem* full = row(offer("bl4", 3));
    EXPECT_EQ(full->limitTx->text(), "3/3");
    full->buyButton();
    frame();
    EXPECT_EQ(informText(), Localization::Get("function_108_2"));
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_BUYLIMIT), 1u);
}

TEST_F(ShopWindowsTest, AMedalOfferIsBoughtWithMedalsAndAShortBalanceSaysSo) {
    s().eccHandle.eccUpdate("medal", 10, false, 0);
    ShopItem* item = row(offer("bl5", 0));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->buybutton->text(), "40");
    EXPECT_TRUE(item->BuyBtn->activeSelf());
    // 10 medals against a price of 40: a notice appears and nothing is sent.
    item->buyButton();
    frame();
    EXPECT_EQ(informText(), Localization::Get("ui_medal_less"));
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_BUYLIMIT), 0u);
    UIManager::UIMCloseWindow("InformWindow", false, false);
    // Exactly the price is enough. It also shows that the refused press did not leave the row
    // blocked.
    s().eccHandle.eccUpdate("medal", 40, false, 0);
    item->buyButton();
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_BUYLIMIT), 1u);
}

TEST_F(ShopWindowsTest, TheShopOpensOnItsOffersAndTheRechargeWindowOnTheTabOfItsCurrencyKey) {
    auto* shop = open<ShopPanel>("ShopPanel");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->lasttype, std::optional<std::string>("LIMIT"));
    UIManager::UIMCloseWindow("ShopPanel", false, true);
    // Set to 0 first, so the 1 read below can only come from opening the recharge window.
    engine::PlayerPrefs::SetInt("shopdiscountactive", 0);
    const WindowParams params{{"tabKey", std::string("dd")}};
    auto* recharge = open<RechargeWindow>("RechargeWindow", &params);
    ASSERT_TRUE(recharge);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("shopdiscountactive", 0), 1);
    // Collects one named text from the active rows of the list. Inactive rows are skipped, as are
    // rows without that part, so the part name also tells which kind of row is showing.
    const auto rows = [&](const char* part) {
        std::vector<std::string> texts;
        for (auto* child : recharge->ItemPanelObj->transform()->children())
            if (child->gameObject()->activeSelf())
                if (auto* t = child->Find(part))
                    texts.push_back(t->gameObject()->GetComponent<engine::ui::Text>()->text());
        return texts;
    };
    // Each key, as the currency buttons and the tab headers pass it, shows its tab's rows; a key of no
    // tab is recorded and leaves the list and its note as they were.
    struct Case {
        const char* key;
        const char* part;
        std::vector<std::string> texts;
        const char* note;
    };
    // The order matters: the unknown key comes right after "dollar", so it has to find that tab's
    // rows and note still in place. Run first, it would have to expect the crystal rows instead.
    for (const Case& c : {Case{"dd", "Count", {"330", "60"}, "ui_recharge_dd_des"},
                          Case{"dollar", "Coins", {"1000", "12000"}, "ui_recharge_dollar_des"},
                          Case{"crown", "Coins", {"1000", "12000"}, "ui_recharge_dollar_des"}}) {
        const WindowParams tab{{"tabKey", std::string(c.key)}};
        recharge->update(&tab);  // as the window manager refreshes the open window
        frame();
        EXPECT_EQ(recharge->curTipname, c.key);
        EXPECT_EQ(rows(c.part), c.texts) << c.key;
        EXPECT_TRUE(recharge->refreshBottomText->gameObject()->activeSelf()) << c.key;
        EXPECT_EQ(recharge->refreshBottomText->text(), Localization::Get(c.note)) << c.key;
    }
    // Looks for a part that neither kind of row above was read by; an empty result means no other
    // rows were mixed in.
    EXPECT_TRUE(rows("Name").empty()) << "the unknown key showed no goods";
}

TEST_F(ShopWindowsTest, AnExchangeRowBuysItsStepForItsCrystalsOnce) {
    auto* go = UIManager::instantiateTemplate("Prefab/UI/Panel/RechargeItem2", nullptr);
    auto* exchange = go->GetComponent<RechargeItem2>();
    // The record says that 100 crystals buy 12000 coins; the first number of the pair is separate
    // from the price.
    exchange->itemRefresh(std::any(std::pair<std::int32_t, Recharge2Info>{0, Recharge2Info(100, 12000)}));
    // One crystal short of the price, which is enough for a refusal with a notice.
    s().eccHandle.eccUpdate("crystal", 99, false, 0);
    exchange->BuyMethod();
    frame();
    EXPECT_EQ(informText(), Localization::Get("ui_dd_less"));
    EXPECT_EQ(sentOf(C::MSG_ITEM_BUY), 0u);
    UIManager::UIMCloseWindow("InformWindow", false, false);
    s().eccHandle.eccUpdate("crystal", 100, false, 0);
    // The balance now equals the price exactly. Of the two presses only the first is sent.
    exchange->BuyMethod();
    exchange->BuyMethod();
    ASSERT_EQ(sentOf(C::MSG_ITEM_BUY), 1u);
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), 100);  // the server charges, not the row
}

TEST_F(ShopWindowsTest, ThePowerDialAndItsButton) {
    struct Case {
        int power;
        float fill, angle;
        int beyond;
    };
    // The needle runs from 90 when empty to -90 when full: 7 of 10 gives 90 - 180 * 0.7 = -36. The
    // fill for 7 is 0.71, so it is not the plain ratio. Above the limit both stay at full and the
    // surplus is reported separately, 13 - 10 = 3.
    for (const Case& c :
         std::vector<Case>{{0, 0, 90, 0}, {7, 0.71f, -36, 0}, {10, 1, -90, 0}, {13, 1, -90, 3}}) {
        const auto dial = BuyPowerWindow::dialOf(c.power, 10);
        EXPECT_NEAR(dial.fill, c.fill, 1e-4) << c.power;
        EXPECT_NEAR(dial.angle, c.angle, 1e-3) << c.power;
        EXPECT_EQ(dial.beyond, c.beyond) << c.power;
    }
    me().set_powerlimit(100);
    // The last argument is the number of purchases left.
    s().powerHandle.porLogin(50, 0, 0);  // no purchase left today
    auto* power = open<BuyPowerWindow>("BuyPowerMaxWindow");
    ASSERT_TRUE(power);
    EXPECT_FALSE(power->BuyButton->enabled());
    EXPECT_EQ(power->UseMoneyCount->text(), "");
    // Called directly, past the disabled button, to show that the method itself also refuses to
    // send.
    power->BuyPower();
    EXPECT_EQ(sentOf(C::MSG_BUY_POWER), 0u);
}

TEST_F(ShopWindowsTest, AFreePurchaseIsSentWithoutACrystalCheck) {
    me().set_powerlimit(100);
    me().set_powerfree(1);
    // With no crystals at all, any balance check would stop this purchase.
    s().eccHandle.eccUpdate("crystal", 0, false, 0);
    s().powerHandle.porLogin(50, 0, 20);
    auto* power = open<BuyPowerWindow>("BuyPowerMaxWindow");
    ASSERT_TRUE(power);
    // A free purchase shows the localized word in brackets where the crystal price would stand.
    EXPECT_EQ(power->UseMoneyCount->text(), "(" + Localization::Get("ui_power_freebuy") + ")");
    power->BuyPower();
    power->BuyPower();
    EXPECT_EQ(sentOf(C::MSG_BUY_POWER), 1u);
}

// The share button carries the share quest's first reward until the quest is done; a press sends
// nothing.
TEST_F(ShopWindowsTest, TheShareRewardShowsUntilTheShareQuestIsDone) {
    me().set_powerlimit(100);
    s().powerHandle.porLogin(50, 0, 20);
    auto* power = open<BuyPowerWindow>("BuyPowerMaxWindow");
    ASSERT_TRUE(power);
    EXPECT_TRUE(power->fbShareRewardObj->activeSelf());
    EXPECT_EQ(power->fbShareRewardCount->text(), "+50");
    // No bundles here: the icon stays off until its sprite arrives.
    EXPECT_FALSE(power->fbShareRewardIcon->enabled());
    power->onClickShare();
    EXPECT_EQ(sentOf(C::MSG_PLATFORM_SHARE), 0u);
    // The quest counts as done once its id is in the completed list, which is a JSON array kept as
    // text. The open window has to react to the update itself: it is not reopened, and no frame
    // passes before the check.
    auto quest = std::make_shared<protocol::Quest>();
    quest->set_schedule("{}");
    quest->set_completed("[\"q_share\"]");
    s().questHandle.QuestUpdate(quest);
    EXPECT_FALSE(power->fbShareRewardObj->activeSelf());
    // exp has no picture of its own here and gets the same one as crystal, unlike in the shop's
    // reward rows.
    for (const auto& [type, icon] :
         std::vector<std::pair<std::string, std::string>>{{"dollar", "ui_coin_more"},
                                                          {"crystal", "ui_jewe"},
                                                          {"power", "ui_oil"},
                                                          {"chestkey", "ui_chest_key"},
                                                          {"exp", "ui_jewe"}})
        EXPECT_EQ(BuyPowerWindow::shareRewardIcon(type), icon) << type;
}

TEST_F(ShopWindowsTest, VipLinesAddTheBaseLimitAndAClaimIsSentOnceUntilTheWaitTime) {
    const auto lines = vip::privilegeLines(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().first, Localization::Get("ui_vip_power_addlimit"));
    // The table's 10 is an addition to the base limit of 100, so the line shows the total of 110.
    EXPECT_EQ(vip::privilegeValue(lines.front().first, 10), "110");
    // The chest key line must be left out at level 1.
    for (const auto& [label, value] : lines) EXPECT_NE(label, Localization::Get("ui_vip_chestkey_addtop"));
    // The level is set before the refresh, so the gift of level 1 is reached and still unclaimed
    // when the item decides what to show.
    me().set_vip(1);
    auto* go = UIManager::instantiateTemplate("Prefab/UI/Panel/OpenVipDesItem", nullptr);
    auto* item = go->GetComponent<OpenVipDesItem>();
    item->objInit("OpenVipDesItem");
    item->itemRefresh(std::any(std::int32_t{1}));
    EXPECT_TRUE(item->VipBagUnGetObj->activeSelf());
    item->GetVipGag();
    item->GetVipGag();
    EXPECT_EQ(sentOf(C::MSG_GET_VIP_REWARD), 1u);
    // Runs in steps of 0.1 s to just past the wait time, so the pending claim expires the way it
    // would during play.
    for (double t = 0; t <= GameNet::requestWaitSeconds() + 0.1; t += 0.1) frame(0.1);
    item->GetVipGag();  // no answer within the wait time: the claim may go again
    EXPECT_EQ(sentOf(C::MSG_GET_VIP_REWARD), 2u);
}

TEST_F(ShopWindowsTest, EveryLevelNotYetReachedPreviewsTheGiftItsRewardRowNames) {
    const auto config = DataAccessor::instance().configGetData();
    const auto gifts = config->dtcGetVipRewards();
    // Levels start at 1 and read gifts[level - 1], so both tables must have the same length for
    // the loop below to cover every level.
    ASSERT_EQ(gifts.size(), vip::levelTargets().size());
    // At level 0 no gift has been reached, so each level shows the locked bag, which offers a
    // preview and no claim.
    me().set_vip(0);
    auto* go = UIManager::instantiateTemplate("Prefab/UI/Panel/OpenVipDesItem", nullptr);
    auto* item = go->GetComponent<OpenVipDesItem>();
    item->objInit("OpenVipDesItem");
    for (std::int32_t level = 1; level <= static_cast<std::int32_t>(gifts.size()); ++level) {
        const auto lines = DataAccessor::instance().rwdGetData()->drbGetReward(gifts[level - 1]);
        ASSERT_FALSE(lines.empty()) << level;
        // One item is reused for all levels, so each refresh must replace what the previous level
        // left behind.
        item->itemRefresh(std::any(level));
        EXPECT_TRUE(item->VipBagLockObj->activeSelf());
        item->ShowVipBagContent();
        frame();
        auto* shown = UIManager::UIMGetOpened(ShowContentWindow::kWindowName);
        ASSERT_NE(shown, nullptr) << level;
        auto* preview = shown->GetComponent<ShowContentWindow>();
        EXPECT_EQ(preview->titleTxt->text(),
                  fillPlaceholders(Localization::Get("vip_level_reward_title"), {std::to_string(level)}));
        std::size_t rows = 0;
        // Counts active children only, so a row that is switched off does not add to the number of
        // reward lines.
        for (auto* child : preview->getThingItemPanel->children()) rows += child->gameObject()->activeSelf();
        EXPECT_EQ(rows, lines.size()) << level;
        UIManager::UIMCloseWindow(ShowContentWindow::kWindowName, false, false);
        // Gives the closed preview a moment to go away before the next level opens the same window
        // again.
        frame(1);
    }
}

TEST_F(ShopWindowsTest, TheRechargeRowsShowTheirOfferRewardAndTheItemsHeld) {
    const auto rowOf = [](const char* name) {
        return UIManager::instantiateTemplate(std::string("Prefab/UI/Panel/") + name, nullptr);
    };
    auto* exchange = rowOf("RechargeItem2")->GetComponent<RechargeItem2>();
    exchange->itemRefresh(std::any(std::pair<std::int32_t, Recharge2Info>{7, Recharge2Info(10, 12000)}));
    // The id comes from the record, 10, and not from the 7 that stands first in the pair. The same
    // 10 is also the price shown.
    EXPECT_EQ(exchange->rechargeId, 10);
    EXPECT_EQ(exchange->DollorCount->text(), "12000");
    EXPECT_EQ(exchange->Price->text(), "10");

    auto* reward = rowOf("RechargeRewardItem")->GetComponent<RechargeRewardItem>();
    reward->itemRefresh(std::any(RewardBaseData("dollar", 50, 0, -1, "dollar")));
    EXPECT_EQ(reward->NameText->text(), "50");
    EXPECT_TRUE(reward->NameDes->gameObject()->activeSelf());
    EXPECT_EQ(reward->NameDes->text(), Localization::Get("ui_coin"));
    // The same row is filled again, so the description shown for the coins has to be switched off
    // for an item.
    reward->itemRefresh(std::any(RewardBaseData("4101", 3, 0, -1, "item")));
    EXPECT_EQ(reward->NameText->text(), "3");
    EXPECT_FALSE(reward->NameDes->gameObject()->activeSelf());

    // A counter of a known item shows what the player holds; one of an unknown number keeps its text.
    const auto counter = [&](const std::string& itemno) {
        auto* go = world->createObject("Coin");
        auto* c = go->AddComponent<CoinItem>();
        c->itemno = itemno;
        c->count = world->createObject("Count", go->transform())->AddComponent<engine::ui::Text>();
        // A marker: if it is still there after the frame, the counter did not write anything.
        c->count->setText("-");
        // The item number is set before this frame, because that is when the counter looks it up
        // and writes its text.
        frame();
        return c;
    };
    EXPECT_EQ(counter("4101")->count->text(), std::to_string(HelperItems::GetItemCount("4101")));
    EXPECT_EQ(counter("99999")->count->text(), "-");
}

TEST_F(ShopWindowsTest, TheVipDescriptionPagesWithinTheLevelsAndShowsFiveLinesALevel) {
    auto* w = open<VipDesWindow>("VipDesWindow");
    ASSERT_NE(w, nullptr);
    // An unassigned reference counts as hidden, so a missing object fails a visibility check
    // without being dereferenced.
    const auto shown = [](const VipDesWindow::Object& o) { return o && o->activeSelf(); };
    EXPECT_EQ(w->TitleVipCount->text(), "1");
    EXPECT_FALSE(shown(w->LastBtn));
    EXPECT_TRUE(shown(w->NextBtn));
    struct Line {
        // These refer to the window's own members, so they are only valid while the window exists.
        const VipDesWindow::Object& group;
        const engine::Ref<engine::ui::Text>& value;
        const engine::Ref<engine::ui::Text>& label;
        const char* key;
        const char* text;
    };
    // Pairs each group with the text expected at level 1. The sign and unit differ by line: a bare
    // number, a plain percentage, a reduction with a minus or a bonus with a plus.
    for (const Line& l : {Line{w->data1, w->data1Text, w->data1Des, "ui_vip_power_addlimit", "10"},
                          Line{w->data5, w->data5Text, w->data5Des, "ui_vip_user_expadd", "5%"},
                          Line{w->data4, w->data4Text, w->data4Des, "ui_vip_part_lvup", "-5%"},
                          Line{w->data3, w->data3Text, w->data3Des, "ui_vip_user_dollaradd", "+2%"},
                          Line{w->data6, w->data6Text, w->data6Des, "ui_vip.power.reget", "-10%"}}) {
        EXPECT_TRUE(shown(l.group)) << l.key;
        EXPECT_EQ(l.value->text(), l.text) << l.key;
        EXPECT_EQ(l.label->text(), Localization::Get(std::string_view(l.key))) << l.key;
    }
    // The sixth group has no line at this level and must be hidden, which leaves the five above.
    EXPECT_FALSE(shown(w->data2));
    // The argument is a step, not a level. Steps that would leave the range 1 to 3 are ignored,
    // and the button leading out of the range is hidden.
    w->ChangeShowVipCount(-1);  // nothing below level 1
    EXPECT_EQ(w->CurShowVipCount, 1);
    w->ChangeShowVipCount(1);
    w->ChangeShowVipCount(1);
    EXPECT_EQ(w->CurShowVipCount, 3);
    EXPECT_EQ(w->TitleVipCount->text(), "3");
    // The same line read -10% at level 1, so paging rewrites the values as well as the title.
    EXPECT_EQ(w->data6Text->text(), "-30%");
    EXPECT_TRUE(shown(w->LastBtn));
    EXPECT_FALSE(shown(w->NextBtn));
    w->ChangeShowVipCount(1);  // nothing above the top level
    EXPECT_EQ(w->CurShowVipCount, 3);
    w->ChangeShowVipCount(-1);
    EXPECT_EQ(w->TitleVipCount->text(), "2");
    // Level 2 has a neighbour on each side, so both paging buttons are visible again.
    EXPECT_TRUE(shown(w->LastBtn) && shown(w->NextBtn));
}

}  // namespace
}  // namespace game

/*
 * Checks the equipment, super weapon and skin screens: which rows a list shows, which one is
 * selected, what the cells read and which requests a press sends. A fixture test typically fills
 * the services with owned items, skins or money, opens a window or a single cell prefab, and
 * compares labels and recorded requests. Discounts and festival offers come from a fake activity
 * service, which the tests set before they open the window that reads it. Localization is global,
 * so the tests that set texts empty it again at their end.
 */
#include <algorithm>

#include "EquipWorld.h"
#include "base/Services.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/ActivityService.h"
#include "data/DataShop.h"
#include "data/DataSkin.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/skin.h"
#include "protocol/account_items/skin_messages.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"
#include "screens/accessory_device/DeviceBodyPart.h"
#include "screens/accessory_device/DeviceCoatingPart.h"
#include "screens/accessory_device/DeviceItem.h"
#include "screens/accessory_device/DeviceRenewWindow.h"
#include "screens/accessory_device/DeviceWindow.h"
#include "screens/accessory_device/DeviceWindowOther.h"
#include "screens/accessory_device/SkinItem.h"
#include "screens/accessory_device/SkinWindow.h"
#include "screens/accessory_device/SuperWeaponItem.h"
#include "screens/accessory_device/SuperWeaponWindow.h"
#include "screens/garage/EquipOverTimeItem.h"
#include "screens/garage/EquipRenewInfoItem.h"
#include "screens/shop/ShopItem.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using C = protocol::Commands;

// Discounts and festival offers as a test sets them.
struct FakeActivities : ActivityService {
    // Keyed by group, then by shop number; the value is the percentage still to pay. With {"shop",
    // {{"s3006", 80}}} a price of 99 becomes 80.
    DiscountGroups discounts;
    // The shop numbers on festival offer. It starts empty, so a test gets no such offer unless it
    // lists one.
    std::vector<std::string> festival;
    TimeMap nextStartTimes() override { return {}; }
    TimeMap nextFinishTimes() override { return {}; }
    std::optional<std::string> monthSignInRewardKey() override { return std::nullopt; }
    DiscountGroups discountGroups() override { return discounts; }
    // 100 means the full amount, so neither this nor the two below reduce anything.
    float equipSpeedDiscount(const std::string&) override { return 100; }
    float driverSpeedDiscount(const std::string&) override { return 100; }
    float driverLvUpDiscount(const std::string&) override { return 100; }
    bool canBuyFestivalTime(const std::string& shopno) override {
        return std::find(festival.begin(), festival.end(), shopno) != festival.end();
    }
    TimeMap adEndTimes() override { return {}; }
};

// A cell's button label: at its button's centre when no icon stands beside it, right of the icon when one
// does (`withIcon` says which the cell should show).
void expectLabelPlaced(engine::ui::Text& label, engine::ui::Image& icon, bool withIcon,
                       const std::string& what) {
    // The label, its parent and the icon must all sit on RectTransforms, because the result of the
    // cast is used at once.
    const auto rectOf = [](engine::Transform* t) {
        return dynamic_cast<engine::ui::RectTransform*>(t)->screenRect();
    };
    const auto text = rectOf(label.transform());
    // The label's direct parent is taken as its button; an object put between the two in the
    // prefab would be measured instead.
    const auto button = rectOf(label.transform()->parent());
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_EQ(icon.gameObject()->activeSelf(), withIcon) << what;
    if (withIcon) {
        const auto picture = rectOf(icon.transform());
        // From left to right the order must be button edge, icon, label, button edge, with 1 unit
        // of slack at each step for rounding.
        EXPECT_LT(picture.xMax(), text.x + 1) << what;
        EXPECT_GE(picture.x, button.x - 1) << what;
        EXPECT_LE(text.xMax(), button.xMax() + 1) << what;
    } else {
        EXPECT_NEAR(text.center().x, button.center().x, 1.0f) << what;
    }
}

class DeviceScreensTest : public EquipTest {
protected:
    void SetUp() override {
        // The base has to run first, since the lines after it need the current services and the
        // current player.
        EquipTest::SetUp();
        // The fixture keeps its own pointer to the same object, so a test can still change the
        // offers after they are registered here.
        Services::current().provide<ActivityService>(activities);
        // The player's server time is in milliseconds, while the end times of items and skins are
        // in seconds; now + 600 is ten minutes ahead.
        now = static_cast<int>(Player::current()->plyGetCurSeverTime() / 1000);
    }
    // The id is "k" plus the skin number, so a request to use skin 8001 names k8001. Despite its
    // name, lefttime is an end time on the same clock as now, with -1 for a skin that does not run
    // out.
    static std::shared_ptr<protocol::Skin> skin(const std::string& no, int used, int lefttime) {
        auto k = std::make_shared<protocol::Skin>();
        k->set_id("k" + no);
        k->set_skinno(no);
        k->set_used(used);
        k->set_lefttime(lefttime);
        return k;
    }
    // Collects the Cell components of a panel in list order. Empty slots and entries of another
    // kind are left out, so an index into the result may differ from the index in the panel.
    template <class Cell>
    std::vector<Cell*> cells(ItemPanel* panel) {
        std::vector<Cell*> out;
        for (const auto& c : panel->itemList)
            if (auto* cell = c ? c->gameObject()->template GetComponent<Cell>() : nullptr)
                out.push_back(cell);
        return out;
    }
    std::shared_ptr<FakeActivities> activities = std::make_shared<FakeActivities>();
    // Read once in SetUp; it does not move on when a test runs frames.
    int now = 0;
};

TEST_F(DeviceScreensTest, TheBodyListShowsOwnedLastingTurretsInShopOrderThenTheAddCell) {
    // Gives each row one comparable text: the item number, or the refreshtype for a row without
    // shop data, which is how the add cell shows up as "add".
    const auto numbers = [](const DeviceBodyPart::Fill& f) {
        std::vector<std::string> out;
        for (const auto& e : f.entries)
            out.push_back(e.shopinfodata ? e.shopinfodata->itemNo : e.refreshtype);
        return out;
    };
    using V = std::vector<std::string>;
    // 2002 is handed over before 2001, yet the list follows the shop's order. The temporary 2600
    // is left out, and so is 1001, which is worn but is no turret.
    s().eqcLogin({piece("2600", 1), piece("2002", 1), piece("2001", 1, 1), piece("1001", 1, 1)});
    // An empty request selects the worn body; the second argument decides whether the add cell
    // follows at the end.
    auto fill = DeviceBodyPart::bodiesOf("", true);
    EXPECT_EQ(numbers(fill), (V{"2001", "2002", "add"}));
    EXPECT_EQ(fill.selected, 0);  // the worn one
    fill = DeviceBodyPart::bodiesOf("2002", false);
    EXPECT_EQ(numbers(fill), (V{"2001", "2002"}));
    EXPECT_EQ(fill.selected, 1);
    // A number the list does not hold (a body not owned, another kind of item) selects nothing.
    for (const char* requested : {"2005", "4003"})
        EXPECT_EQ(DeviceBodyPart::bodiesOf(requested, true).selected, -1) << requested;

    // Without the logout the turrets of the first login could still be listed.
    s().eqcHandle.eqcLogout();
    s().eqcLogin({piece("2600", 1, 1)});  // only a temporary turret
    fill = DeviceBodyPart::bodiesOf("", true);
    EXPECT_EQ(numbers(fill), (V{"add"}));
    // The worn turret is not in the list, so nothing is selected; the add cell at index 0 must not
    // take its place.
    EXPECT_EQ(fill.selected, -1);
}

TEST_F(DeviceScreensTest, TheBodyWindowSelectsTheWornBodyAndLeavingPutsTheTriedBodyBack) {
    s().eqcLogin({piece("1001", 1, 1), piece("2001", 1, 1), piece("1002", 1), piece("2002", 1)});
    // With IsItem false, ItemNo carries an item type instead of a number, and the window takes its
    // part from it.
    const WindowParams params{{"IsItem", false}, {"ItemNo", std::string("itm_type_pd_turret")}};
    auto* w = open<DeviceWindow>(DeviceWindow::kName, &params);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PartKey, "turret");
    EXPECT_EQ(w->deviceequippart->lastselectequipno, "2001");
    // Asked for an item that is no owned body, the list keeps its last choice, not the worn body.
    for (const char* asked : {"2002", "4003"}) {
        const WindowParams item{{"IsItem", true}, {"ItemNo", std::string(asked)}};
        // The order of the two requests matters: 2002 is chosen first, and 4003 must then leave
        // that choice alone. The other way round, 4003 would find 2001 still selected.
        w->update(&item);
        EXPECT_EQ(w->deviceequippart->lastselectequipno, "2002") << asked;
    }
    // 2002 is owned but only tried on. Leaving must go back to the worn 2001, or the player would
    // keep a body that was never put on.
    Player::current()->setCurtryequipno(std::string("2002"));
    w->GoBack();
    EXPECT_EQ(Player::current()->curtryequipno(), "2001");
    // The default of 0 makes a missing key fail here, so the flag must really have been written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("equipdiscountactive", 0), 1);
}

// A cell refilled in place shows the time of the coating it shows now, never the one before.
TEST_F(DeviceScreensTest, ARefilledCoatingCellCountsTheNewCoatingsTime) {
    Localization::Set("en", Localization::Dictionary{{"ui_forever", "Forever"}});
    s().eqcLogin({piece("3005", 1, 0, now + 600), piece("3006", 1, 0, -1), piece("3001", 1, 0, now + 90)});
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/DeviceItem.json");
    auto* cell = go ? go->GetComponent<DeviceItem>() : nullptr;
    ASSERT_NE(cell, nullptr);
    cell->objEnable();
    const auto shop = DataAccessor::instance().shopGetData();
    // Refills the same cell object each time, as a list does when it reuses its cells, then lets
    // one frame pass.
    const auto show = [&](const char* shopno) {
        cell->itemRefresh(DeviceItem::Entry{0, shop->datGetShopInfo(shopno)});
        frame();
    };
    show("s3005");
    // The expected text comes from the cell's own formatter, so this checks whose time is shown,
    // not how it is written.
    EXPECT_EQ(cell->daydes->text(), DeviceItem::leftText(600));
    show("s3006");
    EXPECT_EQ(cell->daydes->text(), "Forever");
    // Three more seconds pass, because a countdown still running for 3005 would write over
    // "Forever" on one of its next ticks.
    for (int i = 0; i < 3; ++i) frame(1.0);
    EXPECT_EQ(cell->daydes->text(), "Forever");
    show("s3001");
    EXPECT_EQ(cell->daydes->text(), DeviceItem::leftText(90));
    show("s3002");  // not owned: no time of another coating
    for (int i = 0; i < 2; ++i) frame(1.0);
    EXPECT_EQ(cell->daydes->text(), "");
    Localization::Set("", Localization::Dictionary{});
}

// A consumable's cell reads its description filled with the item's buff value, as the buff sheet does.
TEST_F(DeviceScreensTest, AConsumablesCellFillsItsDescriptionsValue) {
    Localization::Set("en", Localization::Dictionary{{"item_desp_4003", "Hidden for {0} s."}});
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/DeviceItem.json");
    auto* cell = go ? go->GetComponent<DeviceItem>() : nullptr;
    ASSERT_NE(cell, nullptr);
    cell->itemRefresh(DeviceItem::Entry{0, DataAccessor::instance().shopGetData()->datGetShopInfo("s4003")});
    EXPECT_EQ(cell->equipNameLabel->text(), HelperUtils::hlpGetItemDesc("4003"));
    // The label and the helper could be wrong in the same way, so two more checks follow: no
    // placeholder is left over, and the value filled in is not 0.
    EXPECT_EQ(cell->equipNameLabel->text().find("{0}"), std::string::npos);
    EXPECT_NE(cell->equipNameLabel->text(), "Hidden for 0 s.");
    Localization::Set("", Localization::Dictionary{});
}

TEST(DeviceCoatingSelectionTest, ARequestedCoatingWinsWhereverItIsListed) {
    // The flag marks the worn coating. It stands in the middle, so a request can be tried on
    // either side of it.
    const std::vector<std::pair<std::string, bool>> listed = {
        {"3005", false}, {"3006", true}, {"3007", false}};
    const struct {
        const char* requested;
        const char* tried;
        int selected;
    } cases[] = {
        {"3005", "", 0},      // listed before the worn one
        {"3007", "3005", 2},  // over the tried one too
        {"", "", 1},          // nothing asked: the worn one
        {"", "3005", 1},      // a try-on alone does not move the selection
        {"3999", "3007", 2},  // an unlisted request: the tried one
        {"3999", "", 1},
    };
    // A listed request wins. The tried coating counts only when something was requested but is not
    // listed; otherwise the worn one is taken.
    for (const auto& c : cases)
        EXPECT_EQ(DeviceCoatingPart::selectionOf(listed, c.requested, c.tried), c.selected)
            << c.requested << " / " << c.tried;
    // With nothing asked and nothing worn the result is -1, not the first entry.
    EXPECT_EQ(DeviceCoatingPart::selectionOf({{"3005", false}}, "", ""), -1);
}

TEST(DeviceTextsTest, BadgesAndCountdownsReadAsTheCellsShowThem) {
    // Each format looks different, so a result shows which key was chosen as well as which numbers
    // went in.
    Localization::Set("en", Localization::Dictionary{{"ui_time_format_d", "{0} d"},
                                                     {"ui_forever", "Forever"},
                                                     {"ui_time_format_h", "{0} hours"},
                                                     {"ui_time_format_dh", "{0}d {1}h"},
                                                     {"ui_time_format_hm", "{0}h {1}m"},
                                                     {"ui_time_format_hms", "{0}:{1}:{2}"},
                                                     {"ui_time_format_dhm", "{0}d {1}h {2}m"}});
    // The value is the percentage to pay and the badge shows what is taken off: 100 - 80 = 20. At
    // 100 nothing is taken off, so there is no badge at all.
    EXPECT_EQ(DeviceItem::discountBadge(80), "20%");
    EXPECT_EQ(DeviceItem::discountBadge(100), std::nullopt);
    // The two countdowns part ways at exactly one day: this one still counts 86400 s in hours and
    // turns to days a second later, while the super weapon's turns to days at 86400.
    EXPECT_EQ(DeviceItem::leftText(86400), "24:00:00");
    EXPECT_EQ(DeviceItem::leftText(86401), "01d 00h 00m");
    EXPECT_EQ(DeviceWindowOther::superWeaponLeft(86400), "01d 00h");
    // 86399 s are 23 h 59 min 59 s; the minutes are rounded up, which gives 24h 00m rather than
    // 23h 59m.
    EXPECT_EQ(DeviceWindowOther::superWeaponLeft(86399), "24h 00m");
    // A super weapon's offer, a renewal option and a shop row read one length alike: whole days from a
    // day on, hours below a day.
    const struct {
        int seconds;
        const char* text;
    } lengths[] = {{172799, "1 d"}, {86400, "1 d"}, {172800, "2 d"}, {86399, "23 hours"}, {3599, "0 hours"}};
    // Units are cut, not rounded: 172799 s are one second short of two days and read "1 d", and
    // 3599 s read "0 hours".
    for (const auto& l : lengths) {
        EXPECT_EQ(SuperWeaponItem::validityText(l.seconds), l.text) << l.seconds;
        EXPECT_EQ(EquipOverTimeItem::durationText(l.seconds, true), l.text) << l.seconds;
        EXPECT_EQ(ShopItem::validityText(l.seconds, 1), l.text) << l.seconds;
    }
    // A length of 0 means no time limit, so it must not come out as "0 hours".
    EXPECT_EQ(EquipOverTimeItem::durationText(0, true), "Forever");
    EXPECT_EQ(SkinItem::exchangeCount(3, 80), 3);  // the ceiling of 2.4
    // 5 at 50 per cent is 2.5, which is rounded up as well.
    EXPECT_EQ(SkinItem::exchangeCount(5, 50), 3);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(DeviceScreensTest, TheTabbedWindowOpensOnTheItemsTabOrTheOneUsedLast) {
    s().eqcLogin({piece("1005", 1, 1), piece("2005", 1, 1), piece("3006", 1, 1)});
    Player::current()->setCurtryequipno(std::string("2005"));
    // 3005 is not owned, only 3006 is; the kind of the requested item is enough to pick the tab.
    const WindowParams coating{{"IsItem", true}, {"ItemNo", std::string("3005")}};
    auto* w = open<DeviceWindowOther>(DeviceWindowOther::kName, &coating);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PartKey, "coating");
    // The last tab is kept on the player, not in the window, so it outlives the close below and
    // decides the second opening.
    EXPECT_EQ(Player::current()->Lastparkkey, "coating");
    w->ChangeTab("accessory");
    EXPECT_EQ(Player::current()->Lastparkkey, "accessory");
    w->GoBack();
    frame();

    // No item is named this time, so the window has to fall back on the remembered tab and the
    // tried body.
    const WindowParams none{{"IsItem", false}};
    w = open<DeviceWindowOther>(DeviceWindowOther::kName, &none);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PartKey, "accessory");
    EXPECT_EQ(w->ItemNo, "2005");  // the tried body
    // IsItem comes as the text "true" here and as a bool above; both forms must be understood.
    const WindowParams body{{"IsItem", std::string("true")}, {"ItemNo", std::string("2005")}};
    w->update(&body);
    EXPECT_EQ(w->PartKey, "lvup");  // any other item
}

TEST_F(DeviceScreensTest, RenewOptionsChargeTheDiscountedPriceAndSendItOnce) {
    activities->discounts = {{"shop", {{"s3006", 80}}}};
    const auto options = DeviceRenewWindow::optionsOf("s3006");
    // Each pair holds the option with its full price and, second, the price to charge after the
    // discount.
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0].first.validTime, 86400);
    EXPECT_EQ(options[0].first.price, 99);
    EXPECT_EQ(options[0].second, 80);  // the ceiling of 79.2
    EXPECT_EQ(options[1].first.validTime, 604800);
    // 0 is the option without a time limit, after those of 1 day and 7 days.
    EXPECT_EQ(options[2].first.validTime, 0);

    // A balance of 80 against a price of 80 must be enough; only a smaller one may be refused.
    s().eccHandle.eccUpdate("dollar", 80, false, 0);  // exactly the price
    const WindowParams renew{{"equipno", std::string("s3006")}, {"equipown", true}};
    auto* w = open<DeviceRenewWindow>(DeviceRenewWindow::kName, &renew);
    ASSERT_NE(w, nullptr);
    // No option is picked before the press, so the request carries the first one, 86400 s.
    w->MakeSure();
    ASSERT_EQ(sentOf(C::MSG_EQUIP_BUY), 1u);
    const auto sent = bytes.last<protocol::BuyEquipRequest>(static_cast<int>(C::MSG_EQUIP_BUY));
    EXPECT_EQ(sent->params()->productid(), "s3006");
    EXPECT_EQ(sent->params()->buytype(), 86400);
    // The purchase is noted with the discounted price until its answer comes, and while it is
    // noted a further press must not add a request.
    ASSERT_EQ(EquipCaster::buyEquipInfo.size(), 1u);
    EXPECT_EQ(EquipCaster::buyEquipInfo.begin()->second.price, 80);
    DeviceRenewWindow::buy("s3006", 86400, "dollar", 80, false);  // a second press while it waits
    EXPECT_EQ(sentOf(C::MSG_EQUIP_BUY), 1u);
    EXPECT_EQ(s().eccHandle.eccGetValue("dollar"), 80);  // only the server's answer charges
}

TEST_F(DeviceScreensTest, AScoreOptionBuysOnlyWithEnoughScoreAndBuyModeHonoursTheLevel) {
    // One point short of the price, then exactly the price: 899 must send nothing and 900 one
    // request.
    me().set_score(899);
    DeviceRenewWindow::buy("s3005", 0, "score", 900, false);
    EXPECT_EQ(sentOf(C::MSG_EQUIP_BUY), 0u);
    me().set_score(900);
    DeviceRenewWindow::buy("s3005", 0, "score", 900, false);
    EXPECT_EQ(sentOf(C::MSG_EQUIP_BUY), 1u);

    me().set_lv(5);
    // Here the flag and the level arrive as text. The window asks for level 6 and the player has
    // 5, so the buy button must be locked.
    const WindowParams buy{{"equipno", std::string("s3002")},
                           {"equipown", std::string("false")},
                           {"limitUserLv", std::string("6")}};
    auto* w = open<DeviceRenewWindow>(DeviceRenewWindow::kName, &buy);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->buyBtn->interactable());
    const auto shown = cells<EquipRenewInfoItem>(w->itemparent.get());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->day, 86400);
    EXPECT_EQ(shown[1]->MoneyType, "crystal");
}

TEST_F(DeviceScreensTest, WithNoSuperWeaponEveryOfferIsAFreeTrialSentAtOnce) {
    activities->festival = {"s2600", "s2601"};
    // With no crystals at all, a request that still goes out below shows that the trial is not
    // checked against the balance.
    s().eccHandle.eccUpdate("crystal", 0, false, 0);
    auto* w = open<SuperWeaponWindow>(SuperWeaponWindow::kName);
    ASSERT_NE(w, nullptr);
    auto shown = cells<SuperWeaponItem>(w->itemPanel.get());
    ASSERT_EQ(shown.size(), 2u);  // the rows without an equipment row are left out
    // The label positions are measured in the loop, so the cells must have been laid out first.
    frame();
    for (auto* cell : shown) {
        EXPECT_EQ(cell->eventString, "Buy");
        EXPECT_FALSE(cell->limitObj->activeSelf());
        expectLabelPlaced(*cell->showTx, *cell->priceIconImg, false, "free trial " + cell->shopNo);
    }
    shown[1]->ButtonEvent();
    EXPECT_EQ(sentOf(C::MSG_EQUIP_BUY), 1u);  // no balance check for the trial

    // Owning one super weapon ends the free trial for the others. The open cells must follow the
    // update at once, as their states are read with no frame in between.
    s().eqcUpdate({piece("2600", 1, 0, now + 86400)});
    EXPECT_EQ(shown[0]->eventString, "Equip");
    EXPECT_TRUE(shown[0]->usefulObj->activeSelf());
    EXPECT_EQ(shown[1]->eventString, "Buy");  // now priced: 80 crystals
    EXPECT_EQ(shown[1]->showTx->text(), "80");
    // Texts and icons have just changed, so the rectangles need a new layout before they are
    // measured.
    frame();
    expectLabelPlaced(*shown[0]->showTx, *shown[0]->priceIconImg, false, "put on");
    expectLabelPlaced(*shown[1]->showTx, *shown[1]->priceIconImg, true, "priced");
    shown[1]->ButtonEvent();
    // The balance is still 0 against a price of 80, so the count stays at the one request of the
    // trial.
    EXPECT_EQ(sentOf(C::MSG_EQUIP_BUY), 1u);  // too few crystals
    shown[0]->ButtonEvent();
    EXPECT_EQ(sentOf(C::MSG_EQUIP_USE), 1u);
}

TEST_F(DeviceScreensTest, TheSkinListPutsHeldSkinsNoShopShowsFirstLastHeldFirst) {
    activities->festival = {"s8002"};
    // The end times cover each situation: -1 never runs out, now + 600 is still running, and now -
    // 10 has ended.
    s().skinHandle.skinlUpdate(
        {skin("8012", 0, -1), skin("8013", 0, now + 600), skin("8001", 1, -1), skin("8003", 0, now - 10)});
    std::vector<std::string> ids;
    for (const auto& row : SkinWindow::skinRows()) ids.push_back(row->skinID);
    // 8013 and 8012 come first, in the reverse of the order they were handed over. The shop's
    // skins follow: 8001 because it is held, 8002 because it is on festival offer.
    EXPECT_EQ(ids, (std::vector<std::string>{"8013", "8012", "8001", "8002"}));  // 8003 ran out, unsold
}

// A player far above the first levels gets the header's bar, the background and the list; a level the
// experience table lacks only empties the bar.
TEST_F(DeviceScreensTest, TheSkinWindowDrawsWholeForALevelFortyPlayer) {
    s().skinHandle.skinlUpdate({skin("8001", 1, -1)});
    me().set_lv(40);
    const auto need = DataAccessor::instance().configGetData()->dtcGetUserLevelUpExp(40);
    // Half of what level 40 needs, so the bar must stand at 0.5 while the table knows that level.
    me().set_exp(need / 2);
    // The full table has to come first, since the second pass replaces the loaded data with the
    // shortened one.
    for (const bool shortTable : {false, true}) {
        if (shortTable) {
            boost::json::value data = boost::json::parse(readSampleData());
            auto& exp =
                data.as_object()["config"].as_object()["user.lvupexp"].as_object()["value"].as_object();
            // Takes out levels 13 to 59, and level 40 with them. Erasing a level the table does
            // not list does nothing, so the range may be wider than the table.
            for (int lv = 13; lv < 60; ++lv) exp.erase(std::to_string(lv));
            DataAccessor::instance().loadDataText(boost::json::serialize(data));
        }
        auto* w = open<SkinWindow>(SkinWindow::kName);
        ASSERT_NE(w, nullptr) << shortTable;
        EXPECT_FLOAT_EQ(w->UserExp->value(), shortTable ? 0.0f : 0.5f);
        EXPECT_FALSE(cells<SkinItem>(w->itemPanel.get()).empty()) << shortTable;
        EXPECT_EQ(w->UserLvCount->text(), "<color=#8BD1FFFF>Lv.</color>40");
        EXPECT_NE(w->UserLvImg.get(), nullptr) << "the card carries the military badge";
        // The next pass must build a new window from the reloaded data, not reuse this one.
        UIManager::UIMCloseWindow(SkinWindow::kName, false, true);
        frame();
    }
}

TEST_F(DeviceScreensTest, SkinCellsShowTheirConditionAndSendOnlyWhatTheyMayBuy) {
    activities->festival = {"s8002", "s8003", "s8004", "s8006", "s8007", "s8008", "s8009", "s8010", "s8011"};
    activities->discounts = {{"shop", {{"s8011", 80}}}};
    // 8001 is held but not worn, so its cell must offer to put it on.
    s().skinHandle.skinlUpdate({skin("8001", 0, -1)});
    s().eccHandle.eccUpdate("crystal", 1000, false, 0);
    auto* w = open<SkinWindow>(SkinWindow::kName);
    ASSERT_NE(w, nullptr);
    // Looking cells up by skin number keeps the checks below free of the list's order.
    std::map<std::string, SkinItem*> byId;
    for (auto* cell : cells<SkinItem>(w->itemPanel.get())) byId[cell->skinID] = cell;
    // A null line means that only the state is compared. For 8011 the line is the exchange count:
    // 3 items at 80 per cent are 2.4, rounded up to 3.
    const struct {
        const char* id;
        const char* state;
        const char* line;
    } cases[] = {{"8001", "Equip", nullptr},  {"8002", "Buy", "300"},           {"8003", "Lv", "LV 30"},
                 {"8004", "Vip", nullptr},    {"8006", "Militay", nullptr},     {"8007", "Goldcup", "5"},
                 {"8008", "Legion", nullptr}, {"8009", "Achievement", nullptr}, {"8010", "active", nullptr},
                 {"8011", "Buy", "3"}};
    EXPECT_EQ(byId["8001"]->conditionObj1Txt->text(), Localization::Get("ui_equip_puton_button"));
    // "Put on" has no icon beside it and sits at its button's centre; a price keeps its icon on the left.
    for (const char* id : {"8001", "8002"})
        expectLabelPlaced(*byId[id]->conditionObj1Txt, *byId[id]->conditionObj1Img, std::string(id) == "8002",
                          id);
    for (const auto& c : cases) {
        // Checked first because operator[] would add a null pointer for a missing number, and the
        // next line would follow it.
        ASSERT_TRUE(byId.count(c.id)) << c.id;
        EXPECT_EQ(byId[c.id]->eventString, c.state) << c.id;
        if (c.line) {
            EXPECT_EQ(byId[c.id]->conditionObj1Txt->text(), c.line) << c.id;
        }
    }
    byId["8003"]->ButtonEvent();  // a condition: no action
    byId["8002"]->ButtonEvent();
    byId["8002"]->ButtonEvent();  // pending: one request
    ASSERT_EQ(sentOf(C::MSG_SKIN_BUY), 1u);
    auto bought = bytes.last<protocol::BuySkinRequest>(static_cast<int>(C::MSG_SKIN_BUY));
    // A purchase with money names the length bought, here 2592000 s or 30 days.
    EXPECT_EQ(bought->params()->buytype(), 2592000);

    // The exchange takes the full count of items, whatever the discounted count shown.
    byId["8011"]->ButtonEvent();
    // None of the needed items is held yet, so the press sends nothing and the count stays at 1.
    EXPECT_EQ(sentOf(C::MSG_SKIN_BUY), 1u);
    auto cards = std::make_shared<protocol::Item>();
    cards->set_id("i4002");
    cards->set_itemno("4002");
    cards->set_total(3);
    s().itmHandle.itmUpdate({cards});
    byId["8011"]->ButtonEvent();
    ASSERT_EQ(sentOf(C::MSG_SKIN_BUY), 2u);
    bought = bytes.last<protocol::BuySkinRequest>(static_cast<int>(C::MSG_SKIN_BUY));
    EXPECT_EQ(bought->params()->productid(), "s8011");
    // -1 marks the exchange for items, where a purchase with money sends its length.
    EXPECT_EQ(bought->params()->buytype(), -1);

    byId["8001"]->ButtonEvent();
    ASSERT_EQ(sentOf(C::MSG_SKIN_USE), 1u);
    // The request names the held skin's own id, as built by skin(), not the skin number.
    EXPECT_EQ(bytes.last<protocol::UseSkinRequest>(static_cast<int>(C::MSG_SKIN_USE))->params()->skinid(),
              "k8001");

    // A cell reused for a skin without a shop row starts from "Buy", not from the held skin's state.
    SkinItem* reused = byId["8001"];
    reused->itemRefresh(SkinItem::SkinItemData{DataAccessor::instance().skinGetData()->skinGet("8012"), -1});
    EXPECT_EQ(reused->eventString, "Buy");
    reused->ButtonEvent();
    // Had the cell kept its old "Equip" state, this press would have sent a second request to use
    // a skin.
    EXPECT_EQ(sentOf(C::MSG_SKIN_USE), 1u);
}

// A skin whose shop row's fragment text does not read is listed with its price and no exchange; one line
// names the row, however often the cell redraws.
TEST_F(DeviceScreensTest, ASkinWithUnreadableFragmentsShowsItsPriceWithoutThem) {
    activities->festival = {"s8011"};
    for (const char* frag : {"4002:3", "[4002, 3]"}) {
        // Each pass parses the sample data afresh, so the two texts are tried separately and no
        // other field differs.
        boost::json::value data = boost::json::parse(readSampleData());
        data.as_object()["shop"].as_object()["s8011"].as_object()["frag"] = frag;
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
        // The capture has to start before the window opens, because the message may be written as
        // soon as the cells are filled.
        engine::LogCapture log;
        auto* w = open<SkinWindow>(SkinWindow::kName);
        ASSERT_NE(w, nullptr) << frag;
        SkinItem* cell = nullptr;
        for (auto* c : cells<SkinItem>(w->itemPanel.get()))
            if (c->skinID == "8011") cell = c;
        // The row must stay in the list even though its fragments cannot be read.
        ASSERT_NE(cell, nullptr) << frag;
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_SKIN_UPDATE), false);  // the cell redraws
        EXPECT_EQ(cell->eventString, "Buy") << frag;
        EXPECT_EQ(cell->conditionObj1Txt->text(), "300") << frag << ": the price, not the exchange count";
        EXPECT_EQ(log.count("skin 8011: shop row s8011: no fragments shown"), 1u) << frag;
        UIManager::UIMCloseWindow(SkinWindow::kName, false, true);
        frame();
    }
}

}  // namespace
}  // namespace game

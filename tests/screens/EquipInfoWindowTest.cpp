/*
 * Drives the equipment info window, and the info pane inside the device window, from opening to
 * the answer of a purchase. The fixture logs in a worn tank, installs a fake battle service that
 * records try-ons, and collects the numbers announced through EVT_EQP_TRY. Tests open the window
 * by equipment and shop number, call the methods behind its buttons, then look at labels, sent
 * commands and recorded calls. Purchases wait in the static map EquipCaster::buyEquipInfo until an
 * answer arrives, so a test that leaves one unanswered has to clear the map itself.
 */
#include "EquipWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/commands.h"
#include "screens/accessory_device/DeviceWindow.h"
#include "screens/garage/EquipInfoItem.h"
#include "screens/garage/EquipInfoPart.h"
#include "screens/garage/EquipInfoWindow.h"
#include "screens/garage/GaragePropertyLineData.h"
#include "services/inventory/EquipCaster.h"
#include "support/FakeServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

// Starts its tests with chassis 1002, turret 2002 and paint 3003 worn, the first two at two stars.
// The base set-up has to come first, as the login and the services build on it. The list of tries
// is emptied after the login, so a test sees just what it causes itself.
class EquipInfoWindowTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        Services::current().provide<BattleService>(battle);
        s().eqcLogin({piece("1002", 2, 1, -1, {{"1002_1", 1}}), piece("2002", 2, 1, -1, {{"2002_1", 1}}),
                      piece("3003", 1, 1, -1)});
        tries.clear();
        Messenger::AddListener(gameEventKey(GameEvents::EVT_EQP_TRY), onTry);
    }
    // onTry captures this fixture, so it has to leave Messenger before the fixture is destroyed; a
    // later broadcast would otherwise call into a dead object.
    void TearDown() override {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_EQP_TRY), onTry);
        EquipTest::TearDown();
    }
    // Opens the window with both numbers as strings and returns its component, or null when it did
    // not open. The params live on this function's stack, which is enough because open shows the
    // window and runs a frame before it returns.
    EquipInfoWindow* info(const std::string& equipno, const std::string& shopno) {
        const WindowParams params{{"equipno", equipno}, {"shopno", shopno}};
        return open<EquipInfoWindow>(EquipInfoWindow::kName, &params);
    }
    // Shared with the service registry, so a test can set what is tried on through tryOn and read
    // the recorded calls while the window uses the same object.
    std::shared_ptr<fakes::Battle> battle = std::make_shared<fakes::Battle>();
    std::vector<std::string> tries;
    Callback<std::string> onTry{[this](std::string no) { tries.push_back(std::move(no)); }};
};

// The pane of the device window shows what a cell announces, without a fight value or a try-on; its
// level-up button is off for the pieces that may not be raised; its use button puts on an owned piece and
// its return ends the try-on.
TEST_F(EquipInfoWindowTest, ThePaneShowsTheAnnouncedPieceAndPutsItOn) {
    // Adds turret 2005 as owned, not worn and without an expiry, so that there is a piece the use
    // button can put on.
    s().eqcUpdate({piece("2005", 1, 0, -1)});
    const WindowParams params{{"IsItem", false}, {"ItemNo", std::string("itm_type_pd_turret")}};
    auto* device = open<DeviceWindow>(DeviceWindow::kName, &params);
    ASSERT_NE(device, nullptr);
    auto* info = engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/DeviceWindow/Info");
    auto* pane = info ? info->GetComponent<EquipInfoPart>() : nullptr;
    ASSERT_NE(pane, nullptr);
    // The button is attached by hand before the first announcement, since the pane sets its state
    // while showing a piece.
    pane->lvupbutton = world->createObject("LvUp")->AddComponent<engine::ui::Button>();
    // Opening the device window may have recorded something already; from here on the lists hold
    // only what the announcements cause.
    battle->calls.clear();
    tries.clear();
    const auto announce = [](const char* equipno, const char* shopno) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), std::string(equipno),
                             std::string(shopno), false);
    };
    announce("2002", "s2002");
    EXPECT_EQ(pane->equipName->text(), Localization::Get("equip_name_2002"));
    // One figure a line, the one the tables give, with its share of the scale and no change beside it.
    ASSERT_TRUE(pane->itempanel->itemDatas);
    bool fireRate = false;
    for (const auto& entry : *pane->itempanel->itemDatas) {
        // A cast to a reference copies nothing, and it throws if an entry is of another type,
        // which fails the test.
        const auto& line = std::any_cast<const GaragePropertyLineData&>(entry);
        EXPECT_EQ(line.changeVal, 0) << line.propertyKey;
        EXPECT_EQ(line.originalVal, line.newVal) << line.propertyKey;
        EXPECT_EQ(line.LvMaxUpVal, line.newVal) << line.propertyKey;
        EXPECT_GT(line.maxVal, 0) << line.propertyKey;
        // The flag proves that the loop met this line; an empty list would otherwise pass without
        // a single check.
        if (line.propertyKey == "ui_property_firerate") {
            fireRate = true;
            EXPECT_EQ(line.newVal, 1800) << "the row's fire interval";
        }
    }
    EXPECT_TRUE(fireRate);
    EXPECT_FALSE(pane->FightCountPart->activeSelf());
    EXPECT_FALSE(pane->lvupbutton->interactable());  // "limit.lvup.equips"
    EXPECT_TRUE(battle->calls.empty());
    EXPECT_TRUE(tries.empty());
    announce("2005", "s2005");
    EXPECT_EQ(pane->equipName->text(), Localization::Get("equip_name_2005"));
    // The button was off for 2002 a moment ago, so its state has to be set anew for each announced
    // piece and not just switched off once.
    EXPECT_TRUE(pane->lvupbutton->interactable());
    pane->UseDevice();
    EXPECT_EQ(sentOf(C::MSG_EQUIP_USE), 1u);
    int ended = 0;
    Callback<> onEnd([&] { ++ended; });
    // Listening starts right before the return, so an end of try-on broadcast by an earlier step
    // is not counted.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), onEnd);
    pane->ReturnMethod();
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), onEnd);
    EXPECT_EQ(ended, 1);
}

TEST_F(EquipInfoWindowTest, ViewingAPieceTriesItOnOnce) {
    auto* w = info("1005", "s1005");
    ASSERT_NE(w, nullptr);
    // Not owned: the turret's own paint from its row.
    EXPECT_EQ(battle->calls, std::vector<std::string>{"garageTryAllEquip:1005:2005:3006"});
    // An update may carry the equipment number alone. Piece 2600 is announced through EVT_EQP_TRY
    // and does not reach the battle service, which is why the call count below stays at the one
    // made for 1005.
    const WindowParams superWeapon{{"equipno", std::string("2600")}};
    w->update(&superWeapon);
    EXPECT_EQ(tries, std::vector<std::string>{"2600"});
    w->eiwUpdateInfo();  // the same piece again: neither
    EXPECT_EQ(tries.size(), 1u);
    EXPECT_EQ(battle->calls.size(), 1u);
}

TEST_F(EquipInfoWindowTest, TheFightValueCountsTheTryOnInPlaceOfTheWornPieces) {
    // Opens the window afresh for each reading and closes it again, with a frame for the closing
    // to finish, so no value carries over from the previous try-on. A window that fails to open
    // yields -1, which the comparisons below then reject.
    const auto value = [&] {
        auto* w = info("2002", "s2002");
        const std::int64_t v = w ? w->refreshfightcount() : -1;
        UIManager::UIMCloseWindow(EquipInfoWindow::kName, false, false);
        frame();
        return v;
    };
    const auto attack = [](const char* no) { return HelperUtils::hlpGetTankAttackCount(no); };
    const std::int64_t worn = value();  // chassis 1002, turret 2002
    EXPECT_EQ(worn, attack("1002") + attack("2002"));
    // Turret 2601 counts with a stronger gun than the worn tank's.
    battle->tryOn = {"", "2601", ""};  // only a turret tried on
    // An empty slot falls back to the worn piece: with only turret 2601 tried on, chassis 1002
    // still counts. The case further down is the mirror image, chassis 1601 with the worn turret
    // 2002.
    EXPECT_EQ(value(), attack("1002") + attack("2601"));
    EXPECT_GT(value(), worn);
    battle->tryOn = {"1601", "", ""};  // only a chassis tried on
    EXPECT_EQ(value(), attack("1601") + attack("2002"));
    EXPECT_NE(value(), worn);
}

TEST_F(EquipInfoWindowTest, TheWindowShowsNameStarsLinesAndTheBuyPrice) {
    auto* w = info("2002", "s2002");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->equipName->text(), Localization::Get("equip_name_2002"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->OnStars[i]->activeSelf(), i < 2) << i;  // 2002 has two stars
    EXPECT_FALSE(w->itempanel->itemDatas->empty());
    // Worn: the use button is off and says so.
    EXPECT_EQ(w->UseButtonText->text(), Localization::Get("ui_equip_hasdrive"));
    EXPECT_FALSE(w->UseButton->interactable());
    // The window is closed and given a frame before it is opened for another piece, and w is
    // fetched again, as the old pointer belongs to the closed window.
    UIManager::UIMCloseWindow(EquipInfoWindow::kName, false, false);
    frame();
    w = info("1005", "s1005");  // not owned: its first price
    EXPECT_TRUE(w->BuyPart->activeSelf());
    EXPECT_EQ(w->BuyMoneyCount->text(), "21000");
    EXPECT_EQ(EquipInfoView::firstOffer("s2005", false).price, 5);  // a card price
}

TEST_F(EquipInfoWindowTest, BuyingSendsOnePurchaseThePlayerCanPayAndWaitsForIt) {
    // 100 coins do not cover the first price of 21000, while 1000 crystals cover the second one of
    // 400. The purchase therefore has to skip the first offer, and the waiting entry shows 400
    // with isDD set.
    s().eccHandle.eccUpdate("dollar", 100, false, 0);
    s().eccHandle.eccUpdate("crystal", 1000, false, 0);
    auto* w = info("1005", "s1005");  // 21000 coins, else 400 crystals
    ASSERT_NE(w, nullptr);
    w->BuyEquip();
    w->BuyEquip();  // still waiting for the answer
    EXPECT_EQ(sentOf(protocol::Commands::MSG_EQUIP_BUY), 1u);
    // An assertion and not an expectation, because the next lines dereference the first entry of
    // the map.
    ASSERT_EQ(EquipCaster::buyEquipInfo.size(), 1u);
    EXPECT_EQ(EquipCaster::buyEquipInfo.begin()->second.price, 400);
    EXPECT_TRUE(EquipCaster::buyEquipInfo.begin()->second.isDD);
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), 1000);  // the balance waits for the server
    // The map is static and outlives the window, so this unanswered purchase would otherwise still
    // be waiting in the next test.
    EquipCaster::buyEquipInfo.clear();
}

TEST_F(EquipInfoWindowTest, ARefusedPurchaseShowsItsTextOnceAndCanBeRetriedAtOnce) {
    auto ui = std::make_shared<fakes::Ui>();
    Services::current().provide<UiService>(ui);
    // The last number of the key is the answer's code, so the refusal with code 3 below must pick
    // up this text.
    Localization::Set("en", Localization::Dictionary{{"function_300_3", "You cannot pay for this."}});
    s().eccHandle.eccUpdate("crystal", 1000, false, 0);
    auto* w = info("1005", "s1005");
    ASSERT_NE(w, nullptr);
    // Builds the server's answer to the one waiting purchase and feeds it in as if received. The
    // sequence number is copied from the map's key, so the answer belongs to that request. Code 3
    // refuses and brings no change; code 1 grants and brings the new piece.
    const auto answer = [&](int code, std::shared_ptr<protocol::ChangeData> change) {
        protocol::BuyEquipResponse reply;
        reply.set_responseBase(base(protocol::Commands::MSG_EQUIP_BUY, code));
        ASSERT_EQ(EquipCaster::buyEquipInfo.size(), 1u);  // the purchase waiting for this answer
        reply.responseBase()->set_seq(EquipCaster::buyEquipInfo.begin()->first);
        reply.responseBase()->set_change(std::move(change));
        reply.responseBase()->set_time(Player::current()->plyGetCurSeverTime());  // the clock stands
        receive(2, protocol::Commands::MSG_EQUIP_BUY, reply);
    };
    w->BuyEquip();
    answer(3, nullptr);
    ASSERT_EQ(ui->informs.size(), 1u);
    EXPECT_EQ(ui->informs[0].msgText, "You cannot pay for this.");
    EXPECT_TRUE(EquipCaster::buyEquipInfo.empty());  // the refused purchase is forgotten
    w->BuyEquip();                                   // the refusal ended the wait
    w->BuyEquip();                                   // this one waits for its own answer
    // Three presses but two requests: the first was refused, the second went out as the retry, and
    // the third was held back by the wait for the second.
    EXPECT_EQ(sentOf(protocol::Commands::MSG_EQUIP_BUY), 2u);
    EXPECT_EQ(s().eccHandle.eccGetValue("crystal"), 1000);

    auto change = std::make_shared<protocol::ChangeData>();
    change->equip().push_back(piece("1005", 1));
    answer(1, change);
    // The count is still one, so a granted purchase shows no message of its own.
    EXPECT_EQ(ui->informs.size(), 1u);
    ASSERT_NE(w->curEquip_, nullptr);  // the window shows the bought piece
    EXPECT_EQ(w->curEquip_->id(), "e1005");
    EXPECT_TRUE(EquipCaster::buyEquipInfo.empty());
    // The dictionary is global state; an empty one is put back so that later tests do not read
    // this test's text.
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(EquipInfoWindowTest, CardsAreCountedByItemNumberAndHoldingNoneIsTooFew) {
    // Coins are plentiful, so the missing request comes from the missing cards and not from an
    // empty purse.
    s().eccHandle.eccUpdate("dollar", 100000, false, 0);
    auto* w = info("2005", "s2005");  // asks 5 of item 4002, which the player does not hold
    ASSERT_NE(w, nullptr);
    w->BuyEquip();
    EXPECT_EQ(sentOf(protocol::Commands::MSG_EQUIP_BUY), 0u);
}

TEST_F(EquipInfoWindowTest, TheTimeAreaReadsForeverOrCountsDown) {
    s().eqcUpdate({piece("3005", 1, 0, -1)});
    auto* w = info("3005", "s3005");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ownLifttimeLabel->text(), Localization::Get("ui_item_right_forever"));
    const std::int64_t now = Player::current()->plyGetCurSeverTime() / 1000;
    // Expiry is kept in seconds while the server clock gives milliseconds, hence the division
    // above. 90000 seconds are one day and one hour, so the piece is well short of expiring during
    // the test.
    s().eqcUpdate({piece("3005", 1, 0, static_cast<int>(now + 90000))});
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_UPDATE), false);
    frame();
    EXPECT_TRUE(w->istimerrunning);
    // The expected text is made from the window's own value and not from 90000, so the check does
    // not depend on time passing between the update and the frame.
    EXPECT_EQ(w->ownLifttimeLabel->text(), HelperUtils::hlpGetCountDownTimeStringDHM(w->curlimittime_ + 0));
}

TEST_F(EquipInfoWindowTest, AnUnknownNumberShowsAnEmptyWindowThatCloses) {
    // No piece has this number, yet the window must still open with an empty name and react to its
    // return button, or the player would be stuck in it.
    auto* w = info("abc", "");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->equipName->text(), "");
    w->ReturnMethod();
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened(EquipInfoWindow::kName));
}

TEST_F(EquipInfoWindowTest, TheScriptsOpenBothWindowsWithADictionaryOrATable) {
    lua->CallFunctionP("EquipWindows.OpenInfo", std::string("2002"), std::string("s2002"));
    frame();
    auto* go = UIManager::UIMGetOpened(EquipInfoWindow::kName);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<EquipInfoWindow>()->equipno_, "2002");
    UIManager::UIMCloseWindow(EquipInfoWindow::kName, false, false);
    frame();
    // The table form passes a third value, which the window keeps as the string canbuy. The window
    // opened by the dictionary form was closed before this, so the component read below comes from
    // a new opening.
    lua->CallFunctionP("EquipWindows.OpenInfoTable", std::string("1005"), std::string("s1005"),
                       std::string("1"));
    frame();
    go = UIManager::UIMGetOpened(EquipInfoWindow::kName);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<EquipInfoWindow>()->shopno_, "s1005");
    EXPECT_EQ(go->GetComponent<EquipInfoWindow>()->canbuy, "1");
    lua->CallFunctionP("EquipWindows.OpenProperty", std::string("1005"));
    frame();
    EXPECT_TRUE(UIManager::UIMIsOpened("PropertyWindow"));
}

TEST(EquipInfoLineTest, TheCoatingBonusIsAShareOfTheNewValue) {
    float cur = 100, now = 120, top = 150;
    // The 50 works as a per-thousand share. 5% of the new value 120 is 6, which lifts cur to 106
    // and now to 126. The top then takes its share from the raised value: 5% of 126 is 6.3, giving
    // 156.3. Taking it from 120 would give 156, so the order of the steps matters.
    EquipInfoWindow::coatingBonus("itm_type_pd_chassis", 50, 0, cur, now, top);
    EXPECT_FLOAT_EQ(cur, 106);
    EXPECT_FLOAT_EQ(now, 126);
    EXPECT_FLOAT_EQ(top, 156.3f);
    cur = 100, now = 120, top = 150;
    EquipInfoWindow::coatingBonus("itm_type_applique", 50, 50, cur, now, top);
    // The sum is still 100 + 120 + 150 = 370, so an applique gets no bonus even when both shares
    // are set.
    EXPECT_FLOAT_EQ(cur + now + top, 370);
}

TEST_F(EquipInfoWindowTest, ABuffCellShowsItsValuesAndADashWhenUnchanged) {
    auto* go = world->createObject("Buff");
    auto* cell = go->AddComponent<EquipInfoItem>();
    cell->buffname = world->createObject("n")->AddComponent<engine::ui::Text>();
    cell->buffcur = world->createObject("c")->AddComponent<engine::ui::Text>();
    cell->buffnext = world->createObject("x")->AddComponent<engine::ui::Text>();
    // Current and next value are equal, so the next column shows the dash while the current one
    // keeps its figure.
    cell->itemRefresh(EquipInfoItem::Entry{"ui_property_hp", {5, 5}});
    EXPECT_EQ(cell->buffcur->text(), "+5");
    EXPECT_EQ(cell->buffnext->text(), "--");
    // Both values are exact in binary, so the text shows just the digits needed: "+2.5" and
    // "+3.25", as "+5" above has no decimals.
    cell->itemRefresh(EquipInfoItem::Entry{"ui_property_hp", {2.5f, 3.25f}});
    EXPECT_EQ(cell->buffcur->text(), "+2.5");
    EXPECT_EQ(cell->buffnext->text(), "+3.25");
}

}  // namespace
}  // namespace game

/*
 * Checks the upgrading of tank parts and the star-up, from the sums behind the views to the
 * requests they send. The fixture logs in equipment built in memory, opens windows or a single
 * pane, calls the button handlers directly, and reads the recorded requests or the text of the
 * inform window. Views and tests share the equipment and balances held by the services and the
 * player, so a test changes these and then redraws or broadcasts an event. A part's end time is in
 * seconds of server time, with -1 for idle and 0 for finished. The plain tests cover static
 * helpers that need no world.
 */
#include "EquipWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "helpers/HelperUtils.h"
#include "lua/LuaCommonUI.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item.h"
#include "protocol/codec/commands.h"
#include "screens/upgrade_driver/LevelPartItem.h"
#include "screens/upgrade_driver/LevelUpEquipPart.h"
#include "screens/upgrade_driver/LevelUpPartInfoPart.h"
#include "screens/upgrade_driver/LevelUpPartPart.h"
#include "screens/upgrade_driver/LevelUpWindow.h"
#include "screens/upgrade_driver/OtherEquipLvUpingWindow.h"
#include "screens/upgrade_driver/PartMaterialItem.h"
#include "screens/upgrade_driver/PartPropertyComparison.h"
#include "screens/upgrade_driver/PartUpgradeBlock.h"
#include "screens/upgrade_driver/PartUpgradeUi.h"
#include "screens/upgrade_driver/StarUpWindow.h"
#include "ui/InformWindow.h"

namespace game {
namespace {

using C = protocol::Commands;

// The tank 1005/2005 at star 7 over the sample data and scripts ("MaxLvupingCount" 2, free speed-ups
// within 300 s), with part end times given in seconds from now (none: idle).
class PartUpgradeTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // The server time comes in milliseconds while a part's end time is kept in seconds, hence
        // the division.
        now = Player::current()->plyGetCurSeverTime() / 1000;
        me().set_lv(30);
        // Balances are set on the player and in eccHandle alike, as the views don't all check the
        // same one: the window's coin test lowers the one in eccHandle, the pane's tests lower the
        // player's. With both ample, an upgrade fails for money only where a test lowers one.
        me().set_dollar(20000);
        me().set_crystal(500);
        s().eccHandle.eccUpdate("dollar", 20000, false, 0);
        s().eccHandle.eccUpdate("crystal", 500, false, 0);
    }
    std::shared_ptr<protocol::Equip> tank(const std::string& no,
                                          std::vector<std::pair<std::string, int>> parts, int used = 1) {
        auto e = piece(no, 7, used);
        for (const auto& [id, left] : parts) {
            auto p = std::make_shared<protocol::EquipPart>();
            p->set_id(id);
            p->set_lv(1);
            // The offset becomes an absolute end: 300 gives now + 300, a running part, and a
            // negative offset gives an end already past. kIdle is written as -1, the mark of a
            // part with no upgrade.
            p->set_uptime(left == kIdle ? -1 : static_cast<int>(now + left));
            e->part().push_back(p);
        }
        return e;
    }
    // Only the turret's first part varies. With the default, no part is upgrading and all upgrade
    // slots are free.
    void wearTank(int turretLeft = kIdle) {
        s().eqcLogin({tank("1005", {{"1005_1", kIdle}, {"1005_2", kIdle}, {"1005_3", kIdle}}),
                      tank("2005", {{"2005_1", turretLeft}, {"2005_2", kIdle}})});
    }
    LevelUpWindow* levelUp() {
        const WindowParams params{{"equipno", std::string("2005")}};
        auto* w = open<LevelUpWindow>(LevelUpWindow::kName, &params);
        // Until this call the window shows none of its state buttons, so a test that skipped it
        // would find no upgrade state to check. The result is null if the window did not open,
        // which the callers assert.
        if (w) w->showpartinfo();  // the garage view has turned to the part
        return w;
    }
    LevelUpPartInfoPart* pane() {
        // Made straight from its template and not opened as a window. It therefore has no part
        // until choose() broadcasts one.
        auto* go = engine::ui::instantiatePrefab(
            std::string(GAME_SOURCE_DIR) + "/assets/sample/Prefab/UI/Panel/" + "LevelUpPartInfoPart.json");
        return go ? go->GetComponent<LevelUpPartInfoPart>() : nullptr;
    }
    void choose(const std::string& equipno, const std::string& part) {
        // Stands in for the click on the part list. The event carries the equipment's number, but
        // the part is looked up by the equipment's id, which is "e" plus that number.
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_PART_LV_SELECT), equipno,
                             s().eqcHandle.eqcGetEquipPart("e" + equipno, part), false, false);
    }
    std::string inform() {
        // The frame lets a window asked for by the last press come up. With none open the text is
        // empty, so a comparison with a message fails plainly instead of following a null pointer.
        frame();
        auto* go = UIManager::UIMGetOpened("InformWindow");
        return go ? go->GetComponent<InformWindow>()->InformText->text() : std::string();
    }
    // Far outside the offsets the tests use. A plain -1 would not do, since a small negative
    // offset means an upgrade whose time is over.
    static constexpr int kIdle = -100000;
    std::int64_t now = 0;
};

TEST_F(PartUpgradeTest, AtTheLimitTheLevelUpNamesTheLastUpgradingPartAndSendsNothing) {
    // Three parts run against a limit of 2. The scan meets the limit at 1005_1 and still has to go
    // on to report 2005_2.
    s().eqcLogin({tank("1001", {{"1001_1", 500}}), tank("1005", {{"1005_1", 400}, {"1005_2", kIdle}}),
                  tank("2005", {{"2005_1", kIdle}, {"2005_2", 300}})});
    const auto scan = PartUpgradeBlock::scanUpgrading(s().eqcHandle.eqcGetEquips(), 2);
    EXPECT_TRUE(scan.limitReached);
    EXPECT_EQ(scan.partno, "2005_2");  // the third equipment's part replaces the second's
    EXPECT_EQ(scan.equipid, "e2005");

    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    // At the limit the press opens the window of the part that holds the slot, so the player can
    // speed that one up, and no request goes out.
    w->upgradeBlock->ClickLvUpBtn();
    frame();
    auto* other = UIManager::UIMGetOpened(OtherEquipLvUpingWindow::kName);
    ASSERT_NE(other, nullptr);
    const auto* window = other->GetComponent<OtherEquipLvUpingWindow>();
    EXPECT_EQ(window->curEquipId, "e2005");
    EXPECT_EQ(window->curEquipPartNo, "2005_2");
    EXPECT_EQ(sentOf(C::MSG_EQUIP_PART_LVUP), 0u);
}

TEST_F(PartUpgradeTest, AFinishedPartHoldsAnUpgradeSlot) {
    s().eqcLogin({tank("1001", {{"1001_1", 500}}), tank("2005", {{"2005_1", kIdle}, {"2005_2", kIdle}})});
    // One running part and one finished but not yet collected make 2, the limit. With the second
    // back at -1 only one slot is taken.
    s().eqcHandle.eqcGetEquip("2005")->part()[1]->set_uptime(0);
    EXPECT_TRUE(PartUpgradeBlock::scanUpgrading(s().eqcHandle.eqcGetEquips(), 2).limitReached);
    s().eqcHandle.eqcGetEquip("2005")->part()[1]->set_uptime(-1);
    EXPECT_FALSE(PartUpgradeBlock::scanUpgrading(s().eqcHandle.eqcGetEquips(), 2).limitReached);
}

TEST(PartUpgradeTimes, AStartedSecondCountsWhole) {
    // The end is fixed at second 1000 and the clock set back from it by leftMs. The result is
    // rounded up: 61,500 ms show as 62 and 400 ms as 1. Past the end, rounding up goes towards
    // zero, so -1500 gives -1.
    struct Case {
        std::int64_t leftMs, shown;
    } cases[] = {{61500, 62}, {61000, 61}, {400, 1}, {0, 0}, {-1500, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(part_upgrade_ui::shownSecondsLeft(1000, 1000 * 1000 - c.leftMs), c.shown) << c.leftMs;
    EXPECT_EQ(HelperUtils::hlpGetCountDownTimeStringHMS(62, true), "00:01:02");
}

TEST_F(PartUpgradeTest, ASpeedUpIsFreeWithinTheScriptsThresholdAndPricedAbove) {
    struct Case {
        int left;
        bool free;
    } cases[] = {{299, true}, {301, false}};
    // The times lie a second to either side of the 300 s threshold, not on it, because the server
    // clock may move on between the login and the drawing.
    for (const auto& c : cases) {
        wearTank(c.left);
        auto* w = levelUp();
        ASSERT_NE(w, nullptr);
        auto& block = *w->upgradeBlock;
        EXPECT_EQ(block.isLvUpFree, c.free) << c.left;
        EXPECT_EQ(block.QuickLvUpCostFreeText->gameObject()->activeSelf(), c.free) << c.left;
        // The expected price is worked out from the time the block itself holds, not from c.left,
        // so a second that passed meanwhile can't make the two differ.
        const int shown = static_cast<int>(block.lefttime);
        EXPECT_EQ(block.needUseDDCount, c.free ? 0 : HelperUtils::hlpGetEquipSpeedCost("2005_1", shown))
            << c.left;
        if (!c.free) {
            EXPECT_GE(block.needUseDDCount, 1);
            EXPECT_EQ(block.QuickLvUpCostText->text(), std::to_string(block.needUseDDCount));
        }
        // Closed after each case, so that the next one opens a new window on its own equipment.
        UIManager::UIMCloseWindow(LevelUpWindow::kName, false, true);
        frame();
    }
}

TEST_F(PartUpgradeTest, ARunningUpgradeMountsTheSpeedUpViewOnceAndGivesItBack) {
    wearTank(600);
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    auto& block = *w->upgradeBlock;
    frame();
    ASSERT_NE(block.luaCacheObj.get(), nullptr);
    // The view is kept to compare with later: a redraw must reuse this same object, and a finished
    // upgrade must switch it off, not destroy it.
    auto* view = block.luaCacheObj.get();
    EXPECT_EQ(view->transform()->parent(), block.luaRootPoint->transform());
    EXPECT_TRUE(view->gameObject()->activeInHierarchy());
    w->showpartinfo();  // a redraw refreshes the mounted view
    frame();
    EXPECT_EQ(block.luaCacheObj.get(), view);

    // An end one second ago is enough for the block to drop the view, even though the server has
    // not yet set the part to idle.
    s().eqcHandle.eqcGetEquipPart("e2005", "2005_1")->set_uptime(static_cast<int>(now - 1));
    w->showpartinfo();  // the upgrade's time has passed: the view goes back to the pool
    EXPECT_EQ(block.luaCacheObj.get(), nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf());

    s().eqcHandle.eqcGetEquipPart("e2005", "2005_1")->set_uptime(static_cast<int>(now + 600));
    w->showpartinfo();
    frame();
    ASSERT_NE(block.luaCacheObj.get(), nullptr);
    s().eqcHandle.eqcGetEquipPart("e2005", "2005_1")->set_uptime(-1);  // finished by the server: ready
    w->showpartinfo();
    EXPECT_EQ(block.luaCacheObj.get(), nullptr);
    // Mounted once more, so that the closing of the window is tested with a view in place.
    s().eqcHandle.eqcGetEquipPart("e2005", "2005_1")->set_uptime(static_cast<int>(now + 600));
    w->showpartinfo();
    frame();
    ASSERT_NE(block.luaCacheObj.get(), nullptr);
    // Taken before closing because the block goes with its window. An engine reference turns empty
    // when its object is destroyed, so the check below can tell a pooled view from a lost one.
    const engine::Ref<engine::GameObject> mounted(block.luaCacheObj->gameObject());
    UIManager::UIMCloseWindow(LevelUpWindow::kName, false, true);
    frame();
    // Closing gives it back too: it waits in the pool instead of going with the window.
    ASSERT_TRUE(mounted);
    EXPECT_FALSE(mounted->activeSelf());
}

// The level-up window shows no cost: its level-up is checked against coins, whatever the part is paid in.
TEST_F(PartUpgradeTest, TheWindowShowsNoCostChecksCoinsAndSendsOnceWhilePending) {
    wearTank();
    s().eccHandle.eccUpdate("dollar", 400, false, 0);  // 2005_1 costs 500 dollars
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    auto& block = *w->upgradeBlock;
    EXPECT_EQ(block.needUseCoinCount, 500);
    // The window's template has no field for the price or its icon. The block must work with both
    // references null.
    EXPECT_EQ(block.lvupCoinLimitText.get(), nullptr);
    EXPECT_EQ(block.lvupmoneyicon.get(), nullptr);
    EXPECT_EQ(w->gameObject()->transform()->Find("Info/Block/ReadyBtn/Cost"), nullptr);
    block.ClickLvUpBtn();
    EXPECT_EQ(inform(), Localization::Get(std::string_view("ui_coin_less")));
    EXPECT_EQ(sentOf(C::MSG_EQUIP_PART_LVUP), 0u);
    UIManager::UIMCloseWindow("InformWindow", false, true);

    // 500 against a price of 500 passes: only a smaller balance counts as short. The redraw that
    // follows makes the block compare again.
    s().eccHandle.eccUpdate("dollar", 500, false, 0);  // exactly enough
    w->showpartinfo();
    block.ClickLvUpBtn();
    // The second press comes before any answer to the first, so it must send nothing.
    block.ClickLvUpBtn();
    ASSERT_EQ(sentOf(C::MSG_EQUIP_PART_LVUP), 1u);
    const auto sent = bytes.last<protocol::EquipPartLvUpRequest>(static_cast<int>(C::MSG_EQUIP_PART_LVUP));
    EXPECT_EQ(sent->params()->equipid(), "e2005");
    EXPECT_EQ(sent->params()->partid(), "2005_1");
    EXPECT_EQ(sent->params()->onlyuse(), 0);

    // A part paid in crystals is still checked against coins in the window.
    me().set_crystal(5);  // 2005_2 costs 10 crystals
    block.refreshLvupPart(s().eqcHandle.eqcGetEquipPart("e2005", "2005_2"));
    EXPECT_EQ(block.needUseCoinCount, 10);
    EXPECT_FALSE(block.usetype);
}

// The info pane of the device window's level-up tab: it draws on the part list's choice alone, and its
// level-up goes out at once when the coins suffice.
TEST_F(PartUpgradeTest, TheInfoPaneDrawsTheChosenPartAndChecksItsCoins) {
    wearTank();
    // 100 short of the 500 that 2005_1 costs. The pane is tested through the player's own balance.
    me().set_dollar(400);
    auto* info = pane();
    ASSERT_NE(info, nullptr);
    auto& block = *info->upgradeBlock;
    EXPECT_FALSE(block.curequippartId);  // nothing before a choice
    choose("2005", "2005_1");
    EXPECT_EQ(block.curequippartId, "2005_1");
    EXPECT_EQ(block.lvupCoinLimitText->text(), "500");
    // At star 7 the cap is level 40; a gun of star 1 stops at level 10.
    EXPECT_EQ(block.lvupLv->text(), "LV.1/40");
    EXPECT_FALSE(info->comparison.coatingno);  // no coating mapped: the rows are not drawn
    block.ClickLvUpBtn();
    EXPECT_EQ(inform(), Localization::Get(std::string_view("ui_coin_less")));
    UIManager::UIMCloseWindow("InformWindow", false, true);
    me().set_dollar(600);
    // The new balance is followed by the coin event, whose 200 is the gain from 400 to 600. The
    // block drops its money limit on it without a new choice of part.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLY_COIN_UPDATE), std::int64_t{200}, false);
    EXPECT_FALSE(block.ismoneylimit);
    block.ClickLvUpBtn();
    EXPECT_EQ(sentOf(C::MSG_EQUIP_PART_LVUP), 1u);
}

TEST_F(PartUpgradeTest, ThePanesCrystalCostIsCheckedInItsOwnKind) {
    wearTank();
    auto* info = pane();
    ASSERT_NE(info, nullptr);
    auto& block = *info->upgradeBlock;
    // The 20000 dollars of SetUp would cover a price of 10 many times over. A refusal here can
    // only come from comparing with the 5 crystals, which the crystal message confirms.
    me().set_crystal(5);  // 2005_2 costs 10 crystals
    choose("2005", "2005_2");
    EXPECT_EQ(block.lvupCoinLimitText->text(), "10");
    EXPECT_EQ(block.usetype, "crystal");
    EXPECT_TRUE(block.ismoneylimit);
    block.ClickLvUpBtn();
    EXPECT_EQ(inform(), Localization::Get(std::string_view("ui_dd_less")));
    EXPECT_EQ(sentOf(C::MSG_EQUIP_PART_LVUP), 0u);
}

TEST_F(PartUpgradeTest, TheSpeedUpSendsOnlyTheEquipmentAndThePart) {
    wearTank(120);
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    // With 120 s left the speed-up is within the free 300 s. The request must leave the item
    // fields unset, not send them as zero or empty.
    w->upgradeBlock->QuickLvUp();
    ASSERT_EQ(sentOf(C::MSG_EQUIP_PART_LVSPEED), 1u);
    const auto sent =
        bytes.last<protocol::EquipPartLvSpeedRequest>(static_cast<int>(C::MSG_EQUIP_PART_LVSPEED));
    EXPECT_EQ(sent->params()->equipid(), "e2005");
    EXPECT_EQ(sent->params()->partid(), "2005_1");
    EXPECT_FALSE(sent->params()->itemnumSpecified());
    EXPECT_FALSE(sent->params()->itemnoSpecified());
}

TEST_F(PartUpgradeTest, TheWindowListsTurretPartsFirstAndOpensOnTheUpgradingOne) {
    // The parts are logged in out of order, so the expected list proves the sorting. Within each
    // equipment they go by part id, and the turret's come before the chassis's.
    s().eqcLogin({tank("1005", {{"1005_3", kIdle}, {"1005_1", kIdle}, {"1005_2", kIdle}}),
                  tank("2005", {{"2005_2", kIdle}, {"2005_1", 60}})});
    const auto rows =
        LevelUpPartPart::partRows(s().eqcHandle.eqcGetEquip("2005"), s().eqcHandle.eqcGetEquip("1005"));
    std::vector<std::string> ids;
    for (const auto& [no, part] : rows.rows) ids.push_back(no + ":" + part->id().value_or(""));
    EXPECT_EQ(ids, (std::vector<std::string>{"2005:2005_1", "2005:2005_2", "1005:1005_1", "1005:1005_2",
                                             "1005:1005_3"}));
    // Row 0 is 2005_1, the part with 60 s left. The window must choose the same row and show the
    // upgrading state.
    EXPECT_EQ(rows.selected, 0);
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lastselectequippartid, "2005_1");
    EXPECT_EQ(w->upgradeBlock->LvUpIng->activeSelf(), true);
}

TEST_F(PartUpgradeTest, TheTankListHoldsOwnedTurretsButTrialOnesAndChoosesTheNamedOrWornOne) {
    // Nothing is logged in yet: an empty list is a valid result and must not fail.
    EXPECT_TRUE(LevelUpEquipPart::turretRows("").itemNos.empty());
    s().eqcLogin({piece("2002", 1, 0), piece("2005", 1, 1), piece("2600", 1, 0)});
    using N = std::vector<std::string>;
    // Without a name the worn tank is chosen, 2005 at index 1. A name that is not in the list
    // falls back to index 0, not to the worn one: 2600 is owned but is left out as a trial tank.
    struct Case {
        std::string named;
        int selected;
    } cases[] = {{"", 1}, {"2002", 0}, {"2005", 1}, {"2600", 0}};
    for (const auto& c : cases) {
        const auto rows = LevelUpEquipPart::turretRows(c.named);
        EXPECT_EQ(rows.itemNos, (N{"2002", "2005"})) << c.named;
        EXPECT_EQ(rows.selected, c.selected) << c.named;
    }
}

TEST_F(PartUpgradeTest, APartCellMarksWhetherItCanUpgradeIsUpgradingOrHasFinished) {
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/" + "LevelPartItem.json");
    ASSERT_NE(go, nullptr);
    auto* cell = go->GetComponent<LevelPartItem>();
    enum Mark { none, can, running, finished };
    struct Case {
        const char* name;
        int uptime;  // seconds from now; kIdle: idle
        int lv;
        Mark mark;
    } cases[] = {{"idle", kIdle, 1, can},
                 {"idle at the cap", kIdle, 40, none},
                 {"running", 100, 1, running},
                 {"time over", -10, 1, finished},
                 {"finished", 0, 1, finished}};
    for (const auto& c : cases) {
        // Logged in anew for each case, so that the level and end time of the last case don't
        // carry over.
        wearTank();
        auto part = s().eqcHandle.eqcGetEquipPart("e2005", "2005_1");
        part->set_lv(c.lv);
        // 0 is written as it is because it marks a finished part; as an offset it would become
        // now, a real end time. For kIdle the -1 from wearTank stays.
        if (c.uptime != kIdle) part->set_uptime(c.uptime == 0 ? 0 : static_cast<int>(now + c.uptime));
        cell->itemRefresh(LevelPartItem::Row{"2005", part});
        EXPECT_EQ(cell->LvUpNotice->activeSelf(), c.mark == can) << c.name;
        EXPECT_EQ(cell->LvUpIngNotic->activeSelf(), c.mark == running) << c.name;
        EXPECT_EQ(cell->FinishNotice->activeSelf(), c.mark == finished) << c.name;
    }
    // Two parts of other equipment in their slots take the last one: no idle part can start.
    s().eqcLogin(
        {tank("1001", {{"1001_1", 500}}), tank("1005", {{"1005_1", 0}}), tank("2005", {{"2005_1", kIdle}})});
    cell->itemRefresh(LevelPartItem::Row{"2005", s().eqcHandle.eqcGetEquipPart("e2005", "2005_1")});
    EXPECT_FALSE(cell->LvUpNotice->activeSelf());
}

TEST_F(PartUpgradeTest, TheWindowOpensOnTheNamedTankOrOnTheFirstForAnUnknownNumber) {
    s().eqcLogin({tank("1002", {{"1002_1", kIdle}}), tank("2002", {{"2002_1", kIdle}}, 0),
                  tank("1005", {{"1005_1", kIdle}}), tank("2005", {{"2005_1", kIdle}})});
    // A chassis number opens the worn turret: 1005 shows 2005. A turret is shown when named even
    // if not worn, as 2002 is. The unknown 2777 falls back to the first turret of the login, again
    // 2002.
    struct Case {
        std::string equipno, shown;
    } cases[] = {{"1005", "2005"}, {"2005", "2005"}, {"2002", "2002"}, {"2777", "2002"}};
    for (const auto& c : cases) {
        const WindowParams params{{"equipno", c.equipno}};
        auto* w = open<LevelUpWindow>(LevelUpWindow::kName, &params);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->curEquip->equipno(), c.shown) << c.equipno;
        UIManager::UIMCloseWindow(LevelUpWindow::kName, false, true);
        frame();
    }
}

TEST_F(PartUpgradeTest, LevelIconsLightTheLevelsOfTheCurrentRow) {
    wearTank();
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->configlvstep, 5);
    // A row holds five levels. Level 7 lights 7 - 5 = 2 icons. Level 10 fills its row while it has
    // just been reached, and afterwards shows the next row, still dark. At the cap there is no
    // next row, so level 20 stays fully lit.
    struct Case {
        int level, cap;
        bool justReached;
        std::vector<bool> lit;
    } cases[] = {{7, 20, false, {true, true, false, false, false}},
                 {10, 20, true, {true, true, true, true, true}},
                 {10, 20, false, {false, false, false, false, false}},
                 {20, 20, false, {true, true, true, true, true}}};
    for (const auto& c : cases) {
        w->isneedwaithidlvupicon = c.justReached;
        EXPECT_EQ(w->levelIconFlags(c.level, c.cap), c.lit) << c.level << " " << c.justReached;
    }
}

TEST(PartUpgradeKeys, APartChangesTheKeysOfItsKindAndIndex) {
    using K = std::vector<std::string>;
    // The first digit of the number gives the kind, 2 for a turret and 1 for a chassis, and the
    // figure after the underscore gives the index. An index or kind that is not known yields no
    // keys.
    EXPECT_EQ(PartPropertyComparison::keysOfPart("2005_2"), (K{"ui_property_atk", "ui_property_firerate"}));
    EXPECT_EQ(PartPropertyComparison::keysOfPart("1005_2"), (K{"ui_property_hp", "ui_property_maxspeed"}));
    EXPECT_EQ(PartPropertyComparison::keysOfPart("1005_3").size(), 5u);
    EXPECT_TRUE(PartPropertyComparison::keysOfPart("2005_4").empty());
    EXPECT_TRUE(PartPropertyComparison::keysOfPart("9001").empty());
    EXPECT_EQ(LevelPartItem::focusKey("2005", "2005_3"), "t_3");
    EXPECT_EQ(LevelPartItem::focusKey("1005", "1005_3"), "c_3");
}

// The gun of a new player's first tank as the dev server makes it (star 1, its part at level 1): the
// window shows the part's figures and the one state button there is, and that button works.
TEST_F(PartUpgradeTest, ANewPlayersGunShowsItsFiguresAndOneEnabledLevelUp) {
    auto chassis = piece("1001", 1, 1, -1, {{"1001_1", 1}, {"1001_2", 1}});
    auto gun = piece("2001", 1, 1, -1, {{"2001_1", 1}});
    for (const auto& e : {chassis, gun})
        for (const auto& p : e->part()) p->set_uptime(-1);
    s().eqcLogin({chassis, gun});
    const WindowParams params{{"equipno", std::string("2001")}};
    auto* w = open<LevelUpWindow>(LevelUpWindow::kName, &params);
    ASSERT_NE(w, nullptr);
    auto& block = *w->upgradeBlock;
    // Before the garage view has turned to the part no state shows.
    for (auto* b :
         {block.LvUpPartBtn.get(), block.LvUpIngBtn.get(), block.LvUpOverBtn.get(), block.MaxLvBtn.get()})
        EXPECT_FALSE(b->activeSelf()) << b->name();
    // From here exactly one of the four state buttons may be active, since each stands for a
    // different state of the part.
    w->showpartinfo();
    frame();
    EXPECT_EQ(block.lvupLv->text(), "LV.1/10");
    EXPECT_TRUE(block.LvUpPartBtn->activeSelf());
    for (auto* b : {block.LvUpIngBtn.get(), block.LvUpOverBtn.get(), block.MaxLvBtn.get()})
        EXPECT_FALSE(b->activeSelf()) << b->name();
    EXPECT_TRUE(block.lvupButton->interactable());
    EXPECT_FALSE(block.lvupButtonText->gameObject()->activeSelf());

    const auto rows = w->comparison.rows(*s().eqcHandle.eqcGetEquipPart("e2001", "2001_1"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].propertyKey, "ui_property_atk");
    EXPECT_EQ(rows[1].propertyKey, "ui_property_breakarmor");
    // A part below its cap must promise a gain in each row; a zero here would mean that the next
    // level's figures were not found.
    for (const auto& row : rows) EXPECT_GT(row.changeVal, 0) << row.propertyKey;

    block.ClickLvUpBtn();
    ASSERT_EQ(sentOf(C::MSG_EQUIP_PART_LVUP), 1u);
    EXPECT_EQ(bytes.last<protocol::EquipPartLvUpRequest>(static_cast<int>(C::MSG_EQUIP_PART_LVUP))
                  ->params()
                  ->partid(),
              "2001_1");

    // The attack rating counts the gun's attack with its parts at their levels: the server's answer of
    // the gun's part at level 2 raises it by that level's attack (10, half again).
    EXPECT_EQ(w->fightcount, 225);  // ((120 + 10) + (0 + 10 + 10)) * 1.5
    auto levelled = piece("2001", 1, 1, -1, {{"2001_1", 2}});
    levelled->part().front()->set_uptime(-1);
    // The open window has to follow the update by itself, as no redraw is called. The level adds
    // 10 to the sum of 150, and 160 * 1.5 = 240.
    s().eqcUpdate({levelled});
    EXPECT_EQ(w->fightcount, 240);
}

TEST_F(PartUpgradeTest, ThePropertyRowsOfAPartAtItsCapShowNoChange) {
    wearTank();
    PartPropertyComparison comparison;
    // The comparison is used without a window, so the equipment it would get from one is filled in
    // by hand.
    comparison.refreshequips = {"1005", "2005"};
    comparison.curEquip = s().eqcHandle.eqcGetEquip("2005");
    auto part = s().eqcHandle.eqcGetEquipPart("e2005", "2005_2");
    const auto rows = comparison.rows(*part);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].propertyKey, "ui_property_atk");
    EXPECT_EQ(rows[1].propertyKey, "ui_property_firerate");
    // At the cap there is no next level to compare with. The rows stay, each with a change of 0,
    // instead of vanishing.
    part->set_lv(40);  // the cap at star 7
    for (const auto& row : comparison.rows(*part)) EXPECT_EQ(row.changeVal, 0) << row.propertyKey;
}

TEST(StarUpPictures, StarsAreDrawnInTiersOfFiveAndPastTheLastTierKeepItsPicture) {
    using N = std::vector<std::string>;
    // Seven stars are one full tier of five and two of the next, so two moons are lit and three
    // are off. Exactly five still show as a full row of stars, not as an empty row of moons. The
    // sixteenth would start a fourth tier, which has no picture, so the sun stays.
    EXPECT_EQ(StarUpWindow::starPictures(StarUpWindow::lit(7), 7, 5),
              (N{"ui_moon", "ui_moon", "ui_moon_off", "ui_moon_off", "ui_moon_off"}));
    EXPECT_EQ(StarUpWindow::starPictures(StarUpWindow::lit(5), 5, 5), N(5, "ui_star"));
    EXPECT_EQ(StarUpWindow::starPictures(StarUpWindow::lit(15), 15, 5), N(5, "ui_sun"));
    EXPECT_EQ(StarUpWindow::starPictures(StarUpWindow::lit(16), 16, 5)[0], "ui_sun");
}

TEST(PartMaterialCounts, HoldingExactlyTheCountIsEnough) {
    const std::string green = "<color=#00ff00ff>100</color>", red = "<color=#ff0000ff>100</color>";
    // For money only the price is shown, green when the balance covers it and red when one is
    // missing. With the last argument true it is green even with nothing held. Other items show
    // the held count in colour before the needed one.
    EXPECT_EQ(PartMaterialItem::countText("dollar", 100, 100, false), green);
    EXPECT_EQ(PartMaterialItem::countText("dollar", 100, 99, false), red);
    EXPECT_EQ(PartMaterialItem::countText("crystal", 100, 0, true), green);
    EXPECT_EQ(PartMaterialItem::countText("4201", 3, 2, false), "<color=#ff0000ff>2</color> /3");
}

TEST_F(PartUpgradeTest, TheStarUpSendsWithTheExactItemCountAndRefusesWithOneFewer) {
    wearTank();
    const auto give = [&](int count) {
        auto item = std::make_shared<protocol::Item>();
        // The id is the same in each call, so a second call reports a new total for the same item,
        // not a second one.
        item->set_id("i4201");
        item->set_itemno("4201");
        item->set_total(count);
        s().itmHandle.itmUpdate({item});
    };
    give(2);  // star 7 takes 3 of 4201
    const WindowParams params{{"equipno", std::string("2005")}};
    auto* w = open<StarUpWindow>(StarUpWindow::kName, &params);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LimitStatupMsg, Localization::Get(std::string_view("ui_starup_limitmsg_item")));
    // With 2 of 3 the button stays usable but only tells the reason, in the same text the window
    // keeps as its limit message.
    w->StarUpButton();
    EXPECT_EQ(inform(), w->LimitStatupMsg);
    EXPECT_EQ(sentOf(C::MSG_EQUIP_STARUP), 0u);
    UIManager::UIMCloseWindow("InformWindow", false, true);
    frame();

    give(3);
    // The message is cleared by the item update alone; the open window is not redrawn by hand.
    EXPECT_TRUE(w->LimitStatupMsg.empty());
    w->StarUpButton();
    ASSERT_EQ(sentOf(C::MSG_EQUIP_STARUP), 1u);
    EXPECT_EQ(
        bytes.last<protocol::EquipStarUpRequest>(static_cast<int>(C::MSG_EQUIP_STARUP))->params()->equipid(),
        "e2005");
    // The window closes once the request is out, without waiting for the server's answer, which
    // never comes in this test.
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened(StarUpWindow::kName));
}

TEST_F(PartUpgradeTest, TheConcurrentWindowCountsDownAndEnds) {
    wearTank(600);
    // The window is told that the speed-up is not free and the part has 600 s left. The free view
    // seen below therefore comes from the ticks.
    const WindowParams params{
        {"equipid", std::string("e2005")}, {"equippartno", std::string("2005_1")}, {"equiplvupfree", false}};
    auto* w = open<OtherEquipLvUpingWindow>(OtherEquipLvUpingWindow::kName, &params);
    ASSERT_NE(w, nullptr);
    // Widened before multiplying, since present-day seconds times 1000 don't fit in 32 bits.
    const std::int64_t end = std::int64_t{w->equippartuptime} * 1000;
    // The clock is passed in, so no real waiting is needed. 90,300 ms round up to 91 s, shown as
    // 00:01:31.
    EXPECT_TRUE(w->tick(end - 90300));
    EXPECT_EQ(w->TimeTxt->text(), "00:01:31");
    EXPECT_EQ(w->view, OtherEquipLvUpingWindow::View::free);  // 91 s are within the free time
    // The clock is set back to 400 s before the end, above the 300 s threshold, to show that a
    // later tick does not take the free view away.
    EXPECT_TRUE(w->tick(end - 400000));
    EXPECT_EQ(w->view, OtherEquipLvUpingWindow::View::free);  // once free it stays free
    // With 900 ms left the tick already reports the end by returning false, and the price drops to
    // 0.
    EXPECT_FALSE(w->tick(end - 900));
    EXPECT_EQ(w->view, OtherEquipLvUpingWindow::View::ended);
    EXPECT_EQ(w->needUseDDCount, 0);
}

}  // namespace
}  // namespace game

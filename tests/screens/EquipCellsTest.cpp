/*
 * Exercises the cells of the equipment screens without opening a window: the trend bars, the
 * owned-equipment cell and the part cell. A test puts a cell on a bare object, or builds it from
 * its prefab, attaches the labels or images it wants to read, and feeds the cell through
 * itemRefresh. The outcome is read from labels, from broadcasts on Messenger or from the calls a
 * fake battle service records. Cells that were switched on with objEnable are switched off again
 * before the test returns, because Messenger outlives them.
 */
#include "EquipWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/EquipCells.h"
#include "support/FakeServices.h"

namespace game {
namespace {

TEST(EquipTrendTest, ATrendValueFillsItsShareOfTheBarAndBrokenTextDrawsNone) {
    // The second entry lacks a value, has a single icon and a number for a name. Each gap must
    // fall back by itself (0, no icon, no name) without dropping the bar or disturbing the first
    // one.
    const auto bars = EquipShowSliderPart::trendOf(
        "1005",
        R"([{"icon":["icon_item","ui_trend_speed"],"value":55,"name":"ui_trend_speed"},{"icon":["icon_item"],"name":3}])");
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0].count / bars[0].maxcount, 0.55f);
    EXPECT_EQ(bars[0].icon_key, "ui_trend_speed");
    EXPECT_EQ(bars[0].name, "ui_trend_speed");
    EXPECT_EQ(bars[1].icon_key, "");  // fewer than two icon entries: no icon
    EXPECT_EQ(bars[1].name, "");      // a name that is no text: the bar stays unnamed
    EXPECT_FLOAT_EQ(bars[1].count, 0);
    // Text that cannot be parsed gives an empty list instead of an exception.
    EXPECT_TRUE(EquipShowSliderPart::trendOf("1005", "{not json").empty());
}

TEST_F(EquipTest, ATrendBarIsNamedByItsTextAndAnUnnamedOneShowsNoName) {
    auto* cell = world->createObject("item&0")->AddComponent<EquipShowSliderPartItem>();
    cell->label = world->createObject("Label", cell->transform())->AddComponent<engine::ui::Text>();
    EquipShowSliderPartItem::equipshowinfo bar;
    bar.name = "ui_trend_armor";
    cell->itemRefresh(bar);
    EXPECT_TRUE(cell->label->gameObject()->activeSelf());
    EXPECT_EQ(cell->label->text(), Localization::Get("ui_trend_armor"));
    // The same cell is refreshed again, so the label has to be switched off; otherwise the armor
    // text of the previous bar would remain visible.
    cell->itemRefresh(EquipShowSliderPartItem::equipshowinfo{});
    EXPECT_FALSE(cell->label->gameObject()->activeSelf());
}

TEST_F(EquipTest, ASecondSelectOfTheSameTankTriesNothingOnButIsStillAnnounced) {
    auto battle = std::make_shared<fakes::Battle>();
    Services::current().provide<BattleService>(battle);
    s().eqcLogin({piece("1005", 1, 1), piece("2005", 1, 1), piece("3006", 1, 1)});
    auto* cell = world->createObject("item&0")->AddComponent<EquipOwnerItem>();
    cell->objEnable();
    const auto row = DataAccessor::instance().shopGetData()->datGetShopInfo("s1005");
    cell->itemRefresh(EquipOwnerItem::equipiteminfo{row, "device"});
    int selects = 0;
    Callback<std::string, std::string> onSelect([&](std::string, std::string) { ++selects; });
    // The callback writes to a local counter by reference, so it must be removed, through the same
    // object, before the test returns.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), onSelect);
    cell->OnSelect();
    // The first select may record more than one call, so its count serves as the baseline and the
    // second select must not raise it.
    const auto tries = battle->calls.size();
    EXPECT_GE(tries, 1u);
    cell->OnSelect();
    EXPECT_EQ(battle->calls.size(), tries);
    EXPECT_EQ(selects, 2);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), onSelect);
    cell->objDisable(nullptr);
}

// The tank cell shows the tank with the paint tried on the garage tank, else with the worn paint.
TEST_F(EquipTest, ATankCellKeepsTheTriedOnPaint) {
    auto battle = std::make_shared<fakes::Battle>();
    Services::current().provide<BattleService>(battle);
    s().eqcLogin({piece("1005", 1, 1), piece("2005", 1, 1), piece("3006", 1, 1)});
    const auto row = DataAccessor::instance().shopGetData()->datGetShopInfo("s1005");
    for (const auto& [tried, shown] : {std::pair{"3005", "3005"}, std::pair{"", "3006"}}) {
        battle->tryOn.paint = tried;
        // The whole list is compared below, so the previous round's call has to go. Enabling,
        // refreshing and trying on may together record just one call, ending in 3005 in the first
        // round and 3006 in the second.
        battle->calls.clear();
        auto* cell = world->createObject("item&0")->AddComponent<EquipOwnerItem>();
        cell->objEnable();
        cell->itemRefresh(EquipOwnerItem::equipiteminfo{row, "device"});
        cell->TryEquip();
        EXPECT_EQ(battle->calls,
                  (std::vector<std::string>{std::string("garageTryAllEquip:1005:2005:") + shown}))
            << tried;
        cell->objDisable(nullptr);
    }
}

TEST_F(EquipTest, APieceOutsideTheTankTreeShowsNoTreeSign) {
    auto* cell = world->createObject("item&0")->AddComponent<EquipOwnerItem>();
    cell->signicon = world->createObject("Sign", cell->transform())->AddComponent<engine::ui::Image>();
    const auto row = DataAccessor::instance().shopGetData()->datGetShopInfo("s2002");
    // Without this check a missing data row could pass for a piece outside the tree.
    ASSERT_TRUE(row);
    cell->itemRefresh(EquipOwnerItem::equipiteminfo{row, "device"});
    EXPECT_FALSE(cell->signicon->enabled());
}

TEST_F(EquipTest, APartCellReadsItsUpgradeStateFromTheServerClockTheCapAndThePlayersLevel) {
    // Part 1005_1 at star 1: cap 10; a level-up from level 3 asks for player level 5.
    const auto text = [](std::string_view key) { return Localization::Get(key); };
    struct Case {
        // uptime is in seconds and nowMs in milliseconds: an uptime of 100 is over at 100000 but
        // still running at 99999. The value 0 shows the plain level, and -1 marks an idle part.
        int lv, uptime;
        std::int64_t nowMs;
        int playerLv;
        std::string state;
    };
    // For an idle part the cap is looked at before the player: level 10 reads as the maximum even
    // for a player of level 40. At level 3, player level 5 allows the upgrade and 4 leaves the
    // plain "LV.3".
    for (const Case& c : {Case{3, 100, 100000, 1, text("ui_lvup_over")}, Case{3, 100, 99999, 1, "LV.3"},
                          Case{3, 0, 0, 1, "LV.3"}, Case{10, -1, 0, 40, text("ui_equip_maxlv")},
                          Case{3, -1, 0, 5, text("ui_lvup_can")}, Case{3, -1, 0, 4, "LV.3"}}) {
        const auto equip = piece("1005", 1, 1, -1, {{"1005_1", c.lv}});
        equip->part()[0]->set_uptime(c.uptime);
        EXPECT_EQ(EquipPartItem::stateText(*equip, *equip->part()[0], c.nowMs, c.playerLv), c.state)
            << "lv " << c.lv << ", uptime " << c.uptime << ", now " << c.nowMs << ", player " << c.playerLv;
    }
}

TEST_F(EquipTest, APartCellShowsTheOwnedPartsNameAndFollowsTheRecord) {
    auto owned = piece("1005", 1, 1, -1, {{"1005_1", 10}});
    owned->part()[0]->set_uptime(-1);  // idle, at the cap of star 1
    s().eqcLogin({owned});
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/EquipPartItem.json");
    ASSERT_NE(go, nullptr);
    auto* cell = go->GetComponent<EquipPartItem>();
    ASSERT_TRUE(cell && cell->EquipPartName && cell->EquipPartState);
    cell->objEnable();
    // The pair holds the part number first, then the number of the equipment it belongs to; from
    // these the cell has to find the record logged in above.
    cell->itemRefresh(std::pair<std::string, std::string>("1005_1", "1005"));
    ASSERT_TRUE(cell->Curequipart);
    EXPECT_EQ(cell->EquipPartName->text(), Localization::Get(std::string_view("part_name_1005_1")));
    EXPECT_EQ(cell->EquipPartState->text(), Localization::Get(std::string_view("ui_equip_maxlv")));
    // A changed record redraws the state: a finished upgrade shows its level.
    cell->Curequipart->set_lv(2);
    cell->Curequipart->set_uptime(0);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_UPDATE), false);
    EXPECT_EQ(cell->EquipPartState->text(), "LV.2");
    cell->objDisable(nullptr);
}

}  // namespace
}  // namespace game

#include "EquipWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "engine/ui/Image.h"
#include "screens/garage/EquipCells.h"
#include "support/FakeServices.h"

namespace game {
namespace {

TEST(EquipTrendTest, ATrendValueFillsItsShareOfTheBarAndBrokenTextDrawsNone) {
    const auto bars = EquipShowSliderPart::trendOf(
        "1005", R"([{"icon":["icon_item","ui_trend_speed"],"value":55},{"icon":["icon_item"]}])");
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0].count / bars[0].maxcount, 0.55f);
    EXPECT_EQ(bars[0].icon_key, "ui_trend_speed");
    EXPECT_EQ(bars[1].icon_key, "");  // fewer than two icon entries: no icon
    EXPECT_FLOAT_EQ(bars[1].count, 0);
    EXPECT_TRUE(EquipShowSliderPart::trendOf("1005", "{not json").empty());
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
    Messenger::AddListener(gameEventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), onSelect);
    cell->OnSelect();
    const auto tries = battle->calls.size();
    EXPECT_GE(tries, 1u);
    cell->OnSelect();
    EXPECT_EQ(battle->calls.size(), tries);
    EXPECT_EQ(selects, 2);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), onSelect);
    cell->objDisable(nullptr);
}

TEST_F(EquipTest, APieceOutsideTheTankTreeShowsNoTreeSign) {
    auto* cell = world->createObject("item&0")->AddComponent<EquipOwnerItem>();
    cell->signicon = world->createObject("Sign", cell->transform())->AddComponent<engine::ui::Image>();
    const auto row = DataAccessor::instance().shopGetData()->datGetShopInfo("s2002");
    ASSERT_TRUE(row);
    cell->itemRefresh(EquipOwnerItem::equipiteminfo{row, "device"});
    EXPECT_FALSE(cell->signicon->enabled());
}

}  // namespace
}  // namespace game

#include "EquipWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/GarageProperty.h"
#include "screens/garage/TankPropertyMaths.h"

namespace game {
namespace {

TEST(GaragePropertyFillsTest, AGainShowsAsAtLeastAFifthOfTheRoomToTheNextMark) {
    GaragePropertyLineData line;
    line.originalVal = 40, line.newVal = 45, line.LvMaxUpVal = 90, line.maxVal = 100;
    auto fills = GarageProperty::fillsOf(line, 0.2f);
    ASSERT_TRUE(fills);
    EXPECT_FLOAT_EQ(fills->value, 0.5f);  // the gain of 5 draws at 50
    EXPECT_FLOAT_EQ(fills->orig, 0.4f);
    EXPECT_FLOAT_EQ(fills->lvMaxUp, 0.9f);
    line.LvMaxUpVal = 45;  // a small top gain is widened first: 40 + 60 * 0.2
    fills = GarageProperty::fillsOf(line, 0.2f);
    EXPECT_FLOAT_EQ(fills->lvMaxUp, 0.52f);
    EXPECT_FLOAT_EQ(fills->value, 0.45f);  // 5 of the 12 to the mark is enough
    for (auto zero : {&GaragePropertyLineData::newVal, &GaragePropertyLineData::LvMaxUpVal,
                      &GaragePropertyLineData::maxVal}) {
        GaragePropertyLineData empty = line;
        empty.*zero = 0;
        EXPECT_FALSE(GarageProperty::fillsOf(empty, 0.2f));
    }
}

class TankPropertyLineTest : public EquipTest {
protected:
    // Chassis 1002, turret 2005 (two bullets a shot), coating 3005 that adds 4 % speed and nothing to the
    // fire rate.
    TankPropertyMaths worn() {
        return TankPropertyMaths({piece("1002", 2, 1, -1, {{"1002_1", 1}}),
                                  piece("2005", 2, 1, -1, {{"9005", 1}}), piece("3005", 1, 1)});
    }
};

TEST_F(TankPropertyLineTest, TheLineOfAViewedChassisComparesItWithTheWornTank) {
    const auto speed = worn().line("ui_property_maxspeed", "1005", nullptr);
    // cur: (1002 at star 2 + its part) + (2005's part) = 42 km/h; new: 1005 and its part at level 1 with
    // the worn turret = 22; top: the parts at their first caps and 1005 still at level 1 = 24. The
    // formula gives km/h over 36 and the window multiplies by 36, so the rows' km/h show, with the
    // coating's 4 %.
    EXPECT_FLOAT_EQ(speed.originalVal, 43.7f);
    EXPECT_FLOAT_EQ(speed.newVal, 22.9f);
    EXPECT_FLOAT_EQ(speed.LvMaxUpVal, 25.0f);
    EXPECT_FLOAT_EQ(speed.maxVal, 100.0f);
    EXPECT_FLOAT_EQ(speed.changeVal, -20.8f);

    // A chassis with no bullets a shot takes the worn turret's two; the scale's maximum doubles too.
    const auto rate = worn().line("ui_property_firerate", "1005", nullptr);
    EXPECT_FLOAT_EQ(rate.originalVal, 3000.0f);
    EXPECT_FLOAT_EQ(rate.newVal, 3000.0f);
    EXPECT_FLOAT_EQ(rate.maxVal, 6000.0f);
    EXPECT_EQ(rate.propertyKey, "ui_property_firerate");
}

TEST_F(TankPropertyLineTest, AnOwnedPieceCountsItsLevelsAndAnIncompleteSetCountsNothing) {
    // 1005 owned at star 3 with its part at level 2: new 1 + 2 + 20 + 1, top the part at its third cap.
    const auto hp = worn().line("ui_property_hp", "1005", piece("1005", 3, 0, -1, {{"9005", 2}}));
    EXPECT_FLOAT_EQ(hp.newVal, TankPropertyMaths::dec1((1800 + 100 + 50) * 1.05f));
    EXPECT_FLOAT_EQ(hp.LvMaxUpVal, TankPropertyMaths::dec1((1800 + 100 + 100) * 1.05f));
    TankPropertyMaths partial({piece("1002", 2), nullptr, piece("3005", 1)});
    EXPECT_FLOAT_EQ(partial.getUseEquipProperty("ui_property_hp"), 0.0f);
    EXPECT_FLOAT_EQ(partial.line("ui_property_hp", "1005", nullptr).newVal, 0.0f);
}

TEST_F(TankPropertyLineTest, TheCellWritesValuesUnitsAndMarks) {
    auto* go = world->createObject("Line");
    auto* cell = go->AddComponent<GarageProperty>();
    auto text = [&](const char* name) { return world->createObject(name)->AddComponent<engine::ui::Text>(); };
    auto image = [&](const char* name) {
        return world->createObject(name)->AddComponent<engine::ui::Image>();
    };
    cell->playerValue = text("value"), cell->maxPlayervalue = text("max"), cell->changeValue = text("change");
    cell->propertyLabel = text("name");
    cell->flagUp = image("up"), cell->flagDown = image("down"), cell->slider = image("bar");
    GaragePropertyLineData line;
    line.propertyKey = "ui_property_maxspeed";
    line.originalVal = 40, line.newVal = 45, line.LvMaxUpVal = 123456.7f, line.maxVal = 200000,
    line.changeVal = 2.5f;
    cell->itemRefresh(line);
    EXPECT_EQ(cell->playerValue->text(), "45 km/h");
    EXPECT_EQ(cell->maxPlayervalue->text(), "/123456 km/h");  // from "number.reset.count" on: no decimals
    EXPECT_EQ(cell->changeValue->text(), "2.5");
    EXPECT_TRUE(cell->flagUp->gameObject()->activeSelf());
    EXPECT_FALSE(cell->flagDown->gameObject()->activeSelf());
    line.changeVal = -0.25f;
    cell->itemRefresh(line);
    EXPECT_EQ(cell->changeValue->text(), "0.25");
    EXPECT_TRUE(cell->flagDown->gameObject()->activeSelf());
    line.LvMaxUpVal = 0;  // a piece's own figures have no top to show
    cell->itemRefresh(line);
    EXPECT_EQ(cell->playerValue->text(), "45 km/h");
    EXPECT_EQ(cell->maxPlayervalue->text(), "");
    line.indievalue = "12.5";
    cell->itemRefresh(line);
    EXPECT_EQ(cell->playerValue->text(), "12.5");
    EXPECT_EQ(cell->changeValue->text(), "");
    EXPECT_FALSE(cell->flagUp->gameObject()->activeSelf() || cell->flagDown->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game

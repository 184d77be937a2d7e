/*
 * Covers tutorial steps, windows and tank tree rows, and ends with the step names the screens use.
 * Steps are ordered by idx and then addressed by a position counted from 1, while getTurIdx leads
 * from a name to a number and gives 0 for an unknown name. One test also fetches tables from the
 * registry, where both the table name and the requested type matter.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "data/DataTankTree.h"
#include "data/DataTutorial.h"
#include "data/DataWindow.h"
#include "data/TUR_KEY.h"

using namespace game;

namespace {

constexpr std::string_view kStepDefaults = R"({"idx":1,"triggerlv":10,"cnum":2,"ontrigger":0,"battleMod":"",
    "turImage":""})";

std::shared_ptr<DataTutorial> stepsFrom(std::string_view rows) {
    return tableFrom<DataTutorial>("tutorial", withDefaults(rows, kStepDefaults));
}

}  // namespace

TEST(DataTutorialTest, SequenceFollowsIdx) {
    auto steps = stepsFrom(R"({"b":{"idx":2},"a":{"idx":1,"turImage":"[\"p1\",2]"},"c":{"idx":3,"cnum":4,
        "ontrigger":1}})");
    std::vector<std::int32_t> order;
    for (const auto& s : steps->getTurList()) order.push_back(s->idx);
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(steps->getTurName(1), "a");
    EXPECT_EQ(steps->getTurIdx("a"), 1);
    EXPECT_EQ(steps->getTurIdx("zz"), 0);
    // The image list is JSON text inside the row, and its number 2 comes back as text.
    EXPECT_EQ(*steps->getTurImageList(1), (std::vector<std::string>{"p1", "2"}));
    EXPECT_EQ(steps->getTurCnum(3), 4);

    // Outside the sequence: the lookups answer or fail by their own rule.
    EXPECT_FALSE(steps->getTurName(0));
    EXPECT_FALSE(steps->getTurBattleMod(0));
    EXPECT_EQ(steps->getTurImageList(0), nullptr);
    EXPECT_EQ(steps->getTurTriggerlv(0), 0);
    // The two ends of the sequence behave differently. At 0 this count throws while name, battle
    // mod, images and trigger level give empty or zero answers; past the end it is the name that
    // throws and the count that gives 0.
    EXPECT_THROW(steps->getTurCnum(0), ArgumentError);
    EXPECT_EQ(steps->getTurCnum(4), 0);
    EXPECT_THROW(steps->getTurName(4), ArgumentError);
    EXPECT_THROW(steps->getTur(4), ArgumentError);

    ASSERT_EQ(steps->getChildTurDic().size(), 1u);
    // The flag is the reverse of the data: ontrigger 1 makes c a child step and reads as false,
    // while the 0 of the first step reads as true.
    EXPECT_FALSE(steps->getChildTurDic().at("c").ontrigger);
    EXPECT_TRUE(steps->getTur(1).ontrigger);
}

TEST(DataTutorialTest, SharedIdxAndBadRows) {
    auto steps = stepsFrom(R"({"a":{"idx":5},"b":{"idx":5}})");
    ASSERT_EQ(steps->getTurList().size(), 2u);
    // Both rows stay in the list, but they share idx 5 and the later one supplies the name, so
    // each position answers "b".
    EXPECT_EQ(steps->getTurName(1), "b");
    EXPECT_EQ(steps->getTurName(2), "b");

    auto empty = stepsFrom("{}");
    // With no steps, position 1 already lies past the end and follows the same rule: the count is
    // 0 and the name throws.
    EXPECT_EQ(empty->getTurCnum(1), 0);
    EXPECT_THROW(empty->getTurName(1), ArgumentError);

    // Two child steps with the same id fail the load, unlike the shared idx above, where the later
    // row wins.
    EXPECT_THROW(stepsFrom(R"({"a":{"id":"x","ontrigger":1},"b":{"id":"x","ontrigger":1}})"), DataLoadError);
    EXPECT_THROW(stepsFrom(R"({"a":{"turImage":"p1"}})"), DataLoadError);
    EXPECT_THROW(stepsFrom(R"({"a":{"idx":"one"}})"), DataLoadError);
}

TEST(DataTutorialTest, WindowsAndTheirTips) {
    auto windows = tableFrom<DataWindow>("window", R"({
        "w1":{"id":"w1","windowname":"ShopWindow","max":1,"tip":{"mod":"CONSUME"},"isLuaWindow":1},
        "w2":{"id":"w2","windowname":"Other","max":2,"tip":"","isLuaWindow":"0"}})");
    // The old entry shows that GetTip empties the list before filling it. A window whose tip is
    // empty text must clear it as well, so no tip of an earlier window remains.
    WindowTip tip{{"stale", nullptr}};
    EXPECT_TRUE(windows->GetTip("w1", tip));
    ASSERT_EQ(tip.size(), 1u);
    EXPECT_EQ(tip[0].first, "mod");
    EXPECT_EQ(tip[0].second->as_string(), "CONSUME");
    EXPECT_FALSE(windows->GetTip("w2", tip));
    EXPECT_TRUE(tip.empty());
    EXPECT_FALSE(windows->GetTip("zz", tip));
    EXPECT_TRUE(windows->winGetIsMax("w1"));
    // The value is not merely tested for being nonzero: 2 gives false, as does an unknown window.
    EXPECT_FALSE(windows->winGetIsMax("w2"));
    EXPECT_FALSE(windows->winGetIsMax("zz"));
    EXPECT_FALSE(windows->winGetName("zz"));
    EXPECT_TRUE(windows->winGetInfo("w1")->isLuaWindow);
    EXPECT_THROW(tableFrom<DataWindow>("window", R"({"w":{"id":"w","windowname":"W","max":1,"tip":""}})"),
                 DataLoadError);
}

TEST(DataTutorialTest, TankTreeBadges) {
    auto tree = tableFrom<DataTankTree>("tanktree", R"({
        "a":{"id":"a","typeicon":" icon_tree:medium ","leveldesc":"Tier I","position":""},
        "b":{"id":"b","typeicon":"a:b:c","leveldesc":"","position":""},
        "c":{"id":"c","typeicon":"plain","leveldesc":"","position":""},
        "d":{"id":"d","typeicon":"icon_tree:","leveldesc":"","position":""}})");
    // The icon text is trimmed and split at its colon into bundle and icon name. With two colons,
    // as in "a:b:c", the bundle key is unset, and "plain" without a colon has no icon name.
    // Nothing after the colon, as in "icon_tree:", gives a name that is present but empty.
    EXPECT_EQ(tree->getData("a").bundleKey, "icon_tree");
    EXPECT_EQ(tree->getData("a").iconName, "medium");
    EXPECT_FALSE(tree->getData("b").bundleKey);
    EXPECT_FALSE(tree->getData("c").iconName);
    EXPECT_EQ(tree->getData("d").iconName, "");
    EXPECT_THROW(tree->getData("zz"), KeyNotFoundError);

    DataAccessor registry;
    // Fills the registry before the lookups. A registered name asked for with another type then
    // gives null, whereas an unknown name throws.
    registry.resInitMap();
    EXPECT_NE(registry.getData<DataTankTree>("tanktree"), nullptr);
    EXPECT_EQ(registry.getData<DataShop>("tanktree"), nullptr);
    EXPECT_THROW(registry.getData<DataShop>("trees"), KeyNotFoundError);
}

TEST(DataTutorialTest, TheScreensStepNamesFindTheirSteps) {
    // The link between screens and steps is plain text, so a row id must equal the enumerator's
    // name. One that has no row, such as tutorial_changename, raises no error and gives 0.
    auto steps = stepsFrom(R"({"tutorial_driver":{"idx":1},"tutorial_addlife":{"idx":2}})");
    EXPECT_EQ(steps->getTurIdx(std::string(turKeyName(TUR_KEY::tutorial_driver))), 1);
    EXPECT_EQ(steps->getTurIdx(std::string(turKeyName(TUR_KEY::tutorial_addlife))), 2);
    EXPECT_EQ(steps->getTurIdx(std::string(turKeyName(TUR_KEY::tutorial_changename))), 0);
    EXPECT_EQ(turKeyName(TUR_KEY::tutorial_lvupitem), "tutorial_lvupitem");
    EXPECT_EQ(turKeyName(TUR_KEY::tutorial_looklegion), "tutorial_looklegion");
}

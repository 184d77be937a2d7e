/*
 * Drives an ItemPanel through fills, paging, selection, stopping and cleaning, then a quantity
 * button through presses of a given length. The list tests hand shared data to itpRefreshItem, let
 * a frame pass and read the outcome from itemList, curLastIdx and the child objects. Templates and
 * the object pool come from ListWorld, whose TestListItem records what it was asked to show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListWorld.h"
#include "base/Errors.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "ui/ItemBuyRunCountBtn.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

// Element i holds the value i, so a shown value can be checked against its position: numbers(3)
// gives 0, 1, 2.
std::shared_ptr<PanelData> numbers(int count) {
    auto data = std::make_shared<PanelData>();
    for (int i = 0; i < count; ++i) data->push_back(i);
    return data;
}

class ItemPanelTest : public ListWorld {
protected:
    void SetUp() override {
        ListWorld::SetUp();
        panel = world->createObject("Content")->AddComponent<ItemPanel>();
        panel->setPivot(ItemPanel::Pivot::Vertical);
        // Fixes the positions the tests expect: item i sits at y = -40 * i, so item 19 is at -760.
        panel->cellHeight = 40;
    }
    std::vector<std::string> childNames() const {
        std::vector<std::string> names;
        for (auto* c : panel->transform()->children()) names.push_back(c->name());
        return names;
    }
    TestListItem* item(int i) const { return dynamic_cast<TestListItem*>(panel->itemList.at(i).get()); }
    void fill(std::shared_ptr<PanelData> data, const std::string& key = "Items/TestListItem") {
        panel->itpRefreshItem(std::move(data), key, [this] { ++completions; });
        // Part of a refresh waits for a frame: a selection asked for in the call has not happened
        // when the call returns.
        frame();
    }
    ItemPanel* panel = nullptr;
    int completions = 0;
};

TEST_F(ItemPanelTest, RefreshReusesItemsAndReturnsTheSurplusToThePool) {
    fill(numbers(20));
    ASSERT_EQ(panel->itemList.size(), 20u);
    EXPECT_EQ(item(19)->transform()->localPosition(), glm::vec3(0, -40 * 19, 1));
    auto* first = item(0);
    fill(numbers(5));
    EXPECT_EQ(childNames(), (std::vector<std::string>{"item&0", "item&1", "item&2", "item&3", "item&4"}));
    // The same pointer as before shows that the item was reused in place and not fetched again.
    EXPECT_EQ(item(0), first);
    EXPECT_EQ(std::any_cast<int>(item(4)->shown), 4);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(panel->curLastIdx, 4);
    // A longer list again takes the returned items back from the pool.
    fill(numbers(20));
    EXPECT_EQ(panel->transform()->childCount(), 20);
}

TEST_F(ItemPanelTest, ANewTemplateKeyReturnsEveryOldItemFirst) {
    fill(numbers(3));
    std::vector<ObjectCache*> old;
    // Raw pointers are kept because the next fill replaces the list's entries. Both templates
    // carry a TestListItem, so what differs is the key alone.
    for (auto& i : panel->itemList) old.push_back(i.get());
    fill(numbers(2), "Items/Other");
    for (auto* o : old) EXPECT_FALSE(o->isUsing);
}

TEST_F(ItemPanelTest, AnItemWithoutTheListContractAndDataThatIsNoListAreErrors) {
    // Both errors come out of the call itself, with no frame needed.
    EXPECT_THROW(panel->itpRefreshItem(numbers(1), "Items/TestPlainItem", nullptr), InvalidOperationError);
    EXPECT_THROW(panel->itpRefreshItem(nullptr, "Items/TestListItem", nullptr), ArgumentError);
}

TEST_F(ItemPanelTest, ChildrenThatAreNoItemsDoNotCountAsItems) {
    world->createObject("Header", panel->transform());
    fill(numbers(3));
    ASSERT_EQ(panel->itemList.size(), 3u);
    // The second fill meets the header among the children left by the first, which is where it
    // could be mistaken for an item.
    fill(numbers(3));
    EXPECT_EQ(panel->itemList.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(item(2)->shown), 2);
}

TEST_F(ItemPanelTest, PagesTenAtATimeThenAsksForMoreOncePerArrival) {
    panel->onlyShowOnePage = true;
    int bottoms = 0;
    panel->toBottomCallback = [&] {
        ++bottoms;
        return true;
    };
    // 44 frames of 0.25 s make 11 s, just past the wait.
    for (int i = 0; i < 44; ++i) frame(0.25);  // the bottom callback waits for 10 s of engine time
    fill(numbers(25));
    const glm::vec2 end{0, 0};
    // Starts with the index after the fill, 9. The 25 elements then come as pages of 10, 10 and 5,
    // giving 19 and 24, and two more scrolls at the end leave it at 24 with a single bottom call
    // in all.
    std::vector<int> last{panel->curLastIdx};
    for (int i = 0; i < 4; ++i) {
        panel->itpOnScrollChanged(end);
        last.push_back(panel->curLastIdx);
    }
    EXPECT_EQ(last, (std::vector<int>{9, 19, 24, 24, 24}));
    EXPECT_EQ(bottoms, 1);
    EXPECT_EQ(panel->transform()->Find("item&24") != nullptr, true);
    // New data lifts the block on asking: one scroll shows items 25 and 26, and the next calls the
    // bottom callback a second time.
    panel->itmPushRereshItemsToEnd({25, 26});
    panel->itpOnScrollChanged(end);
    EXPECT_EQ(panel->curLastIdx, 26);
    EXPECT_EQ(std::any_cast<int>(item(26)->shown), 26);
    panel->itpOnScrollChanged(end);
    EXPECT_EQ(bottoms, 2);
}

TEST_F(ItemPanelTest, NoBottomCallInTheFirstTenSecondsNorForAShortList) {
    panel->onlyShowOnePage = true;
    int bottoms = 0;
    panel->toBottomCallback = [&] {
        ++bottoms;
        return true;
    };
    // Ten items fill a page, so here the early time alone holds the call back. The second half
    // waits 11 s but uses nine items, so there the short list does.
    fill(numbers(10));
    panel->itpOnScrollChanged({0, 0});
    EXPECT_EQ(bottoms, 0);
    for (int i = 0; i < 44; ++i) frame(0.25);
    fill(numbers(9));
    panel->itpOnScrollChanged({0, 0});
    EXPECT_EQ(bottoms, 0);
    EXPECT_EQ(panel->curLastIdx, 8);
}

TEST_F(ItemPanelTest, SelectsAfterTheFillAndIgnoresNoneOrAnEmptyList) {
    panel->itpRefreshItem(numbers(3), "Items/TestListItem", nullptr, 2);
    EXPECT_EQ(item(2)->selected, 0);
    frame();
    EXPECT_EQ(item(2)->selected, 1);
    // An index of -1 selects nothing. Then the data is emptied while the items stay in itemList,
    // so the unchanged count shows that the call stops at the empty data.
    panel->itpSelectItem(-1);
    panel->itemDatas->clear();
    panel->itpSelectItem(2);
    EXPECT_EQ(item(2)->selected, 1);
}

TEST_F(ItemPanelTest, StoppedOrInactivePanelsNeverReport) {
    panel->itpRefreshItem(numbers(3), "Items/TestListItem", [this] { ++completions; });
    // Stopping after the items are shown does not take back the completion, which is counted once.
    // The later refresh on the inactive panel adds none.
    panel->itpRefreshStop();
    frame();
    EXPECT_EQ(completions, 1);  // the items were all shown before the stop
    panel->gameObject()->SetActive(false);
    panel->itpRefreshItem(numbers(3), "Items/TestListItem", [this] { ++completions; });
    frame();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel->_isInit);
}

TEST_F(ItemPanelTest, CleanEmptiesTheCallersListAndReturnsTheItems) {
    auto data = numbers(4);
    // The panel shares this list with the caller and does not copy it, so itmClean empties the
    // caller's list as well.
    fill(data);
    panel->itmClean();
    EXPECT_TRUE(data->empty());
    EXPECT_EQ(panel->transform()->childCount(), 0);
    EXPECT_EQ(panel->curLastIdx, -1);
}

class RunCountTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        auto* go = world->createObject("Plus");
        btn = go->AddComponent<ItemBuyRunCountBtn>();
        for (auto* slot : {&btn->countText, &btn->costText, &btn->discountText})
            *slot = world->createObject("Label", go->transform())->AddComponent<engine::ui::Text>();
        btn->countText->setText("3");
        btn->price = 10;
        btn->discountprice = 8;
    }
    void hold(double seconds) {
        engine::ui::PointerEventData e;
        btn->OnPointerDown(e);
        // The small margin absorbs rounding in the repeated addition, so hold(0.5) runs 25 frames
        // and not 26.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) frame(0.02);
        btn->OnPointerUp(e);
    }
    ItemBuyRunCountBtn* btn = nullptr;
};

TEST_F(RunCountTest, ATapMovesTheShownQuantityByOneAndHoldingCountsEveryStep) {
    hold(0.5);
    EXPECT_EQ(btn->countText->text(), "4");
    // A tap changes the label but leaves count_ at the 3 it started from; the costs follow the
    // label, 4 * 10 and 4 * 8.
    EXPECT_EQ(btn->count_, 3);
    EXPECT_EQ(btn->costText->text(), "40");
    EXPECT_EQ(btn->discountText->text(), "32");
    // A press starts from the shown quantity, so the label goes back to 3 before the long hold.
    btn->countText->setText("3");
    hold(2.0);
    // The remaining second holds 50 steps of 0.02 s; the tolerance of 2 allows for steps at either
    // edge.
    EXPECT_NEAR(btn->count_, 3 + 50, 2);  // one per fixed step after the first second
    btn->AddCount = false;
    btn->countText->setText("1");
    // Counting the other way, a hold long enough for some 50 steps still leaves a quantity of 1 at
    // 1.
    hold(2.0);
    EXPECT_EQ(btn->countText->text(), "1");
}

}  // namespace
}  // namespace game

/*
 * Tests a carousel of cards that moves between fixed slots, and a cooldown overlay. The carousel
 * tests hand a list to the panel, run a frame so that the cards get built, then step the focus and
 * compare each card's slot index. A step starts a movement that blocks the next one, so tests let
 * it settle before stepping again. The cooldown tests start a run and compare fill, time left and
 * callback count as frames pass.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "ListWorld.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/CDComponent.h"
#include "ui/CardsPanel.h"

namespace game {
namespace {

class CardsPanelTest : public ListWorld {
protected:
    // Four slots stand at x 0, 100, 200 and 300, with slot 1 as the focus.
    void SetUp() override {
        ListWorld::SetUp();
        auto* go = world->createObject("Carousel");
        panel = go->AddComponent<CardsPanel>();
        panel->cardRoot = world->createObject("Cards", go->transform())->transform();
        for (int i = 0; i < 4; ++i) {
            auto* anchor = world->createObject("Slot" + std::to_string(i), go->transform())->transform();
            anchor->setLocalPosition({100.0f * i, 0, 0});
            panel->targetTrans.emplace_back(anchor);
        }
        panel->focusPoxIdx = 1;
    }
    // The cards are not complete when `onRefresh` returns, so one frame runs before a test looks
    // at them.
    void refresh(int count) {
        std::vector<std::any> data;
        for (int i = 0; i < count; ++i) data.push_back(i);
        panel->onRefresh(data, false, "Items/TestCard");
        frame();
    }
    std::vector<int> slots() const {
        std::vector<int> s;
        for (auto& c : panel->cards) s.push_back(c->curPosIdx);
        return s;
    }
    // 80 frames of 0.05 s give 4 s, enough for the movement to end.
    void settle() {
        for (int i = 0; i < 80; ++i) frame(0.05);
    }
    CardsPanel* panel = nullptr;
};

TEST_F(CardsPanelTest, SixCardsLayOutAroundTheFocusAndAStepLeftFocusesCardOne) {
    refresh(6);
    ASSERT_EQ(panel->cards.size(), 6u);
    // Card 0 takes the focus slot 1 and cards 1 and 2 follow in slots 2 and 3. Cards 3 and 4 have
    // no slot of their own and share slot 3, while the last card wraps round to slot 0. A step to
    // the left moves card 0 into slot 0 and sends card 5 to slot 3.
    EXPECT_EQ(slots(), (std::vector<int>{1, 2, 3, 3, 3, 0}));
    EXPECT_EQ(std::any_cast<int>(dynamic_cast<TestCard*>(panel->cards[5].get())->data), 5);
    EXPECT_EQ(panel->cards[0]->transform()->localPosition(), glm::vec3(100, 0, 0));
    EXPECT_TRUE(panel->onMove(-1));
    EXPECT_EQ(panel->curShowStartIdx, 1);
    EXPECT_TRUE(panel->cards[1]->isSelect());
    EXPECT_EQ(slots(), (std::vector<int>{0, 1, 2, 3, 3, 3}));
    // A second step while the cards still move is refused; after the position tween ends it is taken.
    EXPECT_FALSE(panel->onMove(-1));
    settle();
    EXPECT_NEAR(panel->cards[1]->transform()->position().x, panel->targetTrans[1]->position().x, 1e-3);
    EXPECT_TRUE(panel->onMove(-1));
    EXPECT_EQ(panel->curShowStartIdx, 2);
}

TEST_F(CardsPanelTest, FewCardsStopAtTheEndsAndRequestsStepTowardsACard) {
    refresh(3);
    // Three cards are too few for the four slots, so the panel picks the mode without wrapping:
    // the start index runs from 0 to 2 and steps beyond either end are refused.
    EXPECT_EQ(panel->scrollType, ScrollType::ST_DOUBLE_POINT_HIDE);
    EXPECT_FALSE(panel->onMove(1));  // first card: nothing to its left
    // A request for the card already in focus is refused too.
    EXPECT_FALSE(panel->cpMoveRequest(panel->cards[0].get()));
    EXPECT_FALSE(panel->cpMoveRequest(panel->cards[2].get()));  // asks a step right of the first card
    EXPECT_TRUE(panel->cpMoveRequest(panel->cards[1].get()));
    EXPECT_EQ(panel->curShowStartIdx, 1);
    settle();
    EXPECT_TRUE(panel->onMove(-1));
    settle();
    EXPECT_EQ(panel->curShowStartIdx, 2);
    EXPECT_FALSE(panel->onMove(-1));  // last card
}

TEST_F(CardsPanelTest, ASecondRefreshWhileOneRunsIsDroppedAndCleanReturnsTheCards) {
    std::vector<std::any> data{1, 2, 3, 4, 5};
    panel->onRefresh(data, false, "Items/TestCard");
    // This arrives before a frame has finished the first refresh, so the five cards stay and the
    // single one is never shown.
    panel->onRefresh({1}, false, "Items/TestCard");
    frame();
    EXPECT_EQ(panel->cards.size(), 5u);
    // The pointer is taken before cleaning because `cards` is emptied. The card itself outlives
    // that and is merely marked as unused.
    auto* card = panel->cards[0].get();
    panel->onClean();
    EXPECT_TRUE(panel->cards.empty());
    EXPECT_FALSE(card->isUsing);
}

class CooldownTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        cd = world->createObject("CD")->AddComponent<CDComponent>();
    }
    CDComponent* cd = nullptr;
    int finished = 0;
};

TEST_F(CooldownTest, StartsPartlyRunAndEmptiesOnTimeThenCallsBackOnce) {
    // 4 of 10 seconds have already passed, so 6 remain and the fill is 6 / 10 = 0.6. 290 frames
    // make 5.8 s, just short of the end, and 20 more make 6.2 s.
    cd->cdPlay(
        10, 4, true, [this] { ++finished; }, 0, false);
    EXPECT_NEAR(cd->fillAmount(), 0.6f, 1e-5);
    EXPECT_TRUE(cd->cdIsRunning());
    EXPECT_NEAR(cd->cdLeftTime(0, false), 6, 1e-4);
    for (int i = 0; i < 290; ++i) frame(0.02);
    EXPECT_EQ(finished, 0);
    for (int i = 0; i < 20; ++i) frame(0.02);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cd->cdIsRunning());
    EXPECT_EQ(cd->fillAmount(), 0);
}

TEST_F(CooldownTest, ZeroTotalCallsAtOnceAndARunningOneRestartsOnlyWhenFocused) {
    // A total of 0 calls back inside `cdPlay` itself, without a frame.
    cd->cdPlay(
        0, 0, true, [this] { ++finished; }, 0, false);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cd->isRunning);
    // With `false` as third argument the fill begins at 0 for a fresh run. The second call would
    // give 5 / 10 = 0.5 but is ignored, as a run is in progress; the third passes `true` last and
    // restarts it.
    cd->cdPlay(10, 0, false, nullptr, 0, false);
    cd->cdPlay(10, 5, false, nullptr, 0, false);
    EXPECT_EQ(cd->fillAmount(), 0);
    cd->cdPlay(10, 5, false, nullptr, 0, true);
    EXPECT_NEAR(cd->fillAmount(), 0.5f, 1e-5);
    EXPECT_EQ(cd->cdLeftTime(20, true), 0);
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/battle_hud/EndOfBattleTypes.h"
#include "screens/battle_hud/WinRewardWindow.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"

#include "ScreenWorld.h"

using namespace game;

namespace {

// The win-reward window over the sample reward list "r_win_cards" (four cards) with the first card won,
// the prices "battle.win.cost1" [10, 20, 40] and "battle.win.cost2" [100], and crystals to pay.
class WinRewardWindowTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        ModuleServices::current()->eccHandle.eccUpdate("crystal", 1000, false, 0);
        room = RoomCaster::instance;
        room->allRewardStr = "r_win_cards";
        room->curReceReward = WinRewardData{"crystal", 50};
        room->curReceRewardList = {*room->curReceReward};
    }
    WinRewardWindow* open() {
        UIManager::ShowRequest r;
        UIManager::UIMShowWindow(WinRewardWindow::kWindowName, nullptr, r);
        frame();
        auto* go = UIManager::UIMGetOpened(WinRewardWindow::kWindowName);
        return go ? go->GetComponent<WinRewardWindow>() : nullptr;
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) frame(0.05);
    }
    RoomCaster* room = nullptr;
};

TEST_F(WinRewardWindowTest, TheRouletteStopsOnTheReceivedCardAndEachDrawStepsToTheNextPrice) {
    WinRewardWindow* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->rewardData.size(), 4u);
    ASSERT_EQ(w->wgis.size(), 4u);
    EXPECT_FALSE(w->againBtn->interactable());
    run(10);
    int won = 0;
    for (auto* card : w->wgis)
        if (card->isSelected) {
            ++won;
            EXPECT_EQ(card->wrd, (WinRewardData{"crystal", 50}));
        }
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(w->idxList.empty());
    EXPECT_TRUE(w->againBtn->interactable());
    EXPECT_EQ(w->againBtnTx->text(), "10");
    EXPECT_EQ(w->allBtnTx->text(), "100");

    // Each bought draw steps to the next price; its answer is the broadcast naming a card not yet won.
    const char* againPrices[] = {"10", "20", "40"};
    for (int draw = 0; draw < 3; ++draw) {
        EXPECT_EQ(w->againBtnTx->text(), againPrices[draw]);
        w->AgainBtn();
        EXPECT_FALSE(w->againBtn->interactable());
        w->AgainBtn();  // a second click before the answer buys nothing more
        EXPECT_EQ(w->againCount, draw + 1);
        // "battle.win.cost2" has one price: past it, the all button goes.
        if (draw == 0) {
            EXPECT_FALSE(w->allBtnObj->activeSelf());
        }
        WinRewardWindow::Card* next = nullptr;
        int left = 0;
        for (auto* card : w->wgis)
            if (!card->isSelected) {
                next = next ? next : card;
                ++left;
            }
        ASSERT_NE(next, nullptr);
        room->curReceReward = next->wrd;
        w->SelectRefresh(false);
        // The cards left are listed anew for each roulette; the last one is won at once.
        EXPECT_EQ(w->idxList.size(), left > 1 ? static_cast<std::size_t>(left) : 0u);
        run(10);
        EXPECT_TRUE(next->isSelected) << draw;
    }
    EXPECT_FALSE(w->againBtnObj->activeSelf());
    EXPECT_FALSE(w->allBtnObj->activeSelf());
    for (auto* card : w->wgis) EXPECT_TRUE(card->isSelected);
}

TEST_F(WinRewardWindowTest, WithoutAnAnswerTheButtonsComeBackAndTheDrawIsNotCounted) {
    WinRewardWindow* w = open();
    ASSERT_NE(w, nullptr);
    run(10);
    w->AllBtn();
    // Nothing is shown won before the server's answer.
    EXPECT_FALSE(w->wgis[1]->isSelected);
    EXPECT_FALSE(w->allBtnObj->activeSelf());
    run(WinRewardWindow::kAnswerSeconds + 0.5);
    EXPECT_EQ(w->againCount, 0);
    EXPECT_EQ(w->allCount, 0);
    EXPECT_TRUE(w->allBtnObj->activeSelf());
    EXPECT_TRUE(w->allBtn->interactable());
    EXPECT_EQ(w->allBtnTx->text(), "100");
}

}  // namespace

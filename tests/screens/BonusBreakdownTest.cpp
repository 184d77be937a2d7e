/*
 * Checks how a VIP level is turned into bonus percentages, first through the static vipBonus with
 * made-up lists, then through the rows of the opened window. The window test needs the level set
 * on the current player before the window is shown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/battle_hud/EndOfBattleTypes.h"
#include "screens/battle_hud/ShowRewardAddCountWindow.h"

#include "ScreenWorld.h"

using namespace game;

TEST(BonusBreakdownTest, TheVipBonusIsTheEntryOfTheLevelOrTheLastOne) {
    const std::vector<std::string> exp{"5", "10", "15"}, dollar{"2", "2.5", "6"};
    struct Case {
        int vip;
        float exp, dollar;
    };
    // Level 0 has none; a non-integer entry counts 0; a level past the lists takes their last entry.
    for (const Case c : {Case{0, 0, 0}, Case{1, 5, 2}, Case{2, 10, 0}, Case{3, 15, 6}, Case{7, 15, 6}}) {
        // Level n reads entry n - 1. For level 2 that is "10" and "2.5", giving 10 and 0, and
        // level 7 falls back to the third entries, 15 and 6.
        const auto [e, d] = ShowRewardAddCountWindow::vipBonus(c.vip, exp, dollar);
        EXPECT_FLOAT_EQ(e, c.exp) << c.vip;
        EXPECT_FLOAT_EQ(d, c.dollar) << c.vip;
    }
    // With empty lists there is no last entry to fall back to, so both bonuses are 0.
    EXPECT_EQ(ShowRewardAddCountWindow::vipBonus(2, {}, {}), (std::pair<float, float>{0, 0}));
}

namespace {

class BonusWindowTest : public ScreenWorld {
protected:
    void SetUp() override { ScreenWorld::SetUp(); }
    std::string rowText(int row, const char* part) {
        auto* go =
            engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/ShowRewardAddCountWindow/Frame/List/item&" +
                                     std::to_string(row) + "/" + part);
        return go ? go->GetComponent<engine::ui::Text>()->text() : "<none>";
    }
};

TEST_F(BonusWindowTest, VipThreeOfTheSampleListsReadsFifteenAndSixPercentAndTheOtherRowsNone) {
    Player::current()->user->set_vip(3);
    UIManager::ShowRequest r;
    UIManager::UIMShowWindow(ShowRewardAddCountWindow::kWindowName, nullptr, r);
    frame();
    EXPECT_EQ(rowText(0, "Exp"), "+15%");
    EXPECT_EQ(rowText(0, "DD"), "+6%");
    for (int row = 1; row < 4; ++row) EXPECT_EQ(rowText(row, "Exp"), "+0%") << row;
}

}  // namespace

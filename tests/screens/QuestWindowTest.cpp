/*
 * Opens the daily quest window over the sample quests and follows it through the daily reset and
 * through the claiming of the chest. Progress goes in through the quest service as a server update
 * would, and time passes in small frames. Requests for the reset time are counted by their log
 * lines, which ties these tests to logging being switched on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/Logger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "screens/startup_login/QuestMaxWindow.h"
#include "screens/startup_login/QuestScreenTypes.h"
#include "services/ModuleServices.h"

#include "ScreenWorld.h"

using namespace game;

namespace {

// The daily quest window over the sample quests, with the server clock at the local one.
class QuestWindowTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        // The flag is static and outlives a test, so TearDown switches it off again.
        Logger::logEnable = true;
    }
    void TearDown() override {
        Logger::logEnable = false;
        ScreenWorld::TearDown();
    }
    QuestCaster& quest() { return ModuleServices::current()->questHandle; }
    // Both arguments are JSON texts: schedule is an object from quest id to progress, completed an
    // array of claimed ids.
    void progress(const std::string& schedule, const std::string& completed) {
        auto q = std::make_shared<protocol::Quest>();
        q->set_schedule(schedule);
        q->set_completed(completed);
        quest().QuestUpdate(q);
    }
    QuestMaxWindow* open() {
        UIManager::ShowRequest r;
        UIManager::UIMShowWindow(QuestMaxWindow::kWindowName, nullptr, r);
        auto* go = UIManager::UIMGetOpened(QuestMaxWindow::kWindowName);
        return go ? go->GetComponent<QuestMaxWindow>() : nullptr;
    }
    void run(double seconds) {
        // Time moves in quarter-second frames and not in one jump, so a repeating timer can fire
        // as often as it would in play; 9.5 seconds are 38 frames.
        for (double t = 0; t < seconds; t += 0.25) frame(0.25);
    }
};

TEST_F(QuestWindowTest, AtTheResetTheTimeIsAskedForEveryTenSecondsUntilItMovesOn) {
    progress(R"({"q_daily_kill":2})", "[]");
    // A reset time of 0 has long passed, so the window finds itself at the reset as soon as it
    // opens.
    quest().OverQuestTime = 0;
    engine::LogCapture logs;
    QuestMaxWindow* w = open();
    ASSERT_NE(w, nullptr);
    frame();
    EXPECT_EQ(logs.count("<---QstGetQuestTimeRequest"), 1u);
    EXPECT_EQ(w->NextTime->text(), "");
    // This stops just short of ten seconds after the first request, and the next second carries it
    // past.
    run(9.5);
    EXPECT_EQ(logs.count("<---QstGetQuestTimeRequest"), 1u);
    run(1);
    EXPECT_EQ(logs.count("<---QstGetQuestTimeRequest"), 2u);
    // The answer moves the reset on: the countdown steps once a second and asks no more.
    quest().OverQuestTime = Player::current()->plyGetCurSeverTime() + 90 * 1000;
    w->refreshOverTimeRequest();
    frame();
    EXPECT_FALSE(w->NextTime->text().empty());
    // Twenty seconds would have brought two more requests at the old pace.
    run(20);
    EXPECT_EQ(logs.count("<---QstGetQuestTimeRequest"), 2u);
}

TEST_F(QuestWindowTest, TheClaimedChestShowsFullAndCannotBeClaimedAgain) {
    progress(R"({"q_daily_all":3})", "[]");
    QuestMaxWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->cangetmorereward);
    EXPECT_TRUE(w->GetMoreRewardBtn->activeSelf());
    EXPECT_EQ(w->MoreRewardSliderText->text(), "3/3");
    // The window stays open: the update alone has to withdraw the button, though progress is still
    // 3 of 3.
    progress(R"({"q_daily_all":3})", R"(["q_daily_all"])");
    EXPECT_FALSE(w->cangetmorereward);
    EXPECT_FALSE(w->GetMoreRewardBtn->activeSelf());
    EXPECT_TRUE(w->UnGetMoreRewardObj->activeSelf());
    EXPECT_FLOAT_EQ(w->MoreRewardSlider->value(), 1.0f);
    EXPECT_EQ(w->MoreRewardSliderText->text(), "3/3");
}

}  // namespace

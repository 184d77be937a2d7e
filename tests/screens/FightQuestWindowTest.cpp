/*
 * Feeds daily quest progress to the quest handler as two JSON texts, opens the real window through
 * UIManager and checks which quests its three rows show, in what order and with which widgets. The
 * tests call quests() before open(), then read the row components straight from the window's list.
 * The icon test also replaces the contents of the shared DataAccessor and puts the sample data
 * back at its end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/DataAccessor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "screens/team_match/FightQuestTypes.h"
#include "screens/team_match/FightQuestWindow.h"
#include "services/ModuleServices.h"

#include "ScreenWorld.h"
#include "support/SampleBundles.h"

using namespace game;

namespace {

// The fight-quest window (three rows) over the sample daily quests.
class FightQuestWindowTest : public ScreenWorld {
protected:
    void SetUp() override { ScreenWorld::SetUp(); }
    // schedule is a JSON object from quest number to progress, completed a JSON array of the quest
    // numbers already claimed. Both are passed on as text.
    void quests(const std::string& schedule, const std::string& completed) {
        auto q = std::make_shared<protocol::Quest>();
        q->set_schedule(schedule);
        q->set_completed(completed);
        ModuleServices::current()->questHandle.QuestUpdate(q);
    }
    // Gives null when the window did not open or has no such component, so a test asserts on the
    // result before reading rows.
    FightQuestWindow* open() {
        const WindowParams params{{"GoToModWindow", true}};
        UIManager::ShowRequest r;
        UIManager::UIMShowWindow(FightQuestWindow::kWindowName, &params, r);
        auto* go = UIManager::UIMGetOpened(FightQuestWindow::kWindowName);
        return go ? go->GetComponent<FightQuestWindow>() : nullptr;
    }
    SampleBundles bundles;
    // Indexes the row objects themselves, hidden ones included. The caller keeps i below the child
    // count.
    FightQuestItem* row(FightQuestWindow* w, int i) {
        return w->fightquestitems->children()[i]->gameObject()->GetComponent<FightQuestItem>();
    }
};

TEST_F(FightQuestWindowTest, FinishedFirstClaimedLastAndOnlyAsManyAsThereAreRows) {
    // Four unclaimed daily quests (the chest among them) and one claimed: five entries for three rows.
    quests(R"({"q_daily_kill":2,"q_daily_fight":3,"q_daily_all":1,"q_victory_chest":0,"q_lv3":1})",
           R"(["q_daily_fight"])");
    FightQuestWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isCanGotoModWindow);
    ASSERT_EQ(w->fightquestitems->children().size(), 3u);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(row(w, i)->questno);
    // q_daily_fight is claimed, so nothing is finished and unclaimed; the claimed one would come last.
    EXPECT_EQ(shown, (std::vector<std::string>{"q_daily_all", "q_daily_kill", "q_victory_chest"}));
    // Row 1 is q_daily_kill with progress 2 against a goal of 5, so it is unfinished and its
    // slider part shows.
    EXPECT_TRUE(row(w, 1)->SliderPart->activeSelf());
    EXPECT_EQ(row(w, 1)->QuestSliderText->text(), "2/5");
    EXPECT_EQ(row(w, 1)->Count->text(), "\u00d71000");
}

TEST_F(FightQuestWindowTest, AFinishedQuestComesFirstWithItsClaimButtonAndACrystalRewardShowsItsIcon) {
    // q_daily_fight stands at 3 as before, but the claimed list is now empty: it is finished and
    // unclaimed, and so goes ahead of q_daily_kill at 2.
    quests(R"({"q_daily_kill":2,"q_daily_fight":3})", "[]");
    FightQuestWindow* w = open();
    ASSERT_NE(w, nullptr);
    FightQuestItem* first = row(w, 0);
    EXPECT_EQ(first->questno, "q_daily_fight");
    EXPECT_TRUE(first->GetRewardbtn->activeSelf());
    EXPECT_FALSE(first->SliderPart->activeSelf());
    EXPECT_EQ(first->Count->text(), "\u00d750");
    EXPECT_FALSE(first->iconImg->enabled()) << "the crystal waits for the item icons' bundle";
    // The row without an entry is hidden.
    EXPECT_FALSE(w->fightquestitems->children()[2]->gameObject()->activeSelf());
}

// A row's reward icon comes from the item icons' bundle, whatever the reward: a currency, an item or
// equipment.
TEST_F(FightQuestWindowTest, ARewardIconComesFromTheItemIconsBundle) {
    const std::string sprites = std::string(GAME_SOURCE_DIR) + "/assets/sample/sprites/icon_item/";
    engine::AssetBundle::Contents icons{"icon_item", "", {}, {}};
    for (const char* icon : {"ui_jewe", "icon_item_4002", "icon_equip_2001"})
        icons.assets.emplace_back(std::string(icon) + ".png", fileBytes(sprites + icon + ".png"));
    bundles.load(
        *world, [this] { frame(); }, icons);
    // The expected sprite is the bundle name, a slash and the asset name without its extension:
    // ui_jewe.png in icon_item becomes icon_item/ui_jewe.
    const struct {
        const char* type;
        const char* sprite;
    } rewards[] = {{"crystal", "icon_item/ui_jewe"},
                   {"4002", "icon_item/icon_item_4002"},
                   {"2001", "icon_item/icon_equip_2001"}};
    quests(R"({"q_daily_fight":3})", "[]");
    for (const auto& r : rewards) {
        // Each pass parses the sample data afresh, so the reward type set in one pass does not
        // carry over to the next.
        boost::json::object data = boost::json::parse(readSampleData()).as_object();
        data["rewardbase"].as_object()["rb_crystal"].as_array()[0].as_object()["type"] = r.type;
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
        FightQuestWindow* w = open();
        ASSERT_NE(w, nullptr) << r.type;
        FightQuestItem* first = row(w, 0);
        ASSERT_EQ(first->questno, "q_daily_fight") << r.type;
        frame();
        EXPECT_EQ(first->iconImg->sprite(), r.sprite) << r.type;
        EXPECT_TRUE(first->iconImg->enabled()) << r.type;
        // Closed before the next pass, so that the window is opened again over the next reward's
        // data.
        UIManager::UIMCloseWindow(FightQuestWindow::kWindowName, false, true);
        frame();
    }
    // DataAccessor is one shared instance, so the patched reward would otherwise stay in place
    // after this test.
    DataAccessor::instance().loadDataText(readSampleData());
}

}  // namespace

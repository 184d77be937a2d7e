/*
 * Checks the hub's panes one at a time, each made from its sample template through the object
 * pool, together with the static rules that decide day states, reward rows and countdown times.
 * The static rules are tested with plain values and need no fixture. A pane test first sets the
 * service's fields, then makes the pane, connects its notice callback where it has one and
 * refreshes it. Claims are pressed twice to show that one request goes out until an answer
 * arrives, and the answer is played by changing the service and refreshing or broadcasting.
 */
#include "SocialScreenFixture.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/activity/AdIconContent.h"
#include "screens/activity/SignBagWindow.h"
#include "screens/activity/SignGoldWindow.h"
#include "screens/activity/SignInDayWindow.h"
#include "screens/activity/SignInLvUpWindow.h"
#include "screens/activity/SignWeekCardWindow.h"
#include "services/social/ActiveCaster.h"
#include "services/social/QuestCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UiTemplates.h"
#include "ui/WindowCache.h"

namespace game {
namespace {

using C = protocol::Commands;
using State = SignInDayItem::DayState;

// At most one day is claimable: the first one not taken. With days 1 to 3 taken that is day 4, and
// a claim already made today turns it into locked until tomorrow.
TEST(SignInDayStates, OnlyTheDayAfterTheLastTakenOneIsClaimableAndOnlyOnceADay) {
    const struct {
        std::vector<std::int32_t> taken;
        bool claimedToday;
        std::vector<State> states;  // days 1 to 5
    } cases[] = {
        {{0, 0, 0, 0, 0},
         false,
         {State::claimable, State::locked, State::locked, State::locked, State::locked}},
        {{1, 1, 1, 0, 0}, false, {State::taken, State::taken, State::taken, State::claimable, State::locked}},
        {{1, 1, 1, 0, 0}, true, {State::taken, State::taken, State::taken, State::locked, State::locked}},
        // A list shorter than the days configured: the days past it are not taken.
        {{1}, false, {State::taken, State::claimable, State::locked, State::locked, State::locked}},
    };
    // Days count from 1 and the expected states from 0. The loop variable is a reference into the
    // array, so the pointer difference in the message is the index of the failing case.
    for (const auto& c : cases)
        for (std::int32_t day = 1; day <= 5; ++day)
            EXPECT_EQ(SignInDayItem::stateOf(day, c.taken, c.claimedToday), c.states[day - 1])
                << "day " << day << " of case " << (&c - cases);
}

TEST(SignGoldTimes, TheNextRewardComesAtTheNextServerDay) {
    // Server times are in milliseconds, and this is the length of one day.
    constexpr std::int64_t day = 86400000;
    // A time exactly on a day boundary moves on a full day; it does not return itself. One
    // millisecond before the boundary gives that same boundary.
    EXPECT_EQ(SignGoldWindow::nextServerDay(3 * day), 4 * day);
    EXPECT_EQ(SignGoldWindow::nextServerDay(3 * day + 1), 4 * day);
    EXPECT_EQ(SignGoldWindow::nextServerDay(4 * day - 1), 4 * day);
}

// The number of rows follows the day count, not the reward list. Three days over two rewards leave
// a third row with an empty id, one day drops the second reward, and zero days give no rows.
TEST(SignGoldRows, DaysTakeTheServersRewardsInOrderAndEmptyOnesPastTheList) {
    const GoldRewards rewards = {{"dollar", {1000, 0, 0}}, {"dollar", {2000, 0, 0}}};
    const auto rows = SignGoldWindow::rowsOf(3, rewards);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].day, 2);
    EXPECT_EQ(rows[1].rewardinfo.second.Count, 2000);
    EXPECT_TRUE(rows[2].rewardinfo.first.empty());
    EXPECT_EQ(SignGoldWindow::rowsOf(1, rewards).size(), 1u);
    EXPECT_TRUE(SignGoldWindow::rowsOf(0, rewards).empty());
}

// The two entries for 3001 merge to a count of 1 + 2 = 3 and keep the first lifetime, 604800, not
// the later 100. Goods stay in order of first appearance, and the entry without an id is dropped.
TEST(SignGoldRows, ThePopupAddsUpCountsOfOneIdAndKeepsItsLifetime) {
    const GoldRewards rewards = {
        {"3001", {1, 0, 604800}}, {"dollar", {1000, 0, 0}}, {"3001", {2, 0, 100}}, {"", {5, 0, 0}}};
    const auto goods = SignInGoldRewardItem::popupGoods(rewards);
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0].first, "3001");
    EXPECT_EQ(goods[0].second, std::make_pair(3, 604800));
    EXPECT_EQ(goods[1].second, std::make_pair(1000, 0));
}

// A pane of the sign-in hub made from its sample template, outside the hub.
class SignInPaneTest : public SocialScreenTest {
protected:
    // Takes the pane from the pool under its template key and runs one frame before handing it
    // out. The result is null if the template is missing, the pool gives nothing or the object has
    // no such component, so callers assert on it.
    template <class Pane>
    Pane* pane(const char* key) {
        engine::GameObject* templ = UiTemplates::current().load(key);
        if (!templ) return nullptr;
        auto* pooled = ObjectCachePool::instance()->ocpNew<WindowCache>(key, templ, nullptr, glm::vec3(0.0f));
        frame();
        return pooled ? pooled->gameObject()->GetComponent<Pane>() : nullptr;
    }
    // Collects the rows in panel order. Inactive ones are left out, so the size is the number of
    // rows the player sees.
    template <class Row, class Panel>
    std::vector<Row*> rows(const Panel& panel) {
        std::vector<Row*> out;
        for (const auto& item : panel->itemList)
            if (auto* r = dynamic_cast<Row*>(item.get()); r && r->gameObject()->activeSelf())
                out.push_back(r);
        return out;
    }
};

// The week and month card pages come from their own templates with their own titles; a page's mark
// follows its ready days once it has a card activity.
TEST_F(SignInPaneTest, TheCardPagesShowTheirTitlesAndMarkAReadyDay) {
    const std::pair<const char*, const char*> pages[] = {
        {"Prefab/UI/Panel/WeekCardPart", "ui_card_title"},
        {"Prefab/UI/Panel/MonthCardPart", "ui_monthcard_title"}};
    for (const auto& [key, title] : pages) {
        auto* page = pane<SignWeekCardWindow>(key);
        ASSERT_NE(page, nullptr) << key;
        const auto* heading = page->transform()->Find("Title");
        ASSERT_NE(heading, nullptr) << key;
        EXPECT_EQ(heading->gameObject()->GetComponent<engine::ui::Text>()->text(), Localization::Get(title));
        // An empty optional means the callback never ran, which a plain bool could not tell apart
        // from a call with false.
        std::optional<bool> mark;
        page->noticemethod = [&](bool on) { mark = on; };
        page->datas = {CardRewardItemInfo{1, "r_sign", CardRewardItemType::canget, {}, "month"}};
        page->activeupdate();
        EXPECT_FALSE(mark.has_value()) << key;  // no card activity yet
        // The newbag row serves as the page's activity; the card data is unchanged, so having an
        // activity is what lets the mark through.
        page->curactiveinfo = DataAccessor::instance().activeGetData()->actGetActiveInfo("newbag");
        page->activeupdate();
        EXPECT_EQ(mark, true) << key;
    }
}

// The advert page draws the advert row of its tab's activity: its texts and its button; an activity
// without an advert leaves the page as it was.
TEST_F(SignInPaneTest, TheAdvertPageDrawsItsActivitysAdvert) {
    auto* page = pane<SignAdWindow>("Prefab/UI/Panel/AdPart");
    ASSERT_TRUE(page && page->iconcontent);
    engine::Transform* content = page->iconcontent->InitComponentParent.get();
    ASSERT_NE(content, nullptr);
    // Reads one text from each active child, in order, so parts left over from an earlier advert
    // would show up as extra entries.
    const auto shownTexts = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* go = content->GetChild(i)->gameObject(); go->activeSelf())
                out.push_back(go->GetComponentInChildren<engine::ui::Text>(true)->text());
        return out;
    };
    page->TapRefresh("shopsale");
    const std::vector<std::string> shopsale{Localization::Get("ui_ad_shopsale"),
                                            Localization::Get("ui_banner_go")};
    EXPECT_EQ(shownTexts(), shopsale);
    EXPECT_TRUE(page->iconcontent->curmethod);  // the button leads to the shop
    page->TapRefresh("nosuchactivity");
    EXPECT_EQ(shownTexts(), shopsale);
    // This advert has a single text, so both parts of the shop advert must be gone or reused, the
    // button's text included.
    page->TapRefresh("adsignin");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{Localization::Get("ui_ad_des")}));
}

TEST_F(SignInPaneTest, LoginRowsShowTheirStatesAndADoubleClaimSendsOnce) {
    // Day 1 is taken and today's claim is still open, which makes day 2 claimable and day 3
    // locked.
    s().activeHandle.DaySignInDays = {1, 0, 0};
    s().activeHandle.Continuereward = 0;
    auto* page = pane<SignInDayWindow>("Prefab/UI/Panel/SignInDayPart");
    ASSERT_NE(page, nullptr);
    bool notice = false;
    // Connected before the refresh, because the refresh is what reports the notice.
    page->noticementod = [&](bool on) { notice = on; };
    page->UIRefresh();
    frame();
    const auto days = rows<SignInDayItem>(page->SignInDaysItemPanel);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_TRUE(notice);
    EXPECT_TRUE(days[0]->HasSignInObj->activeSelf());
    EXPECT_TRUE(days[1]->signinBtn->interactable());
    EXPECT_FALSE(days[2]->signinBtn->interactable());
    // The second press comes before any answer and must not send again.
    days[1]->SignInBtn();
    days[1]->SignInBtn();
    EXPECT_EQ(sentOf(C::MSG_GET_CONTINUE_REWARD), 1u);
    // The answer: day 2 taken and today's claim made; no day is claimable until tomorrow.
    s().activeHandle.DaySignInDays = {1, 1, 0};
    // Day 3 is now next in line, but today's claim is used up, so its button stays off and the
    // notice is withdrawn.
    s().activeHandle.Continuereward = 1;
    page->UIRefresh();
    frame();
    EXPECT_FALSE(notice);
    EXPECT_FALSE(days[2]->signinBtn->interactable());
}

TEST_F(SignInPaneTest, AClaimedLevelQuestIsNotClaimableAgainAndTheMarkGoesOff) {
    QuestCaster& quests = s().questHandle;
    // The progress of both quests exactly equals their level, 3 and 5, and neither is finished
    // yet, so both rewards are open.
    quests.QuestListMap = {{"q_lv3", 3}, {"q_lv5", 5}};
    quests.QuestFinishListMap = {};
    auto* page = pane<SignInLvUpWindow>("Prefab/UI/Panel/LvUpPart");
    ASSERT_NE(page, nullptr);
    bool notice = false;
    page->noticemethod = [&](bool on) { notice = on; };
    page->uiRefresh();
    // The mark is reported by its own call here, apart from the refresh that fills the rows.
    page->noticeupdate();
    frame();
    const auto levels = rows<SigninLvUpItem>(page->lvupitems);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0]->CurAchievekey, "q_lv3");
    EXPECT_TRUE(levels[0]->CanGetRewardObj->activeSelf());
    EXPECT_TRUE(notice);
    levels[0]->GetRewardBtn();
    levels[0]->GetRewardBtn();
    EXPECT_EQ(sentOf(C::MSG_QUEST_GET_REWARD), 1u);

    // Both claimed: their progress still reaches the target, yet they show as claimed.
    quests.QuestFinishListMap = {"q_lv3", "q_lv5"};
    // The page is not refreshed directly: the quest event alone has to update the rows and the
    // mark.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_QUEST_UPDATE), false);
    for (auto* level : {levels[0], levels[1]}) {
        EXPECT_FALSE(level->CanGetRewardObj->activeSelf()) << level->CurAchievekey;
        EXPECT_TRUE(level->HasDoneObj->activeSelf()) << level->CurAchievekey;
    }
    EXPECT_FALSE(notice);
}

TEST_F(SignInPaneTest, TheGoldFactoryCountsDownToTheNextServerDayAndOpensTheClaimsRewards) {
    // A known pattern replaces the text table, so the countdown can be compared word for word. The
    // table is shared by all tests and is reset at the end.
    Localization::Set("en", Localization::Dictionary{{"ui_goldfactory_nextdes", "Day {0} of {1} in {2}"}});
    ActiveCaster& act = s().activeHandle;
    // Day 1 is the current day and its reward has not been taken, so the first row and the page's
    // claim button are active while day 2 waits.
    act.cangetgolddays = 1;
    act.curgetgoldhasdone = 0;
    act.datarewards = {{"dollar", {1000, 0, 0}}, {"dollar", {2000, 0, 0}}, {"dollar", {3000, 0, 0}}};
    auto* page = pane<SignGoldWindow>("Prefab/UI/Panel/GoldPart");
    ASSERT_NE(page, nullptr);
    page->TapRefresh("");
    frame();
    const auto days = rows<SignInGoldRewardItem>(page->golditems);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_TRUE(days[0]->CanGetRewardObj->activeSelf());
    EXPECT_TRUE(days[1]->UnCanGetRewardObj->activeSelf());
    EXPECT_TRUE(page->cangetbtnobj->activeSelf());
    page->GetReward();
    page->GetReward();
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_GET_GOLDFACTORY_REWARD), 1u);

    // The claim's answer: day 1 taken; the next reward comes at the next day of the server's clock.
    act.cangetgolddays = 2;
    act.curgetgoldhasdone = 1;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_UPDATE), false);
    EXPECT_TRUE(page->hasgetbtnobj->activeSelf());
    const std::int64_t now = Player::current()->plyGetCurSeverTime();
    EXPECT_EQ(page->nextdaytime, SignGoldWindow::nextServerDay(now));
    // The division drops the part of a second. This clock reading comes after the page's own, so
    // the page may show one second more, which is why left + 1 is accepted too.
    const auto left = static_cast<int>((page->nextdaytime - now) / 1000);
    // Day 2 of at most 3, the time left to the server's midnight (a second may pass meanwhile).
    const std::string text = page->nextopendes->text();
    EXPECT_TRUE(text == "Day 2 of 2 in " + HelperTimeTexts::hlpGetCountDownTimeStringHMS(left, true) ||
                text == "Day 2 of 2 in " + HelperTimeTexts::hlpGetCountDownTimeStringHMS(left + 1, true))
        << text;
    // The reward event reaches the row of day 1, whose text shows that day's count of 1000.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_GOLD_REWRAD_RESPONSE), act.GetGoldRewards(), false);
    EXPECT_EQ(days[0]->hasrewardanimat->text(), "1000");
    // The test calls the row's callback itself, and the reward window must be open one frame
    // later.
    days[0]->openovershowcallback();
    frame();
    EXPECT_NE(UIManager::UIMGetOpened("GetItemWindow"), nullptr);
    Localization::Set("", Localization::Dictionary{});
}

}  // namespace
}  // namespace game

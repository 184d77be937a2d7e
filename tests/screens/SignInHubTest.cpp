/*
 * Drives the sign-in hub, its calendar pane and the mid advert through the real window manager
 * against sample activity rows. The tests set state on the activity service or hand a month
 * straight to the calendar, call the handlers that buttons would call, run frames, and then read
 * active flags, texts and the number of messages sent. No server replies here, so a test plays the
 * answer itself by releasing the request holds and broadcasting the update event. Several tests
 * change static state, such as the advert flag, the assets path and the manager registry, and put
 * it back at their end.
 */
#include <fstream>
#include <sstream>

#include "SocialScreenFixture.h"
#include "data/HelperTimeTexts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "net/GameNet.h"
#include "protocol/account_items/user.h"
#include "screens/activity/SignBagWindow.h"
#include "screens/activity/SignInBigWindow.h"
#include "screens/activity/SignInMixTapItem.h"
#include "screens/activity/SignInMixWindow.h"
#include "screens/activity/SignInMonthItem.h"
#include "screens/activity/SignInRewardItem.h"
#include "screens/activity/SignInUi.h"
#include "screens/activity/SignMidAdWindow.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/ActiveCaster.h"
#include "support/TempDir.h"
#include "ui/GetItemsWindow.h"
#include "ui/InformWindow.h"
#include "ui/ItemPanel.h"
#include "ui/WindowCache.h"

namespace game {
namespace {

using C = protocol::Commands;

// The hub over the sample activity rows, with the running activities a test names.
class SignInHubTest : public SocialScreenTest {
protected:
    // The base set-up runs first, so the activities and streak days written here are the ones the
    // hub reads when a test opens it.
    void SetUp() override {
        SocialScreenTest::SetUp();
        act().curBigADActives = {"newbag",    "goldfactory", "continuelogin",
                                 "monthsign", "lvupreward",  "adsignin"};
        // Three streak days with none taken, so the streak tab is present until a test moves
        // DaySignInCurDay to 3.
        act().DaySignInDays = {0, 0, 0};
    }
    ActiveCaster& act() { return s().activeHandle; }
    // An empty id passes no activeid entry at all, which is how a test asks for the default tab.
    // One frame runs before the return, while the local params are still alive, so callers find
    // the tabs and the first pane already built. The result may be null and callers assert on it.
    SignInMixWindow* openHub(const std::string& activeid = "") {
        WindowParams params;
        if (!activeid.empty()) params["activeid"] = activeid;
        auto* hub = open<SignInMixWindow>(SignInMixWindow::kWindowName, &params);
        frame();
        return hub;
    }
    // Reduces the tabs to their ids so that a whole tab list, order included, can be compared in
    // one expectation.
    static std::vector<std::string> ids(const std::vector<TapItemInfo>& tabs) {
        std::vector<std::string> out;
        for (const auto& tab : tabs) out.push_back(tab.tapid);
        return out;
    }
    // Finds a row by its tab id, not by its activity name: the monthsign activity is found as
    // "signin". Rows of another type are skipped, and an id without a tab gives null.
    static SignInMixTapItem* tab(SignInMixWindow& hub, const std::string& id) {
        for (const auto& item : hub.tappanel->itemList)
            if (auto* row = dynamic_cast<SignInMixTapItem*>(item.get()); row && row->curid == id) return row;
        return nullptr;
    }
    // The pane shown under the hub's pane parent, if any.
    static engine::GameObject* shownPane(SignInMixWindow& hub) {
        // Inactive children are passed over, so a pane that was switched off does not count as
        // shown.
        engine::Transform* parent = hub.TapCacheWindowParent.get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) return parent->GetChild(i)->gameObject();
        return nullptr;
    }
};

// Tab ids differ from activity names: goldfactory gives gold, continuelogin gives signinday,
// monthsign gives signin and lvupreward gives lvup. The expected order is that of curBigADActives.
TEST_F(SignInHubTest, TabsFollowActivityOrderAndLeaveOutEndedActivitiesAndAFinishedStreak) {
    SignInMixWindow* hub = openHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(ids(hub->buildTabs()),
              (std::vector<std::string>{"newbag", "gold", "signinday", "signin", "lvup", "adsignin"}));
    // An advert whose end has passed has no tab, unless it is a client-only one; the streak tab goes once
    // every day of it is taken.
    const std::int64_t past = Player::current()->plyGetCurSeverTime() - 1000;
    // Of the two ended adverts newbag loses its tab and adsignin keeps it. An end time of 0 means
    // no end: goldfactory stays although 0 lies below the current clock.
    act().curADEndTimeMap = {{"newbag", past}, {"adsignin", past}, {"goldfactory", 0}};
    // All three days are now behind the player, which removes signinday from the list.
    act().DaySignInCurDay = 3;
    EXPECT_EQ(ids(hub->buildTabs()), (std::vector<std::string>{"gold", "signin", "lvup", "adsignin"}));
    // A pane kind without a template leaves its tab out.
    hub->gameobjmap.erase("gold");
    EXPECT_EQ(ids(hub->buildTabs()), (std::vector<std::string>{"signin", "lvup", "adsignin"}));
}

TEST_F(SignInHubTest, OpeningSelectsTheFirstTabOrTheOneAskedFor) {
    SignInMixWindow* hub = openHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(shownPane(*hub), nullptr);
    EXPECT_NE(shownPane(*hub)->GetComponent<SignBagWindow>(), nullptr);
    EXPECT_EQ(hub->curActivetip, "newbag");

    // The hub is opened a second time with no close in between, and the requested id must replace
    // the newbag selection.
    hub = openHub("signin");
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(shownPane(*hub), nullptr);
    EXPECT_NE(shownPane(*hub)->GetComponent<SignInBigWindow>(), nullptr);
    // The hub remembers the tab id here, not the activity name monthsign.
    EXPECT_EQ(hub->curActivetip, "signin");
}

// The finished streak has no tab, so asking for signinday matches nothing. The other tabs are
// still listed, and the hub does not fall back to the first one.
TEST_F(SignInHubTest, AnActiveidTheActivitiesDoNotOfferSelectsNothing) {
    act().DaySignInCurDay = 3;
    SignInMixWindow* hub = openHub("signinday");
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->tappanel->itemList.empty());
    EXPECT_EQ(shownPane(*hub), nullptr);
}

TEST_F(SignInHubTest, TheCalendarSignsTodayWithOneRequestUntilTheAnswerAndPanesComeBackFromThePool) {
    SignInMixWindow* hub = openHub("signin");
    ASSERT_NE(hub, nullptr);
    // Showing the calendar is enough to send today's sign-in; no button is pressed.
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), 1u);
    engine::GameObject* calendar = shownPane(*hub);
    ASSERT_NE(calendar, nullptr);
    // Pressing the selected tab again refreshes its pane; today's sign-in is still awaiting its answer.
    tab(*hub, "signin")->SelectTap();
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), 1u);
    EXPECT_EQ(shownPane(*hub), calendar);

    // The answer came (still unsigned here): the next refresh signs again.
    GameNet::ReleaseAllRequestHolds();  // as the answer's arrival does
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_UPDATE), false);
    tab(*hub, "signin")->SelectTap();
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), 2u);

    // Another tab takes its own pane; the calendar's goes back to the pool and comes out again.
    tab(*hub, "gold")->SelectTap();
    EXPECT_NE(shownPane(*hub), calendar);
    EXPECT_FALSE(calendar->activeSelf());
    tab(*hub, "signin")->SelectTap();
    // The pointers are compared, so a newly made calendar pane would fail here even if it looked
    // the same.
    EXPECT_EQ(shownPane(*hub), calendar);
    // The second sign-in has had no answer yet, so bringing the pane back sends no third one.
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), 2u);
}

TEST_F(SignInHubTest, APanesNoticeSetsOnlyItsOwnTabsMark) {
    SignInMixWindow* hub = openHub();
    ASSERT_NE(hub, nullptr);
    SignInMixTapItem* gold = tab(*hub, "gold");
    SignInMixTapItem* calendar = tab(*hub, "signin");
    ASSERT_TRUE(gold && calendar);
    EXPECT_TRUE(gold->noticeobj->activeSelf());
    EXPECT_TRUE(calendar->noticeobj->activeSelf());
    // The gold reward now counts as taken. The mark does not follow the field by itself; selecting
    // the tab refreshes the pane, which then reports its notice to the hub.
    act().curgetgoldhasdone = 1;
    gold->SelectTap();
    EXPECT_FALSE(gold->noticeobj->activeSelf());
    // The calendar's mark was on before and has to stay on: a notice passed to the wrong row would
    // show here.
    EXPECT_TRUE(calendar->noticeobj->activeSelf());
}

// The hub is looked up by name at each step, so the test sees whether it is still open and not
// just whether an old pointer exists.
TEST_F(SignInHubTest, TheReturnButtonClosesTheHubOnlyWhenNothingLiesAboveIt) {
    ASSERT_NE(openHub(), nullptr);
    team_match::inform("sure?", "ui_makesure", nullptr, true);
    frame();
    // With the inform window on top, the return button must leave the hub open. The same call
    // closes it once that window is gone.
    UIManager::UIMGetOpened(SignInMixWindow::kWindowName)->GetComponent<SignInMixWindow>()->ReturnBtn();
    frame();
    ASSERT_NE(UIManager::UIMGetOpened(SignInMixWindow::kWindowName), nullptr);
    UIManager::UIMCloseWindow("InformWindow", false, false);
    frame();
    UIManager::UIMGetOpened(SignInMixWindow::kWindowName)->GetComponent<SignInMixWindow>()->ReturnBtn();
    // Closing is given up to 60 frames to finish before the lookup; a single frame is not relied
    // on.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(UIManager::UIMGetOpened(SignInMixWindow::kWindowName), nullptr);
}

TEST_F(SignInHubTest, TheMidAdvertLeadsToAKnownActivitysTabAndCountsAsShownOnceClosed) {
    // The flag is static and outlives the test, so it is set before use and set to true again at
    // the end.
    Player::canShowMidAdActive = true;
    WindowParams params{{"activeid", std::string("nosuchactivity")}, {"totap", std::string("signin")}};
    auto* ad = open<SignMidAdWindow>(SignMidAdWindow::kWindowName, &params);
    ASSERT_NE(ad, nullptr);
    const std::string before = Player::current()->showsignintip;
    // The activity has no tab to lead to, so the press changes nothing: the advert stays open and
    // the shown tip keeps its old value, even though totap names a real tab.
    ad->PointMethod();
    frame();
    EXPECT_NE(UIManager::UIMGetOpened(SignMidAdWindow::kWindowName), nullptr);
    EXPECT_EQ(Player::current()->showsignintip, before);
    ad->activeId = "monthsign";
    ad->PointMethod();
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(UIManager::UIMGetOpened(SignMidAdWindow::kWindowName), nullptr);
    EXPECT_EQ(Player::current()->showsignintip, "signin");
    EXPECT_FALSE(Player::canShowMidAdActive);
    Player::canShowMidAdActive = true;
}

// ------------------------------------------------------------------ calendar

class SignInCalendarTest : public SignInHubTest {
protected:
    // Reaches the calendar through the hub, as a player does, so opening it also sends today's
    // sign-in. Gives null when the hub did not open, no pane is shown or the shown pane is not the
    // calendar.
    SignInBigWindow* calendar() {
        SignInMixWindow* hub = openHub("signin");
        engine::GameObject* pane = hub ? shownPane(*hub) : nullptr;
        return pane ? pane->GetComponent<SignInBigWindow>() : nullptr;
    }
    // Builds a month without going through the activity service. The count is read from
    // m.signedDays because the parameter has already been moved from; {1, 2, 4} gives a
    // signedCount of 3.
    static MonthSignState month(std::int32_t today, std::vector<std::int32_t> signedDays,
                                std::int32_t resigns, std::int64_t crystal) {
        MonthSignState m;
        m.today = today;
        m.signedDays = std::move(signedDays);
        m.signedCount = static_cast<std::int32_t>(m.signedDays.size());
        m.resignsLeft = resigns;
        m.crystal = crystal;
        return m;
    }
};

TEST_F(SignInCalendarTest, CellsShowSignedMissedTodayAndVipDays) {
    SignInBigWindow* page = calendar();
    ASSERT_NE(page, nullptr);
    // Today is day 5 with days 1, 2 and 4 signed, and the cell of day n has index n - 1. So
    // cells[2] is the missed day 3, cells[4] is today and cells[5] is a day still to come, which
    // shows neither mark.
    page->refreshFrom(month(5, {1, 2, 4}, 1, 100));
    const auto cells = page->cells();
    ASSERT_EQ(cells.size(), 31u);
    // A part that is not set counts as hidden, so the checks can name parts a cell may lack.
    const auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    EXPECT_TRUE(shown(cells[0]->HasSignPart) && shown(cells[0]->MaskImage));
    EXPECT_TRUE(shown(cells[2]->ResignInPart));  // day 3 was missed
    EXPECT_FALSE(shown(cells[2]->HasSignPart));
    EXPECT_TRUE(shown(cells[4]->RewardHasSignObj));  // today
    EXPECT_FALSE(shown(cells[4]->ResignInPart));
    EXPECT_FALSE(shown(cells[5]->ResignInPart) || shown(cells[5]->RewardHasSignObj));
    // The sample's VIP days: day 3 at level 1, day 10 at level 2; other days have no badge.
    EXPECT_TRUE(shown(cells[2]->VipSignPart));
    EXPECT_EQ(cells[9]->VipSignPartText->text(),
              fillPlaceholders(Localization::Get("ui_signin_vip_double"), {"2"}));
    EXPECT_FALSE(shown(cells[0]->VipSignPart));
    EXPECT_EQ(page->hassignindaylist, (std::vector<std::int32_t>{1, 2, 4}));
    // The cells come from one cell template, named and numbered by day, and are made once.
    EXPECT_EQ(cells[3]->gameObject()->name(), "Day4");
    EXPECT_EQ(cells[3]->DayNumber->text(), "4");
    page->refreshFrom(month(5, {1, 2, 4}, 1, 100));
    EXPECT_EQ(page->cells(), cells);

    // Today's reply arrives: its cell plays the sign animation, the others stay as they were.
    page->signedFrom(month(5, {1, 2, 4, 5}, 1, 100));
    EXPECT_TRUE(shown(cells[4]->SignaniPart));
    EXPECT_FALSE(shown(cells[4]->RewardHasSignObj));
    EXPECT_FALSE(shown(cells[0]->SignaniPart));
}

TEST_F(SignInCalendarTest, TheReSignButtonNeedsReSignsLeftAndTheCostInCrystals) {
    SignInBigWindow* page = calendar();
    ASSERT_NE(page, nullptr);
    const std::int64_t cost = SignInBigWindow::resignCost();
    // The table below is built around this price, so the sample data is pinned first: the cases
    // then hold 20, 19 and 1000 crystals.
    ASSERT_EQ(cost, 20);
    // Exactly the price is enough, one crystal less is not, and no amount of crystals helps when
    // no re-signs are left.
    const struct {
        std::int32_t resigns;
        std::int64_t crystal;
        bool enabled;
    } cases[] = {{1, cost, true}, {1, cost - 1, false}, {0, 1000, false}};
    for (const auto& c : cases) {
        page->refreshFrom(month(5, {}, c.resigns, c.crystal));
        EXPECT_EQ(page->ReSignInBtn->enabled(), c.enabled) << c.resigns << " " << c.crystal;
    }
}

TEST_F(SignInCalendarTest, AMissedDayWithoutReSignsLeftShowsTheLimitAndSendsNothing) {
    SignInBigWindow* page = calendar();
    ASSERT_NE(page, nullptr);
    // Counted after the calendar opened, because opening has already sent a message of this same
    // kind. Only the difference tells whether the re-sign sent one.
    const std::size_t sent = sentOf(C::MSG_DAY_SIGN);
    page->cells()[0]->ReSignInMethod();
    frame();
    EXPECT_NE(UIManager::UIMGetOpened("InformWindow"), nullptr);
    EXPECT_EQ(sentOf(C::MSG_DAY_SIGN), sent);
}

// The page's re-sign button takes the earliest missed day through that day's own re-sign; with no
// missed day it does nothing.
TEST_F(SignInCalendarTest, ThePagesReSignButtonReSignsTheEarliestMissedDay) {
    SignInBigWindow* page = calendar();
    ASSERT_NE(page, nullptr);
    // Today is day 1, so no day lies before it. An unsigned today is not a missed day, and the
    // button opens no window.
    page->refreshFrom(month(1, {}, 1, 100));
    page->ReSignFirstMissed();
    frame();
    EXPECT_EQ(UIManager::UIMGetOpened("InformWindow"), nullptr);
    // Day 3 is the only gap before today. The page is told that one re-sign is left, but the cell
    // asks the service, which has none.
    page->refreshFrom(month(5, {1, 2, 4}, 1, 100));
    page->ReSignFirstMissed();
    frame();
    // No re-signs are left in the activity service: day 3's own check shows the limit.
    auto* inform = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(inform, nullptr);
    EXPECT_EQ(inform->GetComponent<InformWindow>()->InformText->text(),
              Localization::Get("ui_resign_countlimit"));
}

// With the super VIP privilege the day's reward popup shows twice the count and lifetime.
TEST_F(SignInCalendarTest, TheSuperVipDoublesTheDaysRewardPopup) {
    SignInBigWindow* page = calendar();
    ASSERT_NE(page, nullptr);
    page->refreshFrom(month(5, {}, 1, 100));
    SignInMonthItem* day = page->cells()[0];
    // The expected numbers come from the first reward configured for day 1, so the test compares
    // against the data and not against fixed counts.
    const auto first = signin::rewardsOf(day->currewardno).front();
    // The scripts' own user module decides the privilege from the record the core hands over.
    TempDir scripts;
    const std::string assets = engine::Application::streamingAssetsPath();
    std::ifstream module(assets + "/lua/LuaUser.lua.bytes");
    std::stringstream text;
    text << module.rdbuf();
    // The temporary folder holds just the user module and a small main script that requires it, so
    // the rest of the scripts need not load.
    scripts.write("lua/LuaUser.lua.bytes", text.str());
    scripts.write("lua/TestMain.lua.bytes", "require 'LuaUser'\n");
    // The path has to change before the Lua manager starts, since the scripts are looked up under
    // it. The old path is kept in assets and set back at the end.
    engine::Application::setStreamingAssetsPath(scripts.str());
    auto* lua = world->createObject("Managers")->AddComponent<LuaManager>();
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    lua->InitStart({"lua"});
    lua->Require("TestMain");
    // Opens day 1's popup for a given privilege level and returns its first item. Each call closes
    // the popup again so that the next one starts from a fresh window. If no popup or no item
    // appears, it returns -1 for both values, which matches no real reward.
    const auto popupCount = [&](std::int32_t svip) {
        auto user = std::make_shared<protocol::User>(me());
        // The record is a copy, so changing the privilege leaves the fixture's own user as it was.
        user->set_svip(svip);
        s().scriptUpdateUser(user);
        day->showContentwindow();
        frame();
        auto* go = UIManager::UIMGetOpened(GetItemsWindow::kWindowName);
        auto* popup = go ? go->GetComponent<GetItemsWindow>() : nullptr;
        const auto shown = popup && !popup->itemDic.empty() ? popup->itemDic.front().second
                                                            : GetItemsWindow::CountLeftTime{-1, -1};
        if (popup) popup->CloseWindow();
        frame();
        return shown;
    };
    const auto plain = popupCount(0);
    EXPECT_EQ(plain.count, first.count);
    const auto doubled = popupCount(1);
    EXPECT_EQ(doubled.count, 2 * first.count);
    EXPECT_EQ(doubled.lefttime, 2 * first.lift);
    // The registry is static, so the manager is taken out before later tests run.
    ManagerRegistry::Remove(LuaManager::kName);
    engine::Application::setStreamingAssetsPath(assets);
}

// The first argument is a number of days, and reaching it exactly is enough: with 7 days signed
// the 7-day reward can be claimed and the 15-day one cannot. claimedExtras lists the same day
// numbers, not positions.
TEST(SignInExtras, ARewardForDaysSignedIsClaimableFromThatCountOnUntilClaimed) {
    MonthSignState month;
    month.signedCount = 7;
    EXPECT_TRUE(SignInRewardItem::claimable(7, month));
    EXPECT_FALSE(SignInRewardItem::claimable(15, month));
    month.claimedExtras = {7};
    EXPECT_FALSE(SignInRewardItem::claimable(7, month));
}

}  // namespace
}  // namespace game

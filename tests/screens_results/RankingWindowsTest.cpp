/*
 * Puts ranking pages and rows into the windows and cells of a test world, then reads back labels,
 * marks and timers. A cached page is found by a key joined from its type and two numbers, such as
 * "termscore_1_2", so the cache call and the window's parameters have to agree. The cell tests
 * work without a window: they hand a PanelData to an ItemPanel together with a prefab and read the
 * cells it made. Frames have to run between a change and reading the cells. The player behind me()
 * decides which row, band or record counts as the own one.
 */
#include "RankFixture.h"
#include "core/TimerManager.h"
#include "data/HelperTimeTexts.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "protocol/account_items/user.h"
#include "screens/legion/LegionRankItem.h"
#include "screens/results/LastRankTermWindow.h"
#include "screens/results/RankModItem.h"
#include "screens/results/RankModTapItem.h"
#include "screens/results/RankMyTopInfo.h"
#include "screens/results/RankMyTopItem.h"
#include "screens/results/RankRewardWindow.h"
#include "screens/results/RankedWindow.h"
#include "services/room_team/SceneMapInfo.h"
#include "services/social/LegionCaster.h"

namespace game {
namespace {

using RankingWindowsTest = RankPanelTest;
constexpr const char* FightModMaxTapPrefab = "Prefab/UI/Panel/RankModTapItem";

// All three sort keys are needed to tell these rows apart: 70 beats 40.9, time 2 beats time 5, and
// between the two rows with time 2 the tmp of 1 comes before 9. That gives p4, p3, p2, p1.
TEST_F(RankingWindowsTest, ThePreviousTermListsItsCachedPageByValueThenTimeThenTmpAndEndsBlank) {
    cache("termscore", 1, 2, {row(1, "40.9"), row(2, "70", 5), row(3, "70", 2, 9), row(4, "70", 2, 1)}, 3);
    // Only the type and the place 2 are passed in; the middle 1 of the key "termscore_1_2" is
    // added by the window itself and must match the 1 in the cache call.
    const WindowParams params{{"type", std::string("termscore")}, {"place", 2}};
    auto* window = openWindow<LastRankTermWindow>(LastRankTermWindow::kName, &params);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rankKey(), "termscore_1_2");
    EXPECT_EQ(window->rankId, 3);
    for (int i = 0; i < 3; ++i) frame();
    std::vector<std::string> shown;
    // The closing blank row is recognised by its itemType, so its name label is not read.
    for (auto* item : cells<RankItem>(*window->rankPanelMy))
        shown.push_back(item->itemType == "NULL" ? "NULL" : item->name->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"p4", "p3", "p2", "p1", "NULL"}));
    // A previous term that is not cached gives an empty list.
    UIManager::UIMCloseWindow(LastRankTermWindow::kName, false, false);
    frame();
    const WindowParams other{{"type", std::string("termactive")}, {"place", 0}};
    window = openWindow<LastRankTermWindow>(LastRankTermWindow::kName, &other);
    ASSERT_NE(window, nullptr);
    frame();
    EXPECT_TRUE(cells<RankItem>(*window->rankPanelMy).empty());
}

TEST_F(RankingWindowsTest, TheWeeklyCountdownRunsToTheServerMidnight) {
    // A whole number of days in milliseconds, so the base lies exactly on a UTC midnight and the
    // offsets below are distances from it.
    constexpr std::int64_t midnight = 20000LL * 86400 * 1000;
    // Exactly at midnight a full new day is left, 86400 and not 0.
    EXPECT_EQ(RankedWindow::secondsToReset(midnight), 86400);
    EXPECT_EQ(RankedWindow::secondsToReset(midnight + 1000), 86399);
    // One millisecond before midnight, 86399 whole seconds of the day have passed, which leaves 1.
    EXPECT_EQ(RankedWindow::secondsToReset(midnight - 1), 1);
    // The format changes at one minute: 59 still uses the MS text and 60 already the HM text. A
    // negative rest is shown as 0.
    EXPECT_EQ(RankedWindow::countdownText(59), HelperTimeTexts::hlpGetCountDownTimeStringMS(59, false));
    EXPECT_EQ(RankedWindow::countdownText(60), HelperTimeTexts::hlpGetCountDownTimeStringHM(60, false));
    EXPECT_EQ(RankedWindow::countdownText(-3), HelperTimeTexts::hlpGetCountDownTimeStringMS(0, false));
}

TEST_F(RankingWindowsTest, TheWeeklyRankingAsksForItsListShowsItAndTheOwnLine) {
    // This record is the fallback for the own line while the player is missing from the list; it
    // differs from every kill count used below, so the source of the shown figure is clear.
    me().set_record(17);
    // Requests are counted relative to this point, so those already sent do not disturb the check
    // that opening the window sends exactly one.
    const auto before = scoreRequests().size();
    auto* window = openWindow<RankedWindow>(RankedWindow::kName);
    ASSERT_NE(window, nullptr);
    const auto sent = scoreRequests();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back()->params()->type(), std::optional<std::string>("weekkillrecord"));
    EXPECT_NE(window->_CurTimerId, 0u);
    // The bands of the rank table: "from-to:" and the first reward line's count.
    EXPECT_EQ(window->rankedRewardObjs.at(0).rewardDesc->text(), "1-1:");
    EXPECT_EQ(window->rankedRewardObjs.at(1).rewardDesc->text(), "2-10:");
    EXPECT_FALSE(window->rankedRewardObjs.at(0).rewardCount->text().empty());

    auto other = row(5, "30");
    // The name carries markup on purpose: the label must show the tags as plain characters, with
    // rich text switched off.
    other->set_name("<b>Osk</b>");
    cache("weekkillrecord", 0, 0, {other, row(6, "12")});
    // The page has to be in the cache before this event goes out, because the event carries only
    // the key and not the rows. The key must match the three cache arguments.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_RANK_WORLD_UPDATE), std::string("weekkillrecord_0_0"),
                         1, false);
    for (int i = 0; i < 3; ++i) frame();
    auto list = cells<RankedItem>(*window->rankPanelObj);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->rankedLabel->text(), "1");
    EXPECT_EQ(list[0]->userNameLabel->text(), "<b>Osk</b>");
    EXPECT_FALSE(list[0]->userNameLabel->supportRichText());
    EXPECT_EQ(list[1]->killCountLabel->text(), "12");
    // Not in the list: "10000+" and the own record.
    EXPECT_EQ(window->selfRankedCountObj->text(), "10000+");
    // The 17 is the player's own record, since neither row 5 nor row 6 is the player.
    EXPECT_EQ(window->selfKillCountObj->text(), "17");
    // In it: the place and the row's kills.
    cache("weekkillrecord", 0, 0, {row(6, "12"), row(me().id(), "9")});
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_RANK_WORLD_UPDATE), std::string("weekkillrecord_0_0"),
                         1, false);
    frame();
    // With 12 kills ahead of 9 the player is second, and the kills now come from the row instead
    // of the record of 17.
    EXPECT_EQ(window->selfRankedCountObj->text(), "2");
    EXPECT_EQ(window->selfKillCountObj->text(), "9");
    // A row without id or name asks for nothing.
    const auto watches = sentOf(C::MSG_WATCH_USER);
    // The cells are fetched again because the second page has replaced the rows; the first cell
    // now belongs to row 6.
    list = cells<RankedItem>(*window->rankPanelObj);
    list[0]->OnClickItem();
    EXPECT_EQ(sentOf(C::MSG_WATCH_USER), watches + 1);
    // Only the name is emptied while the id stays, so the name alone is enough to stop the request
    // and the count remains at one more than before.
    list[0]->_userName.clear();
    list[0]->OnClickItem();
    EXPECT_EQ(sentOf(C::MSG_WATCH_USER), watches + 1);
    // Closing stops the countdown.
    const auto timer = window->_CurTimerId;
    UIManager::UIMCloseWindow(RankedWindow::kName, false, false);
    frame();
    // The id was copied before closing, so the lookup does not need the window any more. A timer
    // still found here would go on running for a closed window.
    EXPECT_EQ(TimerManager::_ttmGetTimer(timer), nullptr);
}

TEST_F(RankingWindowsTest, TheLegionWeekShowsItsLegionsInTheLegionPane) {
    cache("termscore", 0, 0, {});
    RankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    auto named = row(31, "1200.5", 0, 0, "0");
    named->set_name("<i>Iron</i>");
    // The legion page is cached before the switch so that the pane has rows to show as soon as its
    // type is chosen.
    cache("legionweek", 0, 0, {named, row(32, "800.2", 0, 0, "4")});
    panel->ToggleType("legionweek", true);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(panel->legionPaneObj->activeSelf());
    EXPECT_FALSE(panel->rankListObj->activeSelf());
    const auto legions = cells<LegionRankItem>(*panel->legionRankPanel);
    // Two legions plus the blank closing row make three cells, so code that walks this list has to
    // expect a cell with null legData.
    ASSERT_EQ(legions.size(), 3u);
    EXPECT_EQ(legions[2]->legData, nullptr);  // the blank row that ends the list
    ASSERT_NE(legions[0]->legData, nullptr);
    EXPECT_EQ(legions[0]->legData->photo(), std::optional<std::string>("1"));
    EXPECT_EQ(legions[0]->legData->lv(), 5);
    // The score is shown without its fraction: 1200.5 becomes "1200".
    EXPECT_EQ(legions[0]->scoreTx->text(), "1200");
    EXPECT_EQ(legions[1]->legionRankTx->text(), "2");
    // Here the tag must not reach the label's text at all, unlike the weekly list, which keeps it
    // and turns rich text off.
    EXPECT_EQ(legions[0]->legionNameTx->text().find("<i>"), std::string::npos);
    // Back on a player ranking the rows list returns.
    panel->ToggleType("termscore", true);
    frame();
    EXPECT_FALSE(panel->legionPaneObj->activeSelf());
    EXPECT_TRUE(panel->rankListObj->activeSelf());
}

TEST_F(RankingWindowsTest, ScoreBandCellsMarkTheOwnBandAndGreyTheOnesAbove) {
    // A termlv of 2 stands for band 10002, that is 10000 plus the level, which makes the first of
    // the two cells the own band.
    me().set_termlv(2);
    const auto bands = DataAccessor::instance().scoGetData()->ScoreALLStage();
    ASSERT_GE(bands.size(), 3u);
    auto* list = world->createObject("Bands")->AddComponent<ItemPanel>();
    auto rows = std::make_shared<PanelData>();
    for (std::size_t i = 1; i < 3; ++i) rows->emplace_back(bands[i]);  // 10002, the player's band, and 10003
    list->itpRefreshItem(rows, RankModItem::kCell, nullptr);
    frame();
    const auto shown = cells<RankModItem>(*list);
    ASSERT_EQ(shown.size(), 2u);
    const glm::vec4 white{1, 1, 1, 1};
    EXPECT_EQ(shown[0]->rankname->text(), Localization::Get(bands[1]->scoreName));
    EXPECT_EQ(shown[0]->rankname->color(), white);
    EXPECT_TRUE(shown[0]->particle->activeSelf());
    EXPECT_EQ(shown[0]->showlighticons.at(0)->color(), white);
    EXPECT_EQ(shown[0]->rankcount->text(), std::to_string(bands[1]->scoreMin));
    // Band 10003 lies above the player's, so its name and icon lose the plain white and its
    // particle stays off.
    EXPECT_NE(shown[1]->rankname->color(), white);
    EXPECT_FALSE(shown[1]->particle->activeSelf());
    EXPECT_NE(shown[1]->showlighticons.at(0)->color(), white);
    // The std::any does hold a value, but that value is a null pointer. The cell has to drop its
    // old data instead of reading through it.
    shown[1]->itemRefresh(std::any(std::shared_ptr<ScoreInfo>()));
    EXPECT_EQ(shown[1]->curdata, nullptr);
}

// A tier cell lists the stages of its band's tier, lowest first, with the mark on the player's own band,
// names the tier after its highest stage and counts down to its moment; released, it shows nothing.
// The tier is named without the stage's last letter, a whole character in any script.
TEST(RankMyTopItemName, DropsOneWholeCharacter) {
    // The cases end in characters of one, two, three and four UTF-8 bytes; cutting a single byte
    // would leave a broken character. The space in "Silver " stays, and an empty name remains
    // empty.
    const std::pair<std::string, std::string> cases[] = {{"Silver 1", "Silver "},
                                                         {"Argent\xC3\xA9", "Argent"},
                                                         {"\xE9\x87\x91\xE7\x89\x8C", "\xE9\x87\x91"},
                                                         {"\xF0\x9F\x8F\x86", ""},
                                                         {"", ""}};
    for (const auto& [name, tier] : cases) EXPECT_EQ(RankMyTopItem::withoutLastLetter(name), tier) << name;
}

TEST_F(RankingWindowsTest, ATierCellShowsItsStagesTheOwnMarkAndACountdown) {
    me().set_termlv(2);
    auto* list = world->createObject("Tiers")->AddComponent<ItemPanel>();
    // The server time comes in milliseconds, while the cell's moment is given in seconds.
    const std::int64_t now = Player::current()->plyGetCurSeverTime() / 1000;
    int pressed = 0;
    auto rows = std::make_shared<PanelData>();
    rows->emplace_back(
        RankMyTopInfo("10003", static_cast<std::int32_t>(now + 3 * 3600 + 120), [&] { ++pressed; }));
    // "0" is a number outside the score table and "x" is no number; both must give an empty cell
    // without failing.
    rows->emplace_back(RankMyTopInfo("0", 0, nullptr));
    rows->emplace_back(RankMyTopInfo("x", 0, nullptr));
    list->itpRefreshItem(rows, RankMyTopItem::kCell, nullptr);
    frame();
    const auto shown = cells<RankMyTopItem>(*list);
    ASSERT_EQ(shown.size(), 3u);
    RankMyTopItem& tier = *shown[0];
    // The cell was given 10003 but takes its name from 10004, the highest stage of that tier.
    const auto name = Localization::Get("score_name_10004");
    // Cutting one byte matches the cell's whole-character rule only as long as the sample name
    // ends in a one-byte character.
    EXPECT_EQ(tier.rankname->text(), name.substr(0, name.size() - 1));
    ASSERT_EQ(tier.rewardObjs.size(), 4u);
    const char* counts[] = {"10", "20", "30", "40"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(tier.rewardObjs[i]->activeSelf()) << i;
        EXPECT_EQ(tier.rewardCounts[i]->text(), counts[i]) << i;
        // The slots start at band 10001, so index 1 is the player's 10002 even though the cell was
        // built for 10003.
        EXPECT_EQ(tier.rewardmyscoresigns[i]->activeSelf(), i == 1) << i;  // band 10002
    }
    EXPECT_EQ(tier.ranktime->text(), HelperTimeTexts::hlpGetCountDownTimeStringHM(3 * 3600 + 120, false));
    tier.RankAllBtn();
    EXPECT_EQ(pressed, 1);
    // A band below the table or no band number at all: no name and no slots.
    for (std::size_t c = 1; c < 3; ++c) {
        EXPECT_EQ(shown[c]->rankname->text(), "") << c;
        for (const auto& slot : shown[c]->rewardObjs) EXPECT_FALSE(slot->activeSelf()) << c;
    }
    shown[1]->RankAllBtn();  // no callback: nothing

    // An empty list releases the cells. The reference taken earlier is still read afterwards, so
    // this check relies on released cells staying alive.
    list->itpRefreshItem(std::make_shared<PanelData>(), RankMyTopItem::kCell, nullptr);
    frame();
    EXPECT_FALSE(tier.rankicon->enabled());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(tier.rewardObjs[i]->activeSelf()) << i;
        EXPECT_FALSE(tier.rewardmyscoresigns[i]->activeSelf()) << i;
    }
}

// A room tab names a known room from the room table and the random battle by its own text; an unknown
// room keeps the label. Released, the tab is off and has no room.
TEST_F(RankingWindowsTest, ARoomTabKeepsItsLabelForAnUnknownRoomAndForgetsItsRoomWhenReleased) {
    // Only these two texts exist, so "nowhere" has neither a room entry nor a translation to fall
    // back on.
    Localization::Set(
        "en", Localization::Dictionary{{"room_name_teamfight", "Team fight"}, {"scene_random", "Random"}});
    auto* list = world->createObject("Tabs")->AddComponent<ItemPanel>();
    auto rows = std::make_shared<PanelData>();
    for (const char* room : {"teamfight", "random", "nowhere"})
        rows->emplace_back(SceneMapInfo(room, "", 0, 0, 0, ""));
    list->itpRefreshItem(rows, FightModMaxTapPrefab, nullptr);
    frame();
    const auto tabs = cells<RankModTapItem>(*list);
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0]->tapname->text(), "Team fight");
    EXPECT_EQ(tabs[1]->tapname->text(), "Random");
    // The toggle has to be on here, otherwise finding it off after the release would prove
    // nothing.
    EXPECT_TRUE(tabs[1]->toggle->isOn());
    // A text set by hand shows whether the refresh for an unknown room leaves the label alone.
    tabs[2]->tapname->setText("kept");
    tabs[2]->itemRefresh(SceneMapInfo("nowhere", "", 0, 0, 0, ""));
    EXPECT_EQ(tabs[2]->tapname->text(), "kept");
    RankModTapItem* random = tabs[1];
    list->itpRefreshItem(std::make_shared<PanelData>(), FightModMaxTapPrefab, nullptr);
    frame();
    EXPECT_FALSE(random->toggle->isOn());
    EXPECT_TRUE(random->curroomid.empty());
    // The texts are shared static state, so they are emptied again for the tests that follow.
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(RankingWindowsTest, ARangeRewardShowsItsRangeAndACupHasNoCount) {
    EXPECT_EQ(RankRewardItem::rangeText(5, 10), "5-10");
    // An end that is not above the start gives the end alone: 5 and 3 become "3", 4 and 4 become
    // "4".
    EXPECT_EQ(RankRewardItem::rangeText(5, 3), "3");
    EXPECT_EQ(RankRewardItem::rangeText(4, 4), "4");
    auto* list = world->createObject("Rewards")->AddComponent<ItemPanel>();
    auto rows = std::make_shared<PanelData>();
    rows->emplace_back(RankRewardItemData{1, 3, "crystal", 1500});
    // The cup does carry a count of 2, so its empty count label below follows from the kind of
    // reward and not from a missing number.
    rows->emplace_back(RankRewardItemData{1, 1, "goldcup", 2});
    list->itpRefreshItem(rows, "Prefab/UI/Panel/RankRewardItem", nullptr);
    frame();
    const auto shown = cells<RankRewardItem>(*list);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->startendTx->text(), "1-3");
    EXPECT_FALSE(shown[0]->countTx->text().empty());
    EXPECT_EQ(shown[1]->startendTx->text(), "1");
    EXPECT_EQ(shown[1]->countTx->text(), "");
}

}  // namespace
}  // namespace game

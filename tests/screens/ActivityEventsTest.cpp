/*
 * Drives the activity windows, cards and panes headlessly: a test feeds activity records into the
 * service, opens a window or instantiates a panel, lets frames pass, and then reads public fields,
 * labels and the count of messages sent. Server answers are played by calling the service's update
 * and broadcasting the matching event, in that order where a test does both. Several tests touch
 * state that outlives a window, such as messenger listeners, the advert flag on Player and the
 * localization table, and put it back at their end. Time moves when frames are run, so countdowns
 * and delays are checked by stepping frames and not by sleeping. The last fixture adds the room
 * service, for a match whose opening depends on the server's clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipWorld.h"
#include "GarageFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperRewards.h"
#include "net/Player.h"
#include "protocol/codec/commands.h"
#include "protocol/room/room_type_list.h"
#include "protocol/social_activity/social_records.h"
#include "screens/activity/ActiveItem.h"
#include "screens/activity/ActiveMatch.h"
#include "screens/activity/AdActiveWindowBase.h"
#include "screens/activity/AdComponentDraw.h"
#include "screens/activity/ChristmasWindow.h"
#include "screens/activity/DDRewardItem.h"
#include "screens/activity/DDRewardPart.h"
#include "screens/activity/DelayActiveFalse.h"
#include "screens/activity/LetterItem.h"
#include "screens/activity/ShowADActiveIconItem.h"
#include "screens/activity/ShowADActiveIconItemNew.h"
#include "screens/activity/ShowADActiveWindow.h"
#include "screens/activity/ShowAllADActiveWindow.h"
#include "screens/activity/TapPane.h"
#include "screens/activity/TenRewardItem.h"
#include "screens/activity/TurntableWindow.h"
#include "screens/activity/VictoryChest.h"
#include "services/room_team/RoomTeam.h"
#include "ui/ContentTitleWindow.h"
#include "ui/GetItem.h"
#include "ui/ItemPanel.h"
#include "ui/RotationTween.h"

namespace game {
namespace {

using C = protocol::Commands;

// Builds one activity record as the server would send it. An empty extra is left unset instead of
// being stored as an empty string, and hasdone starts at 0. In the wheel tests rewardnum is the
// number of spins taken and extra holds the seconds online.
std::shared_ptr<protocol::Active> record(const std::string& no, std::int32_t rewardnum, std::string option,
                                         std::string extra = "") {
    auto active = std::make_shared<protocol::Active>();
    active->set_activeno(no);
    active->set_rewardnum(rewardnum);
    active->set_optioninfo(std::move(option));
    active->set_hasdone(0);
    if (!extra.empty()) active->set_extra(std::move(extra));
    return active;
}

// A null reference counts as inactive, so an expected false also passes for a part that was never
// wired. It reads the object's own flag, not that of its parents.
bool active(const engine::Ref<engine::GameObject>& go) {
    return go.get() && go.get()->activeSelf();
}

// A missing label reads as the empty string. Checks for a concrete text therefore fail when the
// reference is null, while a check for "" can't tell an empty label from a missing one.
std::string textOf(const engine::Ref<engine::ui::Text>& t) {
    return t.get() ? t.get()->text() : std::string();
}

// Base fixture for the activity tests: it points streaming assets at the sample data and adds
// shortcuts for opening windows, instantiating panes and passing time.
class ActivityEventsTest : public GarageTest {
protected:
    // The assets path is a setting of the whole application, so the old value is kept here and put
    // back in TearDown; otherwise later tests in the same process would read the sample folder.
    // The base fixture is set up first and torn down last.
    void SetUp() override {
        GarageTest::SetUp();
        savedAssets_ = engine::Application::streamingAssetsPath();
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    }
    void TearDown() override {
        engine::Application::setStreamingAssetsPath(savedAssets_);
        GarageTest::TearDown();
    }
    ActiveCaster& act() { return s().activeHandle; }
    // Shows a window through the manager and runs one frame before looking it up. Returns null
    // both when the window did not open and when it has no component of type W, so callers assert
    // the result before using it.
    template <class W>
    W* open(const std::string& name, const WindowParams* params = nullptr) {
        UIManager::ShowRequest request;
        UIManager::UIMShowWindow(name, params, request);
        frame();
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // Instantiates a panel template directly, without a window around it. The caller then has to
    // call the pane's TapRefresh itself, as no window does it here. Returns null if the template
    // or the component is missing.
    template <class P>
    P* pane(const char* key) {
        auto* go = UIManager::instantiateTemplate(std::string("Prefab/UI/Panel/") + key, nullptr);
        return go ? go->GetComponent<P>() : nullptr;
    }
    // The wheel with `taken` spins of the day and `online` seconds at the record.
    std::string savedAssets_;
    // Game time passes in frames of a tenth of a second.
    void wait(double seconds) {
        // Rounding can add a frame: ten additions of 0.1 give slightly less than 1, so wait(1)
        // runs 11 frames and wait(0.8) runs 9, while wait(0.5) runs 5. Choose waits with at least
        // a tenth of a second to spare on either side of a limit.
        for (double t = 0; t < seconds; t += 0.1) frame(0.1);
    }
    // The record must reach the service before the window opens, because the window takes its
    // count and countdown from it. To change the record of a wheel already open, call ActiveUpdate
    // directly instead.
    TurntableWindow* wheel(std::int32_t taken, const std::string& online) {
        act().ActiveUpdate({record("dayonline", taken, "r_turntable", online)}, std::nullopt);
        return open<TurntableWindow>(TurntableWindow::kName);
    }
};

// The label reads turns left over turns of the day. With two thresholds and one spin taken that is
// 1/2; with both taken it is 0/2, and the countdown part gives way to the one for a used-up day.
TEST_F(ActivityEventsTest, TheWheelCountsDownToItsNextTurnAndShowsTheTurnsLeft) {
    TurntableWindow* w = wheel(1, "650");
    ASSERT_TRUE(w);
    // Seconds online needed for the first and the second turn. One spin is taken, so the second
    // threshold is the one that counts below.
    EXPECT_EQ(w->onlinerewardtimes, (std::vector<std::int32_t>{600, 1800}));
    EXPECT_EQ(textOf(w->Des), "1/2");
    EXPECT_TRUE(active(w->limittimepart));
    EXPECT_FALSE(active(w->CanPlayBtn));
    // 1800 - 650 = 1150 seconds to go. The tolerance of 1 covers the frame run while opening.
    EXPECT_NEAR(static_cast<double>(w->secondsLeft()), 1150, 1);
    frame(10);
    EXPECT_NEAR(static_cast<double>(w->secondsLeft()), 1140, 1);

    // The window is closed and a frame passes, so that the next wheel() opens it afresh with the
    // changed record.
    UIManager::UIMCloseWindow(TurntableWindow::kName, false, false);
    frame();
    w = wheel(2, "650");
    ASSERT_TRUE(w);
    EXPECT_EQ(textOf(w->Des), "0/2");
    EXPECT_TRUE(active(w->maxcountpart));
    EXPECT_FALSE(active(w->limittimepart));
}

TEST_F(ActivityEventsTest, TheWheelStopsOnTheSlotThatBringsTheWonEntryUnderThePointer) {
    // Entries count from 0 and slots from 1, in opposite directions: the rows fit (n - i) % n + 1.
    // Entry 0 gives 8 % 8 + 1 = 1, entry 1 gives 7 + 1 = 8 and entry 7 gives 1 + 1 = 2. Without
    // the modulo entry 0 would land on slot 9, which an eight-slot wheel doesn't have.
    for (auto [i, n, slot] :
         std::vector<std::tuple<std::size_t, std::size_t, int>>{{0, 8, 1}, {1, 8, 8}, {2, 8, 7}, {7, 8, 2}})
        EXPECT_EQ(TurntableWindow::stopSlotOf(i, n), slot) << i << " of " << n;
    // The won text is four fields joined by underscores: id, count, star and left. A field that
    // fails to parse becomes 0 and doesn't stop the ones after it, as the -1 at the end shows.
    const auto won = TurntableWindow::parseWon("crystal_20_x_-1");
    EXPECT_EQ(won.id, "crystal");
    EXPECT_EQ(won.count, 20);
    EXPECT_EQ(won.star, 0);  // a field that does not parse
    EXPECT_EQ(won.left, -1);
}

TEST_F(ActivityEventsTest, AWheelHiddenAtOpeningShowsItsRewardsFromTheAnswerUntilTheNextTurnIsReady) {
    TurntableWindow* w = wheel(0, "650");
    ASSERT_TRUE(w);
    // Reads the active flag of the eight reward slots in entry order, so that one comparison
    // covers the whole wheel and a failure prints which slots differ.
    const auto shown = [&] {
        std::vector<bool> out;
        for (const auto& slot : w->rewardobjs) out.push_back(active(slot));
        return out;
    };
    const std::vector<bool> none(8, false), all(8, true);
    EXPECT_EQ(textOf(w->Des), "2/2");
    ASSERT_TRUE(active(w->CanPlayBtn));
    EXPECT_EQ(shown(), none) << "a wheel hidden at opening";
    // Pressed twice on purpose: while the first request is unanswered the second press must send
    // nothing, and the window must not be closable.
    w->GetReward();
    w->GetReward();
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_GET_DAYONLINE_REWARD), 1u);
    EXPECT_FALSE(w->iscanclose);
    EXPECT_EQ(shown(), none);
    // Entry 1 of the eight (20 crystals) stops on slot 8 and lights its own slot. The answer's record
    // has taken the spin, but the count says so only once the popup shows.
    act().ActiveUpdate({record("dayonline", 1, "r_turntable", "650")}, std::nullopt);
    // Plays the server's answer. The record was updated just before, so the test can tell the
    // count held by the service (one spin taken) from the count on the label, which still says
    // 2/2.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_ONLINE_REWARD), std::string("crystal_20_0_-1"),
                         false);
    EXPECT_EQ(shown(), all);
    EXPECT_FALSE(textOf(w->rewardcount[1]).empty());
    EXPECT_EQ(textOf(w->Des), "2/2");
    EXPECT_EQ(w->stopidx, 8);
    // Ends the spin by hand instead of running the wheel's turn through frames. The popup comes a
    // moment later, which is why the label is checked once before the wait and once after it.
    w->stopcallback();
    // The highlight is indexed by the won entry, 1, not by the slot where the wheel stops, 8.
    EXPECT_TRUE(w->rewardyellow[1]->enabled());
    EXPECT_EQ(textOf(w->Des), "2/2");
    wait(0.6);
    EXPECT_TRUE(UIManager::UIMGetOpened("GetItemWindow"));
    EXPECT_TRUE(w->iscanclose);
    EXPECT_EQ(textOf(w->Des), "1/2");
    // The next turn counts down (to 1800 s online) with the rewards still on the wheel; they go once it
    // is ready.
    EXPECT_TRUE(active(w->limittimepart));
    EXPECT_EQ(shown(), all);
    // The same spin count with 1800 seconds online: the second threshold is reached, so the
    // countdown ends and the next turn is ready.
    act().ActiveUpdate({record("dayonline", 1, "r_turntable", "1800")}, std::nullopt);
    wait(1.1);
    EXPECT_TRUE(active(w->CanPlayBtn));
    EXPECT_EQ(shown(), none);
}

// A letter's number is not an entry of the wheel by itself, so it is mapped to the shared
// "collect" entry; a number that matches nothing gives stop slot 0.
TEST_F(ActivityEventsTest, ALetterLandsOnTheCollectSlotAndAnUnknownRewardOnNone) {
    TurntableWindow* w = wheel(0, "650");
    ASSERT_TRUE(w);
    w->GetReward();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_ONLINE_REWARD), std::string("10011_1_0_-1"),
                         false);
    // By the slot rule entry 7 of 8 gives (8 - 7) % 8 + 1 = 2.
    EXPECT_EQ(w->stopidx, 2);  // the "collect" entry is the last of the eight
    EXPECT_EQ(w->itemno, "10011");
    // The popup shows the letter itself, by the letters' picture, and no item of the same number.
    w->stopcallback();
    wait(0.6);
    auto* popup = UIManager::UIMGetOpened("GetItemWindow");
    ASSERT_TRUE(popup);
    const auto rows = popup->GetComponentsInChildren<GetItem>();
    ASSERT_EQ(rows.size(), 1u);
    // The escape takes exactly four hex digits, so the text is the multiplication sign followed by
    // the digit 1.
    EXPECT_EQ(textOf(rows[0]->itemNameCount), "\u00d71");
    // Describes the reward with the id the window kept, so the check covers the id as it was
    // parsed from the answer and the picture chosen for it.
    const RewardDescription shown = HelperRewards::describe(w->itemno, 1, 0);
    EXPECT_EQ(shown.sourcekey, "icon_collect");
    EXPECT_EQ(shown.iconname, std::optional<std::string>("letter_t"));
    UIManager::UIMCloseWindow("GetItemWindow", false, false);

    UIManager::UIMCloseWindow(TurntableWindow::kName, false, false);
    frame();
    w = wheel(0, "650");
    w->GetReward();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_ONLINE_REWARD), std::string("9999_1_0_-1"),
                         false);
    // Slots run from 1 to 8, which leaves 0 free to mean that there is none. The stop callback is
    // not called in this case, yet the popup below still has to appear.
    EXPECT_EQ(w->stopidx, 0);
    wait(0.6);
    // No slot to stop on: the popup shows the reward all the same and the window closes again.
    EXPECT_TRUE(UIManager::UIMGetOpened("GetItemWindow"));
    EXPECT_TRUE(w->iscanclose);
}

// The chest keys (entry 3 of the eight) bring the wheel to rest turned by 135 degrees: the plates go round
// with it but stand upright, and the popup names the keys as it names the other currencies.
TEST_F(ActivityEventsTest, AfterASpinThePlatesStandUprightAndTheChestKeysAreNamed) {
    TurntableWindow* w = wheel(0, "650");
    ASSERT_TRUE(w && w->currotation && w->rewardobjs.size() == 8u);
    // A plate is the parent of a reward object. It is the plate that must stay upright, so its
    // position and rotation are read rather than those of the reward itself.
    const auto plate = [&](std::size_t i) { return w->rewardobjs[i]->transform()->parent(); };
    // Taken before the spin, to prove afterwards that the plate really moved. A plate that stayed
    // where it was would also be upright.
    const glm::vec3 before = plate(0)->position();
    w->GetReward();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_ONLINE_REWARD), std::string("chestkey_2_0_-1"),
                         false);
    EXPECT_EQ(w->stopidx, 6);
    // Here the turn runs for real, in steps of 0.1 s, until the popup opens. The bound of 600
    // frames, a minute of game time, keeps a spin that never ends from hanging the test; the popup
    // assertion below then fails.
    for (int i = 0; i < 600 && !UIManager::UIMGetOpened("GetItemWindow"); ++i) frame(0.1);
    const engine::Transform* turned = w->currotation->Plytrans.get();
    ASSERT_TRUE(turned);
    // Eight slots make 45 degrees a slot, and entry 3 gives 3 * 45 = 135. The stop slot agrees: (8
    // - 3) % 8 + 1 = 6.
    EXPECT_NEAR(turned->localEulerAngles().z, 135, 0.5);
    EXPECT_GT(glm::distance(plate(0)->position(), before), 100.0f) << "the plates go round with the wheel";
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(glm::angle(plate(i)->rotation()), 0.0f, 1e-3f) << "plate " << i;

    auto* popup = UIManager::UIMGetOpened("GetItemWindow");
    ASSERT_TRUE(popup);
    const auto rows = popup->GetComponentsInChildren<GetItem>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(textOf(rows[0]->itemNameCount),
              Localization::Get(std::string_view("ui_ddreward_item_des_chestkey")) + " x2");
}

// Two ways to go without a reward. A general activity update after the request ends the wait,
// takes over the server's count and lets the window close; silence brings up the error notice and
// keeps the window locked.
TEST_F(ActivityEventsTest, AReplyWithoutRewardShowsTheServersCounterAndNoReplyTheNotice) {
    TurntableWindow* w = wheel(0, "650");
    ASSERT_TRUE(w);
    w->GetReward();
    act().ActiveUpdate({record("dayonline", 1, "r_turntable", "650")}, std::nullopt);
    // The update event alone is sent, without the reward event, and the record already says one
    // spin is taken. The label must follow it to 1/2 instead of staying at the 2/2 shown before.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_UPDATE), false);
    frame();
    frame();
    EXPECT_EQ(textOf(w->Des), "1/2");
    EXPECT_TRUE(w->iscanclose);
    EXPECT_FALSE(active(w->ErrorObj));

    UIManager::UIMCloseWindow(TurntableWindow::kName, false, false);
    frame();
    w = wheel(0, "650");
    w->GetReward();
    // Longer than the wheel waits for an answer. A longer timeout in the window needs a longer
    // wait here.
    wait(16);
    EXPECT_TRUE(active(w->ErrorObj));
    EXPECT_FALSE(w->iscanclose);
}

TEST_F(ActivityEventsTest, StarZeroTakesTheFirstColour) {
    // Stars count from 1 and colours from 0, so 3 gives index 2. Star 0 would give -1 and is held
    // at 0.
    for (auto [star, index] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {3, 2}})
        EXPECT_EQ(TenRewardItem::colourIndex(star), index) << star;
}

// The row's text has three parts split by underscores: the id first and the count last. The first
// id is an item and the second a driver, and the two fill the row at different moments.
TEST_F(ActivityEventsTest, AnItemRowShowsItsCountAtOnceOnWhiteAndADriverRowWaitsForItsIcon) {
    auto* go = world->createObject("Reward");
    auto* row = go->AddComponent<TenRewardItem>();
    row->countTx = world->createObject("Count", go->transform())->AddComponent<engine::ui::Text>();
    row->headIcon = world->createObject("Head", go->transform())->AddComponent<engine::ui::Image>();
    row->bg = world->createObject("Bg", go->transform())->AddComponent<engine::ui::Image>();
    // Painted black first, so that the white expected below can come from the refresh alone.
    row->bg->setColor({0, 0, 0, 1});
    row->itemRefresh(std::any(std::string("4101_1_3")));
    EXPECT_EQ(row->countTx->text(), "X3");
    EXPECT_EQ(row->bg->color(), glm::vec4(1, 1, 1, 1));
    EXPECT_FALSE(row->headIcon->enabled());  // until its icon arrives
    // A driver's count and colour come with its icon, which no bundle here holds.
    row->countTx->setText("");
    // The label was cleared just before, so an X7 appearing at once would show that the count
    // didn't wait for the icon.
    row->itemRefresh(std::any(std::string("5001_2_7")));
    frame();
    EXPECT_EQ(row->countTx->text(), "");
    row->itemRefresh(std::any(std::string("bad")));  // not three parts: nothing changes
    EXPECT_EQ(row->countTx->text(), "");
}

// Letters held are handed out to the slots from first to last. One 10011 fills the first of its
// two slots, and the second stays dark although it shows the same letter.
TEST_F(ActivityEventsTest, HeldLettersFillTheirOccurrencesInLayoutOrder) {
    act().ActiveUpdate({record("collectletters", 0, R"({"collects":{"10011":1}})")}, std::nullopt);
    auto* page = pane<ChristmasWindow>("ChristmasPart");
    ASSERT_TRUE(page);
    std::vector<bool> marks;
    // The callback receives the claim state of the page, here collected in order: false after the
    // first refresh and true after the second.
    page->TapRefresh("collectletters", [&](bool on) { marks.push_back(on); });
    auto* root = page->lettersRoot.get();
    ASSERT_EQ(root->childCount(), 3);  // 10011 twice, 10012 once
    std::vector<bool> shown;
    for (int i = 0; i < root->childCount(); ++i)
        shown.push_back(root->GetChild(i)->gameObject()->GetComponent<LetterItem>()->img->enabled());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    // No group is complete yet: no claim.
    EXPECT_FALSE(page->IsBtnShow);
    EXPECT_FALSE(active(page->getBtnObj));
    EXPECT_EQ(marks, (std::vector<bool>{false}));
    // The one-letter group complete: the claim button shows, and a second press sends nothing more.
    act().ActiveUpdate({record("collectletters", 0, R"({"collects":{"10011":1,"10012":1}})")}, std::nullopt);
    page->TapRefresh("collectletters", [&](bool on) { marks.push_back(on); });
    EXPECT_TRUE(page->IsBtnShow);
    EXPECT_TRUE(active(page->getBtnObj));
    EXPECT_EQ(marks, (std::vector<bool>{false, true}));
    // The second press comes while the first is unanswered, so the count of messages must stay at
    // one.
    page->GetBtn();
    page->GetBtn();
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_GET_COLLECT_REWARD), 1u);
    // A redraw keeps the slots and hands the old pieces back.
    page->_uiRefresh();
    // Counts active children and not children in general, because pieces handed back may still
    // hang under the root while hidden. A redraw that forgot to hand them back would give more
    // than 3.
    int inUse = 0;
    for (int i = 0; i < root->childCount(); ++i) inUse += root->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(inUse, 3);
}

TEST_F(ActivityEventsTest, TheSpendSliderSharesEachStepEquallyAndNeverDividesByZero) {
    const std::vector<std::int32_t> steps{100, 300, 600};
    const struct {
        std::vector<std::int32_t> steps;
        int cur;
        float slider;
    } cases[] = {{steps, 150, 1.0f / 3 + 0.25f / 3},
                 {steps, 0, 0.01f},
                 {steps, 300, 2.0f / 3},
                 {steps, 700, 1.0f},
                 {{100, 100}, 100, 0.5f},
                 {{0}, 0, 1.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(DDRewardPart::progressOf(c.steps, c.cur), c.slider, 1e-4) << c.cur;
}

// The pane with a record-free service: the label for the amount spent reads 0, the right one
// carries the last step's 600, and three steps give three rows and two markers.
TEST_F(ActivityEventsTest, TheSpendPaneFillsItsStepsSliderAndLabels) {
    auto* page = pane<DDRewardPart>("DDRewardPart");
    ASSERT_TRUE(page);
    page->TapRefresh("cost1", {});
    frame();
    // Nothing spent: the least share of the slider, and the scale of the three steps.
    EXPECT_EQ(textOf(page->sliderTxL), "0");
    EXPECT_EQ(textOf(page->sliderTxM), "0");
    EXPECT_EQ(textOf(page->sliderTxR), "600");
    EXPECT_NEAR(page->slider->value(), 0.01f, 1e-4);
    EXPECT_EQ(page->iroot->childCount(), 2);  // a marker between each two steps
    EXPECT_EQ(page->itemPanel->transform()->childCount(), 3);
    // Row 0 is the lowest step. With nothing spent it shows its "not reached" button, and the
    // press below must be ignored by the row itself.
    auto* row = page->itemPanel->transform()->GetChild(0)->gameObject()->GetComponent<DDRewardItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(active(row->notgetBtnObj));
    // A press below the threshold sends nothing.
    row->GetRewardBtn();
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD), 0u);
}

// The spend pane over the sample scripts, which hold the amounts spent and the steps taken.
class ScriptedSpendTest : public EquipTest {};

// Two passes share one message count. At 150 spent the presses on row 1 must send nothing; at 700
// two presses must send one claim. The single message expected at the end therefore covers both
// passes.
TEST_F(ScriptedSpendTest, TheSpendPaneShowsTheAmountSpentAndClaimsAReachedStepOnce) {
    // 150 gives 1/3 + (50 / 200) / 3 = 0.4167. At 700 the label says 600 and the slider is full,
    // because the amount shown is capped at the last step.
    for (auto [spent, label, value] :
         std::vector<std::tuple<int, const char*, float>>{{150, "150", 0.4167f}, {700, "600", 1.0f}}) {
        s().activeHandle.onUpdateActive(
            {record("cost1", 0, R"({"cost":{"crystal":)" + std::to_string(spent) + R"(},"rewards":[1]})")});
        auto* go = UIManager::instantiateTemplate("Prefab/UI/Panel/DDRewardPart", nullptr);
        auto* page = go ? go->GetComponent<DDRewardPart>() : nullptr;
        ASSERT_TRUE(page);
        page->TapRefresh("cost1", {});
        frame();
        EXPECT_EQ(textOf(page->sliderTxL), label);
        EXPECT_NEAR(page->slider->value(), value, 1e-3);
        const auto row = [&](int i) {
            return page->itemPanel->transform()->GetChild(i)->gameObject()->GetComponent<DDRewardItem>();
        };
        // Step 0 is taken; step 1 (300) is reached with 700 spent only.
        EXPECT_TRUE(active(row(0)->gettedBtnObj));
        // The threshold of step 1 is 300, so its claim button is expected in the second pass and
        // not in the first.
        EXPECT_EQ(active(row(1)->getBtnObj), spent >= 300);
        row(1)->GetRewardBtn();
        row(1)->GetRewardBtn();
    }
    EXPECT_EQ(sentOf(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD), 1u);
}

// A list card of the newcomer bag names the bag's claim while its option is "1" and the descriptor's own
// key otherwise; its countdown group shows while the activity has an advert end time and hides at the
// next second once that time has passed, or at once without one.
TEST_F(ActivityEventsTest, AListCardNamesTheBagsClaimAndCountsDownToTheAdvertsEnd) {
    auto* go = UIManager::instantiateTemplate(AdActiveWindowBase::kCard, nullptr);
    ASSERT_NE(go, nullptr);
    auto* card = go->GetComponent<ShowADActiveIconItemNew>();
    ASSERT_NE(card, nullptr);
    card->objInit("ShowADActiveIconItem");
    // Finds the button's label by the name of its parent object. A partial match is enough, so a
    // name with something added still counts; the fallback text makes a card without a button fail
    // with a readable message.
    const auto buttonText = [&] {
        for (auto* t : go->GetComponentsInChildren<engine::ui::Text>(true))
            if (t->gameObject()->transform()->parent() &&
                t->gameObject()->transform()->parent()->gameObject()->name().find("ButtonTemplate") !=
                    std::string::npos)
                return t->text();
        return std::string("<no button>");
    };
    const std::string claim = Localization::Get(std::string_view("ui_activead_btn_getnewbagreward"));
    const std::int64_t now = Player::current()->plyGetCurSeverTime();
    // The end time is in milliseconds on the server's clock: 2500 is two and a half seconds ahead.
    // The wait of 4 seconds further down passes it and leaves room for the next once-a-second
    // check.
    act().curADEndTimeMap["newbag"] = now + 2500;
    act().NewBagOptionInfo = std::string("1");
    card->itemRefresh(std::any(AdActiveStruct::RefreshData{{"newbag", 1, Callback<>([] {})}}));
    frame();
    EXPECT_EQ(buttonText(), claim);
    ASSERT_TRUE(card->Timepart);
    EXPECT_TRUE(card->Timepart->activeSelf());
    EXPECT_FALSE(textOf(card->TimeCount).empty());
    wait(4);
    EXPECT_FALSE(card->Timepart->activeSelf()) << "the end time has passed";

    // The same card is refreshed again with both conditions turned round, so the old button text
    // and the countdown group must be replaced and not left over.
    act().NewBagOptionInfo = std::string("0");
    act().curADEndTimeMap.erase("newbag");
    card->itemRefresh(std::any(AdActiveStruct::RefreshData{{"newbag", 1, Callback<>([] {})}}));
    frame();
    EXPECT_EQ(buttonText(), Localization::Get(std::string_view("ui_banner_go")));
    EXPECT_FALSE(card->Timepart->activeSelf()) << "no advert end time";
}

// The carousel card on the first move of its carousel shows only when it starts near the centre and
// moves towards larger x into slot 1 (or smaller x into slot 2); it reports reaching the middle of the
// screen once each time it comes there from outside.
TEST_F(ActivityEventsTest, ACarouselCardShowsOnItsFirstMoveByWhereItStartsAndReportsTheMiddleOnce) {
    // The 3 reported to the select listener further down matches the number behind the ampersand
    // in this name; no other 3 is given to the card.
    auto* go = world->createObject("item&3");
    auto* card = go->AddComponent<ShowADActiveIconItem>();
    card->AdActiveIcon = world->createObject("Icon", go->transform())->AddComponent<engine::ui::Image>();
    card->objInit("card");
    const struct {
        float from, to;
        int slot;
        bool shown;
    } moves[] = {
        {1, 60, 1, true},      // near the centre, towards larger x, into slot 1
        {1, -60, 1, false},    // near the centre, towards smaller x, into slot 1
        {1, -60, 2, true},     // near the centre, towards smaller x, into slot 2
        {200, 260, 1, false},  // farther out
    };
    for (const auto& m : moves) {
        // Makes the coming move count as the first again. Without it the result of the previous
        // row would carry over, since all rows use one card.
        card->lastidx = -1;
        card->setCurPosIdx(m.slot);
        go->transform()->setLocalPosition({m.from, 0, 0});
        // A call at the starting position moves nothing, so it must not settle whether the card
        // shows.
        card->onPositionChanged(m.from, 0, 0, 0.0f);
        card->onPositionChanged((m.from + m.to) / 2, 0, 0, 0.5f);  // the first step that moves it decides
        card->onPositionChanged(m.to, 0, 0, 0.75f);
        // Showing and hiding is done through the icon's alpha, so the object itself stays active
        // in both cases.
        EXPECT_EQ(card->AdActiveIcon->color().a, m.shown ? 1.0f : 0.0f) << m.from << " to " << m.to;
        card->onMoveFinished();
    }

    std::vector<std::int32_t> reported;
    Callback<std::int32_t> onSelect{[&](std::int32_t i) { reported.push_back(i); }};
    // The callback writes to a local vector by reference, so it has to be removed before the test
    // ends; a later broadcast would otherwise reach a dead object.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ITEM_SELECT), onSelect);
    card->IsCheck = true;
    card->mbc = false;
    // The card goes from x = 0 to 100 and back to 5. The start in the middle reports nothing, 100
    // counts as outside, 5 counts as inside again and gives the one report, and the further frame
    // at 5 adds none.
    go->transform()->setPosition({0, 0, 0});
    frame();
    EXPECT_TRUE(reported.empty()) << "it started there";
    go->transform()->setPosition({100, 0, 0});
    frame();
    go->transform()->setPosition({5, 0, 0});
    frame();
    frame();
    EXPECT_EQ(reported, (std::vector<std::int32_t>{3}));
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ITEM_SELECT), onSelect);
}

// The asked card comes first, the others follow in their old order, and the list is then cut to
// the count: C with 3 gives CAB. A count above the number of entries gives all four, an unknown id
// leaves the order alone, and 0 gives an empty list.
TEST_F(ActivityEventsTest, CardsStartWithTheAskedOneAndKeepToTheCount) {
    std::vector<AdActiveStruct::ShowADActiveIconInfo> entries;
    for (const char* id : {"A", "B", "C", "D"}) entries.push_back({id, 0, {}});
    // Joins the ids into one string, so that order and length are checked in a single comparison.
    const auto ids = [](const std::vector<AdActiveStruct::RefreshData>& cards) {
        std::string out;
        for (const auto& c : cards) out += c.curadinfo.activeid;
        return out;
    };
    EXPECT_EQ(ids(AdActiveWindowBase::cardOrder(entries, std::string("C"), 3)), "CAB");
    EXPECT_EQ(ids(AdActiveWindowBase::cardOrder(entries, std::string("C"), 10)), "CABD");
    EXPECT_EQ(ids(AdActiveWindowBase::cardOrder(entries, std::string("X"), 2)), "AB");
    EXPECT_EQ(ids(AdActiveWindowBase::cardOrder(entries, std::nullopt, 0)), "");
    // The paged window shows one dot for each card it shows.
    entries = {{"newbag", 1, {}}, {"shopsale", 2, {}}, {"clientad", 3, {}}};
    // Three entries with a count of 2: the dots must follow the number of cards shown, not the
    // number of entries passed in.
    const WindowParams params{{"ADActiveinfos", entries}, {"RefreshCount", std::int32_t{2}}};
    auto* w = open<ShowAllADActiveWindow>(ShowAllADActiveWindow::kName, &params);
    ASSERT_TRUE(w);
    frame();
    EXPECT_EQ(w->cardsignpanel->transform()->childCount(), 2);
    EXPECT_EQ(w->signmaps.size(), 2u);
}

// The return button takes one card off the stack per press. With one card left the window is still
// open; the press that removes that card closes it and clears the flag that allows adverts to
// show.
TEST_F(ActivityEventsTest, TheStackedCardsLeaveOneByOneAndTheLastClosesTheWindow) {
    std::vector<AdActiveStruct::ShowADActiveIconInfo> entries{
        {"newbag", 1, {}}, {"shopsale", 2, {}}, {"clientad", 3, {}}};
    const WindowParams params{{"ADActiveinfos", entries}, {"RefreshCount", std::int32_t{3}}};
    auto* w = open<ShowADActiveWindow>(ShowADActiveWindow::kName, &params);
    ASSERT_TRUE(w);
    frame();
    ASSERT_EQ(w->heldCards().size(), 3u);
    w->ReturnBtn();
    frame();
    EXPECT_EQ(w->heldCards().size(), 2u);
    w->ReturnBtn();
    frame();
    EXPECT_EQ(w->heldCards().size(), 1u);
    EXPECT_TRUE(UIManager::UIMIsOpened(ShowADActiveWindow::kName));
    w->ReturnBtn();
    // A whole second instead of a plain frame, to give the window time to close.
    frame(1);
    EXPECT_FALSE(UIManager::UIMIsOpened(ShowADActiveWindow::kName));
    EXPECT_FALSE(Player::canShowAdActive);
    // The flag is static and outlives this test. Left at false it would still say in later tests
    // that adverts may not show.
    Player::canShowAdActive = true;
}

// Every stacked card is live: the countdown of a card below the top runs on, and when that card comes
// on top it shows its time and hides its group once the advert has ended.
TEST_F(ActivityEventsTest, AStackedAdvertCardsCountdownRunsWhenItComesOnTop) {
    // Supplies a format with the number of seconds in it, so that two readings of the label can
    // differ as time passes. The table is reset at the end of the test.
    Localization::Set("en", Localization::Dictionary{{"ui_time_mod_format_s", "{0} s"}});
    const std::int64_t now = Player::current()->plyGetCurSeverTime();
    // 4.5 seconds ahead. After the first wait of 2 about 2.5 remain, so the countdown must still
    // be running; the later wait of 3.5 goes past the end.
    act().curADEndTimeMap["shopsale"] = now + 4500;
    std::vector<AdActiveStruct::ShowADActiveIconInfo> entries{{"newbag", 1, {}}, {"shopsale", 2, {}}};
    const WindowParams params{{"ADActiveinfos", entries}, {"RefreshCount", std::int32_t{2}}};
    auto* w = open<ShowADActiveWindow>(ShowADActiveWindow::kName, &params);
    ASSERT_TRUE(w);
    frame();
    ASSERT_EQ(w->heldCards().size(), 2u);
    for (auto* card : w->heldCards()) EXPECT_TRUE(card->activeInHierarchy());
    // Index 0 is the top of the stack and index 1 the card right below it. Once the top card
    // leaves, this same object must be found at index 0.
    auto* below = w->heldCards()[1]->GetComponent<ShowADActiveIconItemNew>();
    ASSERT_TRUE(below->Timepart);
    EXPECT_TRUE(below->Timepart->activeSelf());
    const std::string before = textOf(below->TimeCount);
    wait(2);
    w->ReturnBtn();
    frame();
    ASSERT_EQ(w->heldCards().size(), 1u);
    EXPECT_EQ(w->heldCards()[0], below->gameObject());
    EXPECT_NE(textOf(below->TimeCount), before) << "its countdown ran below the top";
    wait(3.5);
    EXPECT_FALSE(below->Timepart->activeSelf()) << "the advert has ended";
    act().curADEndTimeMap.erase("shopsale");
    // One card is still on the stack, so the window won't close by itself and is closed here.
    UIManager::UIMCloseWindow(ShowADActiveWindow::kName, false, false);
    frame(1);
    Player::canShowAdActive = true;
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(ActivityEventsTest, AClickedCardActsAndLeavesTheStackButStaysInThePagedList) {
    // One counter serves both windows: 1 after the click in the stack and 2 after the click in the
    // paged list.
    int clicks = 0;
    const Callback<> click([&] { ++clicks; });
    std::vector<AdActiveStruct::ShowADActiveIconInfo> entries{{"newbag", 1, click}, {"shopsale", 2, click}};
    const WindowParams params{{"ADActiveinfos", entries}, {"RefreshCount", std::int32_t{2}}};
    auto* stack = open<ShowADActiveWindow>(ShowADActiveWindow::kName, &params);
    ASSERT_TRUE(stack);
    frame();
    ASSERT_EQ(stack->heldCards().size(), 2u);
    stack->heldCards()[0]->GetComponent<ShowADActiveIconItemNew>()->ActiveGotoBtn();
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stack->heldCards().size(), 1u);
    // The click removed one of two cards and the other keeps the window open, so it is closed
    // before the same parameters open the paged window.
    UIManager::UIMCloseWindow(ShowADActiveWindow::kName, false, false);
    frame(1);

    auto* paged = open<ShowAllADActiveWindow>(ShowAllADActiveWindow::kName, &params);
    ASSERT_TRUE(paged);
    frame();
    const auto cards = paged->curcardpanel->gameObject()->GetComponentsInChildren<ShowADActiveIconItemNew>();
    ASSERT_EQ(cards.size(), 2u);
    cards[0]->ActiveGotoBtn();
    frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    Player::canShowAdActive = true;
}

TEST_F(ActivityEventsTest, TheLettersAndSpendPagesOpenTheirRulesWithTheActivitysText) {
    // Both pages go through the same helper. The content must come from the activity's own table
    // row, while the title is the key passed in, so the two texts are checked separately.
    for (const char* id : {"collectletters", "cost1"}) {
        showActivityRules(id, "ui_active_collect_title");
        frame();
        auto* go = UIManager::UIMGetOpened("ContentTitleWindow");
        ASSERT_NE(go, nullptr) << id;
        auto* rules = go->GetComponent<ContentTitleWindow>();
        const auto row = DataAccessor::instance().activeGetData()->actGetActiveInfo(id);
        EXPECT_EQ(rules->Content->text(), Localization::Get(row->desp)) << id;
        EXPECT_EQ(rules->Title->text(), Localization::Get(std::string_view("ui_active_collect_title")));
        rules->CloseWindow();
        // Gives the rules window time to close, so that the second round starts without it.
        frame(1);
        EXPECT_FALSE(UIManager::UIMIsOpened("ContentTitleWindow"));
    }
}

TEST_F(ActivityEventsTest, AnActivityRowRunsItsActionAndADelayedObjectHidesAfterEachShowing) {
    auto* go = world->createObject("Row");
    auto* row = go->AddComponent<ActiveItem>();
    row->QuestName = world->createObject("Name", go->transform())->AddComponent<engine::ui::Text>();
    int runs = 0;
    row->itemRefresh(std::any(ActiveItem::activestruct{"Daily sign-in", Callback<>([&] { ++runs; })}));
    EXPECT_EQ(row->QuestName->text(), "Daily sign-in");
    row->GotoBtn();
    EXPECT_EQ(runs, 1);
    // The row is reused with an empty callback. Pressing it must neither call the empty callback
    // nor run the one left from the refresh before, so the count stays at 1.
    row->itemRefresh(std::any(ActiveItem::activestruct{"No action", {}}));
    row->GotoBtn();  // only the click sound
    EXPECT_EQ(runs, 1);

    auto* flash = world->createObject("Flash");
    flash->AddComponent<DelayActiveFalse>();
    frame();
    // By the frame count of wait, 0.8 runs nine frames and 0.4 four, so the object must still show
    // after about 0.9 s and be gone by about 1.3 s. The second showing is checked with the same
    // waits, to prove that the delay starts over.
    wait(0.8);
    EXPECT_TRUE(flash->activeSelf());
    wait(0.4);
    EXPECT_FALSE(flash->activeSelf());
    flash->SetActive(true);
    wait(0.8);
    EXPECT_TRUE(flash->activeSelf());
    wait(0.4);
    EXPECT_FALSE(flash->activeSelf());
}

// Opened by name (from a script or a window row) the paged window shows the adverts the activity
// service lists, one dot each, each card with its activity's window as its click.
TEST_F(ActivityEventsTest, AWindowOpenedByNameShowsTheListedAdverts) {
    // Three ids are listed but two cards are expected: an id without a known activity is dropped,
    // and the others keep their order.
    act().curADActivemaps = {"newbag", "goldfactory", "nosuchactivity"};
    auto* w = open<ShowAllADActiveWindow>(ShowAllADActiveWindow::kName);
    ASSERT_TRUE(w);
    frame();
    ASSERT_EQ(w->curAdActiveMaps.size(), 2u);
    EXPECT_EQ(w->curAdActiveMaps[1].activeid, "goldfactory");
    EXPECT_EQ(w->curcardpanel->transform()->childCount(), 2);
    EXPECT_EQ(w->signmaps.size(), 2u);
    // No parameters were passed, so the click action must have been filled in by the window
    // itself.
    EXPECT_TRUE(w->curAdActiveMaps[0].method);
}

// One child and three descriptors: the child takes the first descriptor and two copies of the
// template take the rest. The child must stay at index 0 and be the same object, not a
// replacement.
TEST_F(ActivityEventsTest, DescriptorsReuseTheChildrenAndCreateTheRest) {
    auto* parentGo = world->createObject("Parent");
    auto* child = world->createObject("Text0");
    child->transform()->SetParent(parentGo->transform(), false);
    child->AddComponent<engine::ui::Text>();
    auto* templ = world->createObject("TextTemplate");
    templ->AddComponent<engine::ui::Text>();
    std::vector<DataActive::textInfo> three(3);
    for (int i = 0; i < 3; ++i) three[i].textkey = "ui_banner_go";
    three[0].shadow = {0, 0, 0, 1};
    const adcomponent::Style style{false, true, false};
    adcomponent::drawTexts(parentGo->transform(), templ, adcomponent::collect(parentGo->transform()), three,
                           style);
    ASSERT_EQ(parentGo->transform()->childCount(), 3);
    EXPECT_EQ(parentGo->transform()->GetChild(0)->gameObject(), child);
    EXPECT_TRUE(child->GetComponent<engine::ui::Shadow>()->enabled());
    // One descriptor later: the first shows again with no shadow, the other two stay hidden.
    const auto children = adcomponent::collect(parentGo->transform());
    // The old children are hidden before the redraw, which then shows as many as there are
    // descriptors. Skipping this would leave the texts of the previous, longer list on screen.
    adcomponent::hideAll(children);
    adcomponent::drawTexts(parentGo->transform(), templ, children, {DataActive::textInfo{}}, style);
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(parentGo->transform()->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    // The reused child had its shadow on from the first draw. A descriptor without one must switch
    // it off, or the look of the last use would stay.
    EXPECT_FALSE(child->GetComponent<engine::ui::Shadow>()->enabled());
}

// Three calls in a row at slot 0 add up to one report. Moving to slot 2 arms the card again, so
// the return to slot 0 gives the second.
TEST_F(ActivityEventsTest, ACarouselCardReportsTheFocusSlotOnceUntilItLeavesIt) {
    auto* card = world->createObject("item&3")->AddComponent<ShowADActiveIconItem>();
    card->curAdActiveNo = "newbag";
    int selected = 0;
    // Counts a report when it carries this card's own id, so a report with a wrong id shows up as
    // a missing one.
    Callback<std::string> onSelect([&](const std::string& id) { selected += id == "newbag"; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ADACTIVE_SELECT), onSelect);
    card->setCurPosIdx(1);
    card->onPositionChanged(0, 0, 0, 0.5f);
    card->setCurPosIdx(0);
    card->onPositionChanged(0, 0, 0, 0.5f);
    card->onPositionChanged(0, 0, 0, 1.0f);
    card->onPositionChanged(0, 0, 0, 1.0f);
    EXPECT_EQ(selected, 1);
    card->setCurPosIdx(2);
    card->onPositionChanged(0, 0, 0, 1.0f);
    card->setCurPosIdx(0);
    card->onPositionChanged(0, 0, 0, 1.0f);
    EXPECT_EQ(selected, 2);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ADACTIVE_SELECT), onSelect);
}

// Progress of 12 out of 10 must count as finished like 10 out of 10, and a later drop to 3 must
// bring the progress part back and shrink the light again. One chest goes through all four values,
// so each check also covers the change from the state before.
TEST_F(ActivityEventsTest, TheChestCountsProgressPastItsTargetAsFinished) {
    auto* go = world->createObject("Chest");
    auto* chest = go->AddComponent<VictoryChest>();
    auto* progress = world->createObject("Progress");
    auto* finished = world->createObject("Finished");
    auto* light = world->createObject("Light");
    auto* label = world->createObject("Label")->AddComponent<engine::ui::Text>();
    chest->victoryChestProcessPart = progress;
    chest->victoryChestFinishedPart = finished;
    chest->victoryChestHightLightImg = light->transform();
    chest->victoryChestProcessObj = label;
    frame();
    for (auto [current, done] :
         std::vector<std::pair<int, bool>>{{3, false}, {10, true}, {12, true}, {3, false}}) {
        chest->msgRefreshVictoryChest(current, 10);
        wait(0.5);
        EXPECT_EQ(finished->activeSelf(), done) << current;
        EXPECT_EQ(progress->activeSelf(), !done) << current;
        EXPECT_EQ(light->transform()->localScale().x > 1.0f, done) << current;
    }
    EXPECT_EQ(label->text(), "3/10");
    // Not claimable yet: the quest's description shows and nothing is sent.
    std::vector<std::string> pops;
    Callback<std::string> onPop([&](std::string text) { pops.push_back(text); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onPop);
    // The chest is at 3 of 10 after the loop, so the click has to end in one message to the player
    // and no request to the server.
    chest->onClickVictoryChest();
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onPop);
    EXPECT_EQ(pops.size(), 1u);
    EXPECT_EQ(sentOf(C::MSG_QUEST_GET_REWARD), 0u);
}

// Adds the room service to the activity fixture, for the match whose opening follows the room type
// list.
class ActiveMatchTest : public ActivityEventsTest {
protected:
    // The room types as the server lists them, in server milliseconds relative to its clock.
    void listRooms(std::int64_t startIn, std::int64_t endIn) {
        // Start and end are sent as absolute times, made by adding the offsets to the time stamped
        // on this same response. A negative offset would thus describe a moment already past.
        protocol::RoomTypeListResponse reply;
        auto b = base(C::MSG_ROOM_TYPE_LIST, 1);
        reply.set_responseBase(b);
        auto data = std::make_shared<protocol::RoomTypeListResponse::Data>();
        auto type = std::make_shared<protocol::RoomType>();
        type->set_id("pvetimed");
        type->set_start(b->time() + startIn);
        type->set_end(b->time() + endIn);
        data->roomtype().push_back(type);
        reply.set_data(data);
        receive(2, C::MSG_ROOM_TYPE_LIST, reply);
    }
    void SetUp() override {
        ActivityEventsTest::SetUp();
        // Comes after the base SetUp, which has to provide the connection that is dereferenced
        // here, and before a test sends its first list.
        RoomTeam::bind(*net);
    }
    RoomCaster& rooms() { return RoomTeam::of(Player::current())->room; }
};

// The times run from the list: start at 90 s and end at 150 s. The waits of 0.1, 1 and 92 reach
// about 93 s, inside the match; 61 more reach about 154 s, past the end but less than 10 s past
// it, so exactly one request may have gone out.
TEST_F(ActiveMatchTest, AMatchCountsDownOpensUntilItsEndAndThenAsksForTheListEveryTenSeconds) {
    listRooms(90000, 150000);
    wait(0.1);
    ASSERT_EQ(rooms().roomTypes().size(), 1u);
    auto* go = world->createObject("Match");
    // The order of creation fixes the child indices 0, 1 and 2 used for the three fields below.
    for (const char* part : {"Notice", "On", "Time"})
        world->createObject(part)->transform()->SetParent(go->transform(), false);
    auto* match = go->AddComponent<ActiveMatch>();
    match->activematchnoticeicon = go->transform()->GetChild(0)->gameObject();
    match->activeMatchisonobj = go->transform()->GetChild(1)->gameObject();
    match->activeMatchTimeobj = go->transform()->GetChild(2)->gameObject();
    frame();
    EXPECT_FALSE(match->hasMatchOpen);
    EXPECT_FALSE(rooms().RoomIsOpen);
    EXPECT_FALSE(match->isdoingactive);
    wait(1);
    EXPECT_TRUE(active(match->activeMatchTimeobj));
    // The start passes: the match runs and is open.
    wait(92);
    EXPECT_TRUE(match->isdoingactive);
    EXPECT_TRUE(rooms().RoomIsOpen);
    EXPECT_TRUE(active(match->activematchnoticeicon));
    EXPECT_TRUE(active(match->activeMatchisonobj));
    // Requests already sent are taken as the base, so the checks below count those made after the
    // end of the match.
    const std::size_t before = sentOf(C::MSG_ROOM_TYPE_LIST);
    // Its end passes: closed at once, one list request, then one every 10 s.
    wait(61);
    EXPECT_FALSE(rooms().RoomIsOpen);
    EXPECT_EQ(sentOf(C::MSG_ROOM_TYPE_LIST), before + 1);
    wait(10);
    EXPECT_EQ(sentOf(C::MSG_ROOM_TYPE_LIST), before + 2);
    // Hidden and shown again, the countdown goes on.
    go->SetActive(false);
    frame();
    go->SetActive(true);
    wait(11);
    // A lower bound, because showing the object again may shift when the next request falls within
    // these 11 seconds. What matters is that hiding it didn't stop the requests for good.
    EXPECT_GE(sentOf(C::MSG_ROOM_TYPE_LIST), before + 3);
}

}  // namespace
}  // namespace game

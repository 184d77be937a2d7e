#include "RankFixture.h"

#include <chrono>
#include <thread>

#include "engine/ui/RectTransform.h"
#include "protocol/legion/legion_records.h"
#include "screens/results/RankLvupWindow.h"
#include "screens/results/RankPersonWindow.h"

namespace game {
namespace {

TEST_F(RankPanelTest, OpenedWithoutParametersAsksOnceForTheTermScoreOrNotAtAllWhenCached) {
    RankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    auto sent = scoreRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->params()->type(), std::optional<std::string>("termscore"));
    EXPECT_EQ(sent[0]->params()->term(), 0);
    EXPECT_EQ(sent[0]->params()->place(), 0);
    EXPECT_EQ(sent[0]->params()->page(), 1);
    EXPECT_TRUE(panel->resLoadingObj->activeSelf());
    EXPECT_TRUE(panel->IsPlaySound);  // the first selection only arms the sound of the next ones
    // A second press of the same tab while the page is under way asks nothing more.
    panel->TogglePlace(0);
    EXPECT_EQ(scoreRequests().size(), 1u);
    cache("termscore", 0, 0, {row(7, "300")});
    EXPECT_FALSE(panel->resLoadingObj->activeSelf());
    UIManager::UIMCloseWindow(RankPanel::kName, false, false);
    frame();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(scoreRequests().size(), 1u);
}

TEST_F(RankPanelTest, ATermGivenOnOpeningIsTheTermAndThePlaceStartsAtZero) {
    const WindowParams params{{"ranktype2", 1}};
    RankPanel* panel = open(&params);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rankTerm, 1);
    EXPECT_EQ(panel->rankPlace, 0);
    ASSERT_EQ(scoreRequests().size(), 1u);
    EXPECT_EQ(scoreRequests()[0]->params()->term(), 1);
}

TEST_F(RankPanelTest, TheLegionWeekOnTheFollowedTabMovesToTheWorldAndAsksTheLegionService) {
    cache("termscore", 0, 0, {row(7, "300")});
    cache("termscore", 0, 2, {row(7, "300")});
    RankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->TogglePlace(2);
    const auto scores = scoreRequests().size();
    const auto legions = sentOf(C::MSG_LEGION_RANK);
    panel->ToggleType("legionweek", true);
    EXPECT_TRUE(panel->IsPlaySound);
    EXPECT_EQ(panel->rankPlace, 0);
    EXPECT_EQ(panel->GetCurType(), "legionweek_0_0");
    EXPECT_EQ(scoreRequests().size(), scores);
    EXPECT_EQ(sentOf(C::MSG_LEGION_RANK), legions + 1);
    EXPECT_FALSE(panel->togfg[2]->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->legionrankrule->activeSelf());
    // The followed players' rows went with the switch; a refusal leaves the loading until a reply comes.
    EXPECT_TRUE(names(*panel).empty());
    EXPECT_TRUE(panel->resLoadingObj->activeSelf());
    protocol::LegionRankResponse refusal;
    refusal.set_responseBase(base(C::MSG_LEGION_RANK, 5));
    receive(2, C::MSG_LEGION_RANK, refusal);
    EXPECT_TRUE(panel->resLoadingObj->activeSelf());
    EXPECT_TRUE(names(*panel).empty());
    EXPECT_TRUE(panel->pendingKey().empty());

    // The legions come: a player in no legion sees them in their pane and the hint in his own strip.
    protocol::LegionRankResponse reply;
    reply.set_responseBase(base(C::MSG_LEGION_RANK, 1));
    auto data = std::make_shared<protocol::LegionRankResponse::Data>();
    for (const auto& [id, name] : {std::pair{901, "Iron Wolves"}, std::pair{902, "Red Dawn"}}) {
        auto legion = std::make_shared<protocol::LegionRank>();
        legion->set_id(id);
        legion->set_name(std::string(name));
        legion->set_value(std::string("1200"));
        legion->set_lv(3);
        data->legion().push_back(legion);
    }
    data->set_type(std::string("legionweek"));
    data->set_term(0);
    data->set_place(0);
    data->set_my(0);
    reply.set_data(data);
    receive(2, C::MSG_LEGION_RANK, reply);
    frame();
    EXPECT_FALSE(panel->resLoadingObj->activeSelf());
    EXPECT_FALSE(panel->rankListObj->activeSelf());
    EXPECT_TRUE(panel->legionPaneObj->activeSelf());
    EXPECT_EQ(cells<LegionRankItem>(*panel->legionRankPanel).size(), 3u);  // two legions, the blank row
    EXPECT_TRUE(names(*panel).empty());
    EXPECT_TRUE(panel->unlegiondesObj->activeSelf());
    EXPECT_FALSE(panel->self_1Obj->activeSelf());
    EXPECT_TRUE(panel->self_2Obj->activeSelf());
    // The legions' rows take the pinned strip into their pane, where it stays above the own strip.
    for (int i = 0; i < 3; ++i) frame();
    auto* strip = panel->selfObj->GetComponent<engine::ui::RectTransform>();
    ASSERT_EQ(strip->parent(), panel->legionPaneObj->transform());
    const auto pinned = strip->screenRect();
    const auto pane = panel->legionPaneObj->GetComponent<engine::ui::RectTransform>()->screenRect();
    const auto own =
        panel->self_1Obj->transform()->parent()->GetComponent<engine::ui::RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(pinned.x, pane.x);
    EXPECT_FLOAT_EQ(pinned.xMax(), pane.xMax());
    EXPECT_GE(pinned.y, own.yMax());
}

TEST_F(RankPanelTest, RowsSortByValueThenTimeThenTmpWithTheBlankRowOnlyWhenNeeded) {
    const std::int64_t me = Player::current()->user->id();
    struct Case {
        const char* why;
        Records<protocol::Rank> rows;
        int my;
        std::vector<std::string> expected;
    };
    const std::string own = "p" + std::to_string(me);
    const Case cases[] = {
        {"fractions by float, not ranked: a blank row",
         {row(1, "12.5"), row(2, "12.9"), row(3, "3")},
         0,
         {"p2", "p1", "p3", "NULL"}},
        {"equal values by time, then tmp; a value that is no number last",
         {row(1, "50", 9), row(2, "x"), row(3, "50", 4, 2), row(4, "50", 4, 1)},
         0,
         {"p4", "p3", "p1", "p2", "NULL"}},
        {"ranked within the last five rows: no blank row",
         {row(1, "9"), row(2, "8"), row(me, "7"), row(4, "6"), row(5, "5"), row(6, "4")},
         3,
         {"p1", "p2", own, "p4", "p5", "p6"}},
        {"ranked above the last five rows: a blank row",
         {row(me, "9"), row(2, "8"), row(3, "7"), row(4, "6"), row(5, "5"), row(6, "4")},
         1,
         {own, "p2", "p3", "p4", "p5", "p6", "NULL"}},
    };
    RankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        cache("termscore", 0, 0, c.rows, c.my, "7");
        frame();
        EXPECT_EQ(names(*panel), c.expected);
    }
}

TEST_F(RankPanelTest, TopPlacesShowSpritesTheOwnRowIsLightAndAnUnrankedPlayerShowsTheFloor) {
    const std::int64_t me = Player::current()->user->id();
    RankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    cache("termscore", 0, 0, {row(1, "90"), row(2, "80"), row(3, "70"), row(me, "60"), row(5, "50")}, 4,
          "60");
    for (int i = 0; i < 5; ++i) frame();
    const auto list = rows(*panel);
    ASSERT_GE(list.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(list[i]->RankIdImg->enabled()) << i;
        EXPECT_FALSE(list[i]->rankId->enabled()) << i;
    }
    EXPECT_EQ(list[0]->RankIdImg->sprite(), list[0]->RankId1Sp);
    EXPECT_FALSE(list[3]->RankIdImg->enabled());
    EXPECT_EQ(list[3]->rankId->text(), "4");
    EXPECT_TRUE(list[3]->lightBg->enabled());
    EXPECT_EQ(list[3]->name->color(), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(list[4]->name->color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(panel->rankIdTx->text(), "4");
    EXPECT_EQ(panel->selfProperty1Tx->text(), "60");
    // Released, the own row's cell is white again.
    list[3]->objDisable(nullptr);
    EXPECT_FALSE(list[3]->lightBg->enabled());
    EXPECT_EQ(list[3]->name->color(), glm::vec4(1, 1, 1, 1));
    // Not ranked: "-" and the floor of the first band; an empty ranking only the blank row.
    cache("termscore", 0, 0, {}, 0, "0");
    EXPECT_EQ(panel->rankIdTx->text(), "-");
    EXPECT_EQ(panel->selfProperty1Tx->text(),
              std::to_string(DataAccessor::instance().scoGetData()->ScoreGet("10001")->scoreMin));
    EXPECT_EQ(names(*panel), std::vector<std::string>{"NULL"});
}

// A legion's emblem key names its sprite ("0" shows "1"); a key that is no plain asset name shows "1".
TEST_F(RankPanelTest, ALegionEmblemZeroShowsOneAndAKeyNamesItsSprite) {
    cache("termscore", 0, 0, {});
    RankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    cache("termactive", 0, 0, {row(11, "500.3", 0, 0, "0"), row(12, "400.2", 0, 0, "../x")});
    panel->ToggleType("termactive", true);
    frame();
    const auto list = rows(*panel);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0]->rankData_->country(), std::optional<std::string>("1"));
    const std::vector<std::pair<std::optional<std::string>, std::string>> keys{
        {"0", "1"}, {"12", "12"},       {"../x", "1"}, {"legion_icon_1", "legion_icon_1"},
        {"", "1"},  {std::nullopt, "1"}};
    for (const auto& [photo, icon] : keys)
        EXPECT_EQ(rank_icons::legionIconName(photo), icon) << photo.value_or("none");
}

TEST_F(RankPanelTest, ThePinnedStripFollowsTheLockingRowOnly) {
    RankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* strip = panel->selfObj.get();
    ASSERT_NE(strip, nullptr);
    panel->setSelfObjEnable(false, nullptr, true, false);  // the own row is in view: hidden and locked
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_FALSE(panel->otherCan);
    panel->setSelfObjEnable(true, nullptr, false, false);  // another row asks: no effect while locked
    EXPECT_FALSE(strip->activeSelf());
    panel->setSelfObjEnable(true, nullptr, false, true);  // the own row left the view
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_TRUE(panel->otherCan);

    // The other rows ask every fixed step: once a frame does it, and any other request in between
    // (a new ranking hides the strip, the own row locks it) makes the next ask count again.
    panel->askStripShown(nullptr, 7);
    panel->setSelfObjEnable(false, nullptr, false, true);
    EXPECT_FALSE(strip->activeSelf());
    panel->askStripShown(nullptr, 7);
    EXPECT_TRUE(strip->activeSelf());
    panel->setSelfObjEnable(false, nullptr, true, false);
    panel->askStripShown(nullptr, 7);
    EXPECT_FALSE(strip->activeSelf());
}

TEST_F(RankPanelTest, ADoubleClickOnFollowSendsOneApplication) {
    auto watched = std::make_shared<protocol::User>();
    watched->set_id(800004);
    watched->set_nickname("Osk");
    watched->set_lv(30);
    SocialCaster::watchUser_ = watched;
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow(RankPersonWindow::kName, nullptr, request);
    frame();
    auto* go = UIManager::UIMGetOpened(RankPersonWindow::kName);
    ASSERT_NE(go, nullptr);
    auto* card = go->GetComponent<RankPersonWindow>();
    EXPECT_EQ(card->nameTx->text(), "Osk");
    EXPECT_EQ(card->lvTx->text(), "LV.30");
    ASSERT_TRUE(card->focusBtnObj->activeSelf());
    card->ApplyBtn();
    card->ApplyBtn();
    EXPECT_EQ(sentOf(C::MSG_FRIEND_APPLY), 1u);
    SocialCaster::watchUser_ = nullptr;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The level-up plays its sequence once, fading the icon to full opacity (1, not 255) before it
// shrinks to 0.8 of its size and shows the band's name.
TEST_F(RankPanelTest, TheRankLevelUpPlaysOnceAndEndsOpaque) {
    const WindowParams params{{"rankId", std::string("10001")}};
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow(RankLvupWindow::kName, &params, request);
    frame();
    auto* go = UIManager::UIMGetOpened(RankLvupWindow::kName);
    ASSERT_NE(go, nullptr);
    auto* window = go->GetComponent<RankLvupWindow>();
    window->onPlayRankLvupMove();
    window->onPlayRankLvupMove();
    EXPECT_TRUE(window->sequenceStarted());
    for (int i = 0; i < 2000 && !window->rankName1->enabled(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frame();
    }
    ASSERT_TRUE(window->rankName1->enabled());
    EXPECT_FLOAT_EQ(window->rankLvupImg->color().a, 1.0f);
    EXPECT_NEAR(window->rankLvupImg->transform()->localScale().x, 0.8f, 1e-4);
    EXPECT_EQ(window->rankName1->text(), Localization::Get("score_name_10001"));
}

}  // namespace
}  // namespace game

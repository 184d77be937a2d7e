#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "data/TableFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/EndOfBattleTypes.h"
#include "screens/results/CommonRankResultWindow.h"
#include "screens/results/FightingResultItem.h"
#include "screens/results/FightingResultItemData.h"
#include "screens/results/FightingResultRankCommon3.h"
#include "screens/results/FightingResultRankPickItem.h"
#include "screens/results/FightingResultWindow.h"
#include "screens/results/FightingTeamRankWindow.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/ResultTypes.h"
#include "screens/results/WinGetItem.h"
#include "screens/results/WinLostNotice.h"
#include "services/room_team/RoomTeam.h"
#include "support/FakeRoomTeamServices.h"
#include "ui/ItemPanel.h"
#include "ui/TextSP.h"
#include "ui/UIManager.h"
#include "ui/UiWorld.h"

namespace game {
namespace {

constexpr std::int64_t kMe = 1001;

// The result window of a finished team battle in "teamfight" (3 to 1), the player level 4 before and
// after, with a reward of 1000 coins and -5 season points.
class ResultWindowTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        registerResultTypes(engine::TypeRegistry::global());
        DataAccessor::instance().loadDataText(readSampleData());
        world->facility<Services>().provide<RoomFlow>(flow);
        const std::string assets = std::string(GAME_SOURCE_DIR) + "/assets/sample";
        ASSERT_NE(engine::ui::instantiatePrefab(assets + "/Prefab/UI/UIRoot.json"), nullptr);
        UIManager::instance()->assetFolder = assets;
        auto user = std::make_shared<protocol::User>();
        user->set_id(kMe);
        user->set_lv(4);
        Player::instance().user = user;
        Localization::Set("en", Localization::Dictionary{{"ui_success", "Victory"},
                                                         {"room_name_teamfight", "Team fight"},
                                                         {"scene_name_scene_desert", "Desert"}});
        listenClean(true);
    }
    void TearDown() override {
        listenClean(false);
        Player::instance().plyLogout();
        UiWorld::TearDown();
    }
    void listenClean(bool on) {
        static int* counter = nullptr;
        counter = &cleans;
        static const Callback<> onClean([] { ++*counter; });
        Messenger::SetListener(on, gameEventName(GameEvents::EVT_BATTLE_CLEAN), onClean);
    }
    RoomTeam& services() { return *RoomTeam::of(Player::current()); }
    FightingResultWindow* openRoom(const std::string& roomNo = "teamfight",
                                   const std::string& scene = "scene_desert",
                                   const std::function<void(protocol::RoomUser&)>& tweak = {},
                                   const std::string& lvBefore = "4") {
        RoomCaster& room = services().room;
        room.setRoomno(roomNo);
        room.roomId = "room-1";
        room.sceneId = scene;
        room.usScore = 3;
        room.themScore = 1;
        RoomCaster::roomState = RoomCaster::RoomState::OVER;
        auto me = std::make_shared<protocol::RoomUser>();
        me->set_id(kMe);
        me->set_teamid(1);
        me->set_lv(4);
        me->set_kill(3);
        auto reward = std::make_shared<protocol::RoomReward>();
        reward->set_guid(kMe);
        reward->set_tdollar(1000);
        reward->set_tscore(-5);
        me->set_reward(reward);
        if (tweak) tweak(*me);
        room.users.set(kMe, me);
        auto other = std::make_shared<protocol::RoomUser>();
        other->set_id(2002);
        other->set_teamid(2);
        room.users.set(2002, other);
        const WindowParams params{{"curExp", std::string("0")},
                                  {"mvpId", std::string("1001")},
                                  {"lv", lvBefore},
                                  {"teamscore", std::string("0")},
                                  {"upRank", std::string("0")}};
        UIManager::UIMShowWindow(FightingResultWindow::kWindowName, &params, {});
        auto* go = UIManager::UIMGetOpened(FightingResultWindow::kWindowName);
        return go ? go->GetComponent<FightingResultWindow>() : nullptr;
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) frame(0.05);
    }
    std::shared_ptr<fakes::RoomFlowFake> flow = std::make_shared<fakes::RoomFlowFake>();
    int cleans = 0;
};

TEST_F(ResultWindowTest, TheResultPageShowsTheOutcomeAndTheRecordPageCountsUpToTheExits) {
    FightingResultWindow* window = openRoom();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->curTab, "Page2");
    EXPECT_EQ(window->victorydefeatTx->text(), "Victory");
    EXPECT_EQ(window->playerTeam->text(), "3");
    EXPECT_EQ(window->resultmodeTx->text(), "Team fight-Desert");

    // An exit before the record page has run does nothing.
    window->QuitGame();
    EXPECT_EQ(cleans, 0);
    window->continueButton();
    window->ToggleTab("Page1");
    EXPECT_TRUE(window->isContinue);
    runFor(8);
    ASSERT_TRUE(window->continueObj->activeSelf());
    EXPECT_EQ(window->coinTx->text(), "+<color=#ffffffff>1000</color>");
    // A negative season reward shows red without a plus.
    EXPECT_EQ(window->getRankScoreTx->text(), "-5");
    EXPECT_EQ(window->getRankScoreTx->color(), window->redColor);

    // The layout switches pages by name; going back to the record page starts nothing again.
    const auto* toggle = engine::TypeRegistry::global().of<FightingResultWindow>().findMethod("ToggleTab");
    ASSERT_NE(toggle, nullptr);
    toggle->call(*window, engine::Argument(std::string("Page2")));
    EXPECT_TRUE(window->resultObj->activeSelf());
    EXPECT_FALSE(window->recordObj->activeSelf());
    toggle->call(*window, engine::Argument(std::string("Page1")));
    EXPECT_FALSE(window->resultObj->activeSelf());
    EXPECT_TRUE(window->continueObj->activeSelf());
    toggle->call(*window, engine::Argument(std::string("Page3")));
    EXPECT_EQ(window->curTab, "Page1");
}

// A figure that is not a whole number opens the result page with zeros, even for the tutorial.
TEST_F(ResultWindowTest, AParameterThatIsNoWholeNumberOpensTheResultPageWithZeros) {
    openRoom();
    UIManager::UIMCloseWindow(FightingResultWindow::kWindowName, false, false);
    frame();
    const WindowParams params{{"curExp", std::string("12abc")},
                              {"mvpId", std::int64_t{1001}},
                              {"lv", std::string("4")},
                              {"teamscore", std::string("0")},
                              {"upRank", std::string("0")}};
    UIManager::ShowRequest tutorial;
    tutorial.isTur = true;
    UIManager::UIMShowWindow(FightingResultWindow::kWindowName, &params, tutorial);
    auto* go = UIManager::UIMGetOpened(FightingResultWindow::kWindowName);
    auto* window = go ? go->GetComponent<FightingResultWindow>() : nullptr;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->curTab, "Page2");
    EXPECT_FALSE(window->isContinue);
    EXPECT_EQ(window->curLv, 0);
    EXPECT_EQ(window->mvpUserID, 0);
}

// Clicked away, the rank badge moves to its place on the page.
TEST_F(ResultWindowTest, TheRankBadgeMovesToItsPlaceWhenClickedAway) {
    FightingResultWindow* window = openRoom();
    ASSERT_NE(window, nullptr);
    window->rankMoveTarget = world->createObject("Badge", window->transform())->transform();
    window->rankLvupFinishedTarget = world->createObject("Place", window->transform())->transform();
    window->rankLvupFinishedTarget->setLocalPosition({120, -40, 0});
    window->onRankLvupFinishedClick();
    EXPECT_TRUE(window->isRankLvupFinished);
    runFor(0.3);
    EXPECT_EQ(window->rankMoveTarget->localPosition(), glm::vec3(120, -40, 0));
}

// A win-reward cell lights up for the reward the server granted, or for every cell with the all flag.
TEST_F(ResultWindowTest, AWinRewardCellLightsUpForTheGrantedRewardOrAll) {
    auto* go = world->createObject("Cell");
    auto* cell = go->AddComponent<WinGetItem>();
    cell->selectObj = world->createObject("Select", go->transform(), false);
    cell->wrd = {"crystal", 5};
    EXPECT_FALSE(cell->itemSelect(false));
    EXPECT_FALSE(cell->selectObj->activeSelf());
    services().room.curReceReward = WinRewardData{"crystal", 5};
    EXPECT_TRUE(cell->itemSelect(false));
    EXPECT_TRUE(cell->selectObj->activeSelf());
    cell->wrd = {"dollar", 1};
    cell->isSelected = false;
    EXPECT_TRUE(cell->itemSelect(true));
}

// A capture battle: the sums of the points, capped at the map's limit of 100; the player on team 1
// owns the red sum.
TEST_F(ResultWindowTest, ACaptureResultShowsTheCappedPercentages) {
    RoomCaster& room = services().room;
    room.roomTeamCaptureBattle = std::make_shared<protocol::RoomTeamCaptureBattle>();
    for (auto [red, blue] : {std::pair{70, 20}, std::pair{50, 40}}) {
        auto point = std::make_shared<protocol::RoomCapture>();
        point->set_redscore(red);
        point->set_bluescore(blue);
        room.roomTeamCaptureBattle->capture().push_back(point);
    }
    FightingResultWindow* window = openRoom("captureroom", "scene_capture");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->victorydefeatTx->text(), "Victory");
    EXPECT_EQ(window->playerTeam->text(), "100%");
    EXPECT_EQ(window->enemyTeam->text(), "60%");
}

// The notice shows the outcome's effect at once; in the scripted first battle it is always a win and, 3 s
// later, the way out of the room.
TEST_F(ResultWindowTest, TheNoticeShowsItsEffectAndInTheTutorialLeavesTheRoomAfterThreeSeconds) {
    openRoom();
    UIManager::UIMCloseWindow(FightingResultWindow::kWindowName, false, false);
    services().room.usScore = 0;
    UIManager::ShowRequest tutorial;
    tutorial.isTur = true;
    UIManager::UIMShowWindow(WinLostNotice::kWindowName, nullptr, tutorial);
    auto* go = UIManager::UIMGetOpened(WinLostNotice::kWindowName);
    auto* notice = go ? go->GetComponent<WinLostNotice>() : nullptr;
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->winEffectObj->activeSelf());
    EXPECT_FALSE(notice->lostEffectObj->activeSelf());
    runFor(2.9);
    EXPECT_EQ(cleans, 0);
    runFor(0.2);
    EXPECT_EQ(cleans, 1);
    runFor(4);
    EXPECT_EQ(cleans, 1);
}

// Two levels gained: the ring walks them, the level part shows the new level's rewards and holds the page
// until its continue control; then the figures count up and the exits show.
TEST_F(ResultWindowTest, TwoLevelsGainedShowTheLevelPartWithItsRewardsUntilItsContinue) {
    world->createObject("Pool")->AddComponent<ObjectCachePool>();
    FightingResultWindow* window = openRoom(
        "teamfight", "scene_desert", [](protocol::RoomUser& me) { me.set_lv(4); }, "2");
    ASSERT_NE(window, nullptr);
    window->continueButton();
    runFor(12);
    ASSERT_TRUE(window->lvLockObj->activeSelf());
    EXPECT_TRUE(window->isLvUp);
    EXPECT_TRUE(window->lvLockcontinueObj->activeSelf());
    EXPECT_FALSE(window->continueObj->activeSelf());
    ASSERT_TRUE(window->lvrewardItp);
    EXPECT_FALSE(window->lvrewardItp->itemList.empty());  // "r_lv4", the reward for reaching level 4
    const auto config = DataAccessor::instance().configGetData();
    EXPECT_EQ(window->nextMaxLvexp, config->dtcGetUserLevelUpExp(4));
    runFor(4);
    EXPECT_FALSE(window->continueObj->activeSelf());  // held by the level part
    window->LvContinueBtn();
    EXPECT_FALSE(window->lvLockObj->activeSelf());
    EXPECT_FALSE(window->isLvUp);
    runFor(8);
    EXPECT_TRUE(window->continueObj->activeSelf());
}

// A promotion holds the page until it is closed; the win-reward pick holds the exits while it shows.
TEST_F(ResultWindowTest, APromotionAndTheWinRewardPickHoldThePage) {
    registerEndOfBattleTypes(engine::TypeRegistry::global());
    services().room.upMilitary = true;
    services().room.isShowWinReward = true;
    FightingResultWindow* window = openRoom();
    ASSERT_NE(window, nullptr);
    window->continueButton();
    runFor(6);
    EXPECT_TRUE(window->militaryObj->activeSelf());
    EXPECT_FALSE(services().room.upMilitary);
    EXPECT_FALSE(window->totalObj->activeSelf());
    window->CloseMilitaryPart();
    runFor(8);
    EXPECT_FALSE(window->militaryObj->activeSelf());
    EXPECT_TRUE(UIManager::UIMIsOpened("WinRewardWindow"));
    EXPECT_FALSE(window->continueObj->activeSelf());
    services().room.isShowWinReward = false;
    runFor(0.3);
    EXPECT_TRUE(window->continueObj->activeSelf());
}

// The team battle's rank slider spans the player's band up to the next band's minimum; in the top band
// up to its own maximum.
TEST_F(ResultWindowTest, TheRankSliderSpansTheBandUpToTheNextOrInTheTopBandToItsMaximum) {
    const auto scores = DataAccessor::instance().scoGetData();
    const auto top = scores->KingScoreGet();
    ASSERT_TRUE(top);
    const int topLv = std::stoi(top->scoreId) - 10000;
    struct Case {
        int termlv;
        std::int64_t termscore;
    };
    for (const Case c : {Case{2, 150}, Case{topLv, top->scoreMin + 10}}) {
        SCOPED_TRACE(c.termlv);
        FightingResultWindow* window = openRoom("teamfight", "scene_desert", [&](protocol::RoomUser& me) {
            me.set_termlv(c.termlv);
            me.set_termscore(c.termscore);
        });
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isTeamBattle);
        window->continueButton();
        runFor(10);
        const auto band = scores->ScoreGet(std::to_string(10000 + c.termlv));
        const auto next = c.termlv == topLv ? nullptr : scores->ScoreGet(std::to_string(10001 + c.termlv));
        const std::int64_t bound = next ? next->scoreMin : band->scoreMax;
        EXPECT_EQ(window->curRankScoreTx->text(), std::to_string(c.termscore) + "/" + std::to_string(bound));
        EXPECT_NEAR(window->rankScoreSldier->value(),
                    float(c.termscore - band->scoreMin) / float(bound - band->scoreMin), 1e-4);
        UIManager::UIMCloseWindow(FightingResultWindow::kWindowName, false, false);
        frame();
    }
}

// A result row made from its template, as the panes' lists make them.
template <class Cell>
Cell* rowFromTemplate(const char* name, const char* objectName = "item&0") {
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/" + name + ".json");
    if (!go) return nullptr;
    go->setName(objectName);
    auto* cell = go->GetComponent<Cell>();
    if (cell) cell->objEnable();
    return cell;
}

// Module services that keep the friend applications sent.
struct ApplyingModules : PlayerModules {
    explicit ApplyingModules(std::vector<std::int64_t>& to) : applied(to) {}
    void sevFriendApplyRequest(std::int64_t guid) override { applied.push_back(guid); }
    std::vector<std::int64_t>& applied;
};
struct ApplyingModulesFactory : PlayerModulesFactory {
    explicit ApplyingModulesFactory(std::vector<std::int64_t>& to) : applied(to) {}
    std::unique_ptr<PlayerModules> create() override { return std::make_unique<ApplyingModules>(applied); }
    std::vector<std::int64_t>& applied;
};

// The ranked row: the own row light with black texts, a member of the other team in the enemy colours,
// an empty place invisible; the same member again keeps what was drawn; the add-friend image only once
// the room is over, also to a computer member, whose press switches the control off without applying.
TEST_F(ResultWindowTest, ARankedRowColoursByTeamHidesAnEmptyPlaceAndOffersFriendshipAfterTheBattle) {
    std::vector<std::int64_t> applied;
    const auto user = Player::instance().user;
    Player::instance().plyLogout();
    Services::current().provide<PlayerModulesFactory>(std::make_shared<ApplyingModulesFactory>(applied));
    Player::instance().user = user;
    openRoom();
    RoomCaster& room = services().room;
    auto* cell = rowFromTemplate<FightingResultRankCommon3>("FightingResultRankCommon3");
    ASSERT_NE(cell, nullptr);
    const auto mine = room.rmGetMember(kMe);
    cell->itemRefresh(FightingResultItemData(0, mine, false, false, true, true));
    EXPECT_EQ(cell->bg->color(), cell->selfBg);
    EXPECT_EQ(cell->userName->color(), FightingResultRankCell::TEXT_COLOR_BLACK);
    EXPECT_TRUE(cell->mvpImg->gameObject()->activeSelf());
    EXPECT_EQ(cell->lvTx->text(), "Lv4");
    EXPECT_FALSE(cell->focusImg->gameObject()->activeSelf());  // never to oneself

    auto enemy = room.rmGetMember(2002);
    enemy->set_name("Rival");
    cell->itemRefresh(FightingResultItemData(1, enemy, false, false, false, false));
    EXPECT_EQ(cell->bg->color(), cell->otherBg);
    EXPECT_EQ(cell->userName->color(), FightingResultRankCell::TEXT_COLOR_WHITE);
    EXPECT_EQ(cell->groupMark->color(), FightingResultRankCell::ENEMY_MARK_COLOR);
    EXPECT_EQ(cell->userName->text(), "Rival");
    EXPECT_TRUE(cell->focusImg->gameObject()->activeSelf());  // the room is over
    cell->groupMark->setColor({0, 1, 0, 1});
    cell->itemRefresh(FightingResultItemData(1, enemy, false, false, false, false));
    EXPECT_EQ(cell->groupMark->color(), glm::vec4(0, 1, 0, 1));  // the same member: not redrawn
    // A computer tank's add-friend image shows too; its press only switches the control off.
    enemy->set_controlby(1);
    cell->FocusUpdate();
    EXPECT_TRUE(cell->focusImg->gameObject()->activeSelf());
    EXPECT_TRUE(cell->focusBtn->interactable());
    cell->FocusBtn();
    EXPECT_FALSE(cell->focusBtn->interactable());
    EXPECT_TRUE(applied.empty());
    cell->FocusUpdate();
    EXPECT_FALSE(cell->focusBtn->interactable());  // left as the press set it
    enemy->set_controlby(0);
    cell->FocusUpdate();
    cell->FocusBtn();
    EXPECT_EQ(applied, std::vector<std::int64_t>{2002});

    RoomCaster::roomState = RoomCaster::RoomState::IN;
    cell->FocusUpdate();
    EXPECT_FALSE(cell->focusImg->gameObject()->activeSelf());
    RoomCaster::roomState = RoomCaster::RoomState::OVER;
    cell->itemRefresh(FightingResultItemData(2, nullptr, true, false, false, false));
    EXPECT_EQ(cell->canvasGroup->alpha(), 0.0f);
}

// The opposing-team row: its place from its object's name, the enemy colours, an empty place without its
// halves; the plunder row shows money before crystals.
TEST_F(ResultWindowTest, TheOpposingRowAndThePlunderRowShowTheirOwnFigures) {
    openRoom();
    RoomCaster& room = services().room;
    auto* row = rowFromTemplate<FightingResultItem>("FightingResultItem2", "item&2");
    ASSERT_NE(row, nullptr);
    auto enemy = room.rmGetMember(2002);
    enemy->set_kill(4);
    row->itemRefresh(FightingResultItemData(2, enemy, false, false, false, false));
    EXPECT_EQ(row->RankID->text(), "3");
    EXPECT_EQ(row->UserKillText->text(), "4");
    EXPECT_EQ(row->dpsTx->text(), "0");
    EXPECT_FALSE(row->SelfBg->gameObject()->activeSelf());
    EXPECT_EQ(row->markImg->color(), glm::vec4(233 / 255.0f, 36 / 255.0f, 65 / 255.0f, 1));
    row->itemRefresh(FightingResultItemData(2, nullptr, true, false, false, false));
    EXPECT_FALSE(row->part1->activeSelf());
    EXPECT_FALSE(row->part2->activeSelf());

    auto* pick = rowFromTemplate<FightingResultRankPickItem>("FightingResultRankPickItem");
    ASSERT_NE(pick, nullptr);
    struct Case {
        int dollar, crystal;
        const char* shown;
    };
    for (const Case c : {Case{30, 5, "30"}, Case{0, 5, "5"}, Case{0, 0, "0"}}) {
        enemy->set_robdollar(c.dollar);
        enemy->set_robcrystal(c.crystal);
        pick->itemRefresh(FightingResultItemData(0, enemy, false, false, false, false));
        EXPECT_EQ(pick->pickCount->text(), c.shown) << c.dollar << "/" << c.crystal;
    }
}

// A duel with one member left: the notice shows the win only when that member is the player.
TEST_F(ResultWindowTest, TheDuelNoticeShowsTheLossWhenAnotherPlayerIsTheOneLeft) {
    for (const auto& [left, won] : {std::pair{kMe, true}, std::pair{std::int64_t{2002}, false}}) {
        openRoom("pvproom");
        UIManager::UIMCloseWindow(FightingResultWindow::kWindowName, false, false);
        RoomCaster& room = services().room;
        room.users.erase(left == kMe ? 2002 : kMe);
        room.usScore = 0;
        room.themScore = 0;
        UIManager::UIMShowWindow(WinLostNotice::kWindowName, nullptr, {});
        auto* go = UIManager::UIMGetOpened(WinLostNotice::kWindowName);
        auto* notice = go ? go->GetComponent<WinLostNotice>() : nullptr;
        ASSERT_NE(notice, nullptr) << left;
        EXPECT_EQ(notice->winEffectObj->activeSelf(), won) << left;
        EXPECT_EQ(notice->lostEffectObj->activeSelf(), !won) << left;
        UIManager::UIMCloseWindow(WinLostNotice::kWindowName, false, false);
        frame(0.05);
    }
}

// Each exit records where the garage goes next and leaves the room once, however often it is pressed.
TEST_F(ResultWindowTest, EachExitSetsTheGarageChoiceAndLeavesOnce) {
    using Exit = void (FightingResultWindow::*)();
    const std::pair<Exit, int> exits[] = {{&FightingResultWindow::QuitGame, 0},
                                          {&FightingResultWindow::onClickGoGar, 1},
                                          {&FightingResultWindow::onClickGoTe, 2},
                                          {&FightingResultWindow::onClickGoDr, 3}};
    int expectedCleans = 0;
    for (const auto& [exit, choice] : exits) {
        FightingResultWindow* window = openRoom();
        ASSERT_NE(window, nullptr);
        window->continueButton();
        runFor(8);
        services().team.IsGoGar = -1;
        (window->*exit)();
        (window->*exit)();
        window->QuitGame();
        EXPECT_EQ(services().team.IsGoGar, choice);
        EXPECT_EQ(cleans, ++expectedCleans) << choice;
        UIManager::UIMCloseWindow(FightingResultWindow::kWindowName, false, false);
        frame();
    }
    EXPECT_EQ(std::count(flow->frames.begin(), flow->frames.end(), "gf_garage"), 4);
}

// The in-battle board refreshes once a second while it shows, in any mode, and stops when hidden; its
// close button hides the board itself.
TEST_F(ResultWindowTest, TheBoardRefreshesEverySecondUntilItIsHidden) {
    auto* board = world->createObject("Board")->AddComponent<FightingTeamRankWindow>();
    board->curPlayMode = "PVE";
    board->onOpen();
    EXPECT_EQ(board->refreshCount, 1);
    runFor(0.9);
    EXPECT_EQ(board->refreshCount, 1);
    runFor(0.2);
    EXPECT_EQ(board->refreshCount, 2);
    board->CloseWindow();
    EXPECT_FALSE(board->gameObject()->activeSelf());
    runFor(3);
    EXPECT_EQ(board->refreshCount, 2);
}

// A room given no map yet, or one the scene table lacks, has no seat count; the score board still lists
// every member of the side.
TEST_F(ResultWindowTest, ABoardOfARoomWithoutAKnownMapListsItsMembers) {
    for (const std::string scene : {"", "scene_nowhere"}) {
        RoomCaster& room = services().room;
        room.setRoomno("teamfight");
        room.sceneId = scene;
        auto me = std::make_shared<protocol::RoomUser>();
        me->set_id(kMe);
        me->set_teamid(1);
        room.users.set(kMe, me);
        EXPECT_EQ(results::scenePeople(), 0) << scene;
        auto* board = world->createObject("Board")->AddComponent<CommonRankResultWindow>();
        EXPECT_NO_THROW(board->refreshResult(0, false, 0)) << scene;
        EXPECT_EQ(board->peopleMax, 1) << scene;
    }
    services().room.sceneId = std::string("scene_desert");
    EXPECT_EQ(results::scenePeople(), 10);
}

// The result page shown again refills its panes: one pane per root however often the pages switch.
TEST_F(ResultWindowTest, SwitchingPagesKeepsOnePanePerRoot) {
    FightingResultWindow* window = openRoom();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i) {
        window->ToggleTab("Page1");
        frame();
        window->ToggleTab("Page2");
        frame();
        frame();
    }
    for (engine::Transform* root : {window->rankResultRoot3.get(), window->rankResultRoot4.get()}) {
        ASSERT_NE(root, nullptr);
        int panes = 0;
        for (engine::Transform* child : root->children())
            if (child->gameObject()->GetComponent<CommonRankResultWindow>()) ++panes;
        EXPECT_EQ(panes, 1);
    }
}

}  // namespace
}  // namespace game

/*
 * Opens the battle panel through the window manager over a prepared room and checks what it shows
 * and starts during a fight. Tests change the shared room first, then call the panel or broadcast
 * an event, and let frames run where timers or delays are involved. Room, player, tutorial state
 * and messenger are reached through statics, so several tests put a flag back or remove a listener
 * at their end. The panel reads the room number and members while it opens, which is why those are
 * set before open() wherever they matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Services.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/GameEventListeners.h"
#include "core/ObjectCache.h"
#include "core/TimerManager.h"
#include "core/TurManger.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/BattlePVPPanel.h"
#include "screens/battle_hud/BattlePanelDrag.h"
#include "screens/battle_hud/DestroyTurImg.h"
#include "screens/battle_hud/PauseWindow.h"
#include "screens/battle_hud/RewardCardItem.h"
#include "screens/battle_hud/UIScreenFollow3D.h"
#include "screens/battle_hud/UserPortrait.h"
#include "screens/results/FightingTeamRankWindow.h"
#include "screens/startup_login/SettingsHost.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"
#include "ui/SliderSP.h"
#include "ui/UIManager.h"

#include "ProbeEntity.h"
#include "ScreenWorld.h"

using namespace game;

namespace {

constexpr std::int64_t kMe = 1001, kOther = 1002;

// The control settings with the chosen and the default scheme held here.
struct Controls : AbsentSettingsHost {
    // Reads and writes share this one field, so a test can switch the scheme by hand and the panel
    // sees it on its next call.
    bool simple = true;
    bool simpleOperate() override { return simple; }
    void setSimpleOperate(bool on) override { simple = on; }
};

// The battle panel from the sample template over a room with the player and one other member.
class BattlePVPPanelTest : public ScreenWorld {
protected:
    // The base world comes first, as the timer object is created in it. If the room instance is
    // missing, the fatal assertion stops here and gtest skips the test body, so room() is not
    // dereferenced as null.
    void SetUp() override {
        ScreenWorld::SetUp();
        world->createObject("Timers")->AddComponent<TimerManager>();
        Player::current()->user->set_id(kMe);
        Player::current()->user->set_lv(20);
        ASSERT_NE(RoomCaster::instance, nullptr);
        room().setRoomno(std::string("teamfight"));
        room().users.set(kMe, member(kMe, 0));
        room().users.set(kOther, member(kOther, 0));
    }
    // The timers are popped while the world that holds the TimerManager still stands; the base
    // tears that world down afterwards.
    void TearDown() override {
        TimerManager::tmmPopAll();
        ScreenWorld::TearDown();
    }
    static RoomCaster& room() { return *RoomCaster::instance; }
    // Makes a new record on each call, so setting it under an existing id replaces the old member,
    // its team included. Id 1002 gets the name "p1002", which the kill line and the damage rows
    // are checked against.
    static std::shared_ptr<protocol::RoomUser> member(std::int64_t id, int kills) {
        auto u = std::make_shared<protocol::RoomUser>();
        u->set_id(id);
        u->set_name("p" + std::to_string(id));
        u->set_kill(kills);
        return u;
    }
    // Returns null when the window did not open or carries no BattlePVPPanel, so the tests assert
    // on the result before using it.
    BattlePVPPanel* open() {
        UIManager::UIMShowPanel(BattlePVPPanel::kWindowName, nullptr);
        auto* go = UIManager::UIMGetOpened(BattlePVPPanel::kWindowName);
        return go ? go->GetComponent<BattlePVPPanel>() : nullptr;
    }
    static RMKillMsg kill(std::int64_t killer, std::int64_t killed) {
        RMKillMsg m;
        m.killerId = killer;
        m.killedId = killed;
        return m;
    }
};

TEST_F(BattlePVPPanelTest, OpenAddsTheTwentyEightSubscriptionsAndCloseRemovesThem) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->subscriptionCount(), BattlePVPPanel::kSubscriptions);
    // Closed directly on the component, so the object stays usable and the same panel can be
    // opened again below.
    panel->close(false);
    EXPECT_EQ(panel->subscriptionCount(), 0u);
    // A second open gets every event once: the count shows one subscription per event.
    panel->open(nullptr);
    int scores = 0;
    const auto counter = Callback<>([&] { ++scores; });
    // The counter listens beside the panel's own handlers, so subscriptionCount() does not include
    // it. One broadcast has to reach it exactly once.
    listenGameEvent(true, GameEvents::EVT_SCORE_UPDATE, counter);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_SCORE_UPDATE), false);
    EXPECT_EQ(scores, 1);
    EXPECT_EQ(panel->subscriptionCount(), BattlePVPPanel::kSubscriptions);
    // The callback holds a reference to the local count, so it must leave the static messenger
    // before this function returns.
    listenGameEvent(false, GameEvents::EVT_SCORE_UPDATE, counter);
}

TEST_F(BattlePVPPanelTest, ResumingOpensOnePauseWindowUnlessTheBattleIsOver) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Going to the background opens nothing; only the return, with false, brings the pause window.
    panel->OnApplicationPause(true);
    EXPECT_FALSE(UIManager::UIMIsOpened("PauseWindow"));
    panel->OnApplicationPause(false);
    EXPECT_TRUE(UIManager::UIMIsOpened("PauseWindow"));
    // The total number of windows is compared, since UIMIsOpened would also be true with two pause
    // windows on top of each other.
    const int windows = UIManager::getCurWindowCount();
    panel->showPasueWindow();  // a second tap on pause
    EXPECT_EQ(UIManager::getCurWindowCount(), windows);
    // Clears the window opened above, so that the last check can only see a new one. The flag is
    // then set by hand, because Gamefinish would also open its own follow-up window.
    UIManager::UIMCloseAllWindow(false);
    panel->isGameFinish = true;
    panel->OnApplicationPause(false);
    EXPECT_FALSE(UIManager::UIMIsOpened("PauseWindow"));
}

TEST_F(BattlePVPPanelTest, AReloadShowsItsSecondsOnlyFromSevenTenths) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // These widgets come from the sample template; without them the checks below would read
    // through null.
    ASSERT_TRUE(panel->reloadObj && panel->cdTx);
    struct Case {
        float seconds;
        bool shown;
    };
    for (const Case c : {Case{0.5f, false}, Case{0.7f, true}, Case{3.0f, true}}) {
        // Two frames make 0.2 seconds, less than the shortest reload of 0.5, so hidden seconds
        // there mean the threshold and not a reload that has already ended. 0.7 itself counts as
        // shown.
        panel->chkBulletCount(c.seconds);
        frame(0.1);
        frame(0.1);
        EXPECT_EQ(panel->cdTx->enabled(), c.shown) << c.seconds;
        if (c.shown) {
            EXPECT_NE(panel->cdTx->text().find("sec"), std::string::npos) << panel->cdTx->text();
        }
        // A zero ends the running reload, so the next case does not start with the text of this
        // one.
        panel->chkBulletCount(0);
    }
}

TEST_F(BattlePVPPanelTest, KillsCountStreaksAndTheTenthKill) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    bool tenth = false;
    const auto ten = Callback<bool>([&](bool) { tenth = true; });
    listenGameEvent(true, GameEvents::EVT_TEN_KILL_NOTICE, ten);
    for (int k = 1; k <= 7; ++k) {
        // The room's kill total is updated before the message, as the panel reads the killer's
        // record while it handles the kill.
        room().users.set(kMe, member(kMe, k));
        panel->analyzeRMKillMsg(kill(kMe, kOther));
    }
    // After seven kills the icons stop at six, while the voice goes on to the seventh kill's line.
    EXPECT_EQ(panel->killIconCount, 6);
    EXPECT_EQ(panel->killvoiceValue, "room_kill7");
    int shown = 0;
    for (const auto& icon : panel->killiconfronts) shown += icon && icon->activeSelf();
    EXPECT_EQ(shown, 6);
    EXPECT_FALSE(tenth);
    // The notice follows the kill total in the room record, not the streak: the record jumps to 10
    // while this is only the eighth kill the panel has seen.
    room().users.set(kMe, member(kMe, 10));
    panel->analyzeRMKillMsg(kill(kMe, kOther));
    EXPECT_TRUE(tenth);
    // A kill naming nobody of the room changes nothing and raises nothing.
    panel->analyzeRMKillMsg(kill(77, 78));
    // Seven kills and the one with the total of 10 make 8; the kill between 77 and 78 is not
    // added.
    EXPECT_EQ(panel->killingcount, 8);
    // Removed because the callback writes to a local variable through a reference.
    listenGameEvent(false, GameEvents::EVT_TEN_KILL_NOTICE, ten);
}

TEST_F(BattlePVPPanelTest, AHealShowsTheGainForTwoSeconds) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->PlayerHp_Top && panel->addValueTx);
    // The gain is worked out from the bar's present share: 0.4 of 1000 is 400, so new health of
    // 550 shows +150 and 55%.
    panel->PlayerHp_Top->setRValue(0.4f);
    panel->tankBloodUpdate(kMe, 550, 1000);
    EXPECT_TRUE(panel->addValueTx->enabled());
    EXPECT_EQ(panel->addValueTx->text(), "+150");
    EXPECT_EQ(panel->plyCurHpText->text(), "55%");
    // Checks at 1.9 and 2.2 seconds leave room on both sides of the two-second mark, so summed
    // frame times cannot tip the result.
    for (int i = 0; i < 19; ++i) frame(0.1);
    EXPECT_TRUE(panel->addValueTx->enabled());
    for (int i = 0; i < 3; ++i) frame(0.1);
    EXPECT_FALSE(panel->addValueTx->enabled());
}

TEST_F(BattlePVPPanelTest, TheClockShowsNothingOnItsFirstTick) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    const std::string before = panel->MainTimeText1->text();
    room().SetStart();
    room().isRebackRoom = true;
    // The end lies 91 seconds ahead in milliseconds. By the first tick a little less is left,
    // which makes 90 whole seconds: the value is already stored, but the text changes only on the
    // next tick.
    room().roomEndTime = room().rmGetCurSevRmTime() + 91'000;
    frame(0.6);
    EXPECT_EQ(panel->MainTimeText1->text(), before);
    EXPECT_EQ(panel->_gameLeftTime, 90);
    frame(0.6);
    EXPECT_NE(panel->MainTimeText1->text(), before);
    // Puts the flag back on the shared room.
    room().isRebackRoom = false;
}

// Before the real start the banner waits; from the real start it counts 3, 2, 1 a second apart, shows
// "Go!" with the controls free at the fourth second and the rule text at the fifth, when the room counts
// as started, and goes at the seventh.
TEST_F(BattlePVPPanelTest, TheCountRunsFromTheRealStartAndTheRoomStartsAfterIt) {
    room().roomStartTime = room().rmGetCurSevRmTime();  // the room-in: the start is due 3 s later
    room().roomEndTime = 0;
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Reads the label anew at each call, so the steps below compare the text of that moment.
    const auto count = [&] { return panel->reducetime->text(); };
    const auto seconds = [&](double s) {
        // Adding 0.5 before the cast rounds to the nearest frame count: 1.1 / 0.05 may come out
        // just under 22 and would otherwise be cut to 21 frames.
        for (int i = 0; i < static_cast<int>(s / 0.05 + 0.5); ++i) frame(0.05);
    };
    frame(0.05);
    EXPECT_EQ(panel->ReduceTimeDes->text(), "ui_battlepvp_wait_des");
    EXPECT_TRUE(panel->reducetimepart->activeSelf());
    // While the canvas group does not block raycasts, touches pass the controls by; the player
    // cannot act until the count is over.
    EXPECT_FALSE(panel->canvasgroup->blocksRaycasts());
    seconds(3);
    // What the real-start broadcast does.
    room().roomEndTime = room().rmGetCurSevRmTime() + 60'000;
    room().SetStart();
    room().isreadyResponse = true;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_REAL_START), false);
    EXPECT_EQ(panel->ReduceTimeDes->text(), "ui_battle_will_start");
    EXPECT_EQ(count(), "");
    EXPECT_FALSE(panel->canvasgroup->blocksRaycasts());
    // The first wait of 1.1 puts the checks a tenth past the second: at 1.1, 2.1, 3.1 and 4.1
    // seconds after the broadcast. The empty text of the last step is the moment the banner
    // changes to the start line.
    const std::vector<std::pair<double, std::string>> steps = {{1.1, "3"}, {1, "2"}, {1, "1"}, {1, ""}};
    for (const auto& [wait, shown] : steps) {
        seconds(wait);
        EXPECT_EQ(count(), shown);
        // SetStart was called above, yet isStart() stays false through these steps; it turns true
        // only with the check at 5.1 seconds.
        EXPECT_FALSE(room().isStart());
    }
    EXPECT_EQ(panel->ReduceTimeDes->text(), "ui_battle_start");
    EXPECT_TRUE(panel->canvasgroup->blocksRaycasts());
    seconds(1);
    EXPECT_TRUE(room().isStart()) << "five seconds after the real start";
    EXPECT_EQ(panel->ReduceTimeDes->text(), "ui_battle_TEAM_BATLE");
    seconds(2);
    EXPECT_FALSE(panel->reducetimepart->activeSelf());
}

// An entity's room record by its kind; the killer and victim names in their team's colours, a
// building under its row's name; the team kill sum and flags; the position helpers.
TEST_F(BattlePVPPanelTest, TheMemberLookUpsNamesSumsAndPositionHelpers) {
    // The look-ups go through the entity's kind, so an entity manager and one probe of each kind
    // have to exist before them.
    world->createObject("Entities")->AddComponent<EntityManager>();
    const auto entity = [&](std::int64_t id, const char* kind) {
        world->createObject("E" + std::to_string(id))->AddComponent<ProbeEntity>()->take(id, kind);
    };
    entity(kMe, "tank");
    entity(kOther, "aitank");
    entity(77, "npc");
    auto boss = std::make_shared<protocol::RoomBuilding>();
    boss->set_id(77);
    boss->set_buildingno(std::string("boss1"));
    room().building.set(77, boss);
    // The two members are on opposite sides, so the kill line has to use both colours, and the
    // sums per team differ from the total.
    room().users.get(kMe)->set_teamid(1);
    room().users.get(kOther)->set_teamid(2);
    room().users.get(kMe)->set_kill(2);
    room().users.get(kOther)->set_kill(3);
    EXPECT_EQ(BattlePVPPanel::EntiyToRoomUser(kOther), room().users.get(kOther));
    EXPECT_EQ(BattlePVPPanel::EntiyToRoomUser(77), nullptr) << "a building is no member";
    EXPECT_EQ(BattlePVPPanel::EntiyToRoomBoss(77), boss);
    EXPECT_EQ(BattlePVPPanel::EntiyToRoomBoss(kMe), nullptr);
    EXPECT_EQ(BattlePVPPanel::EntiyToRoomUser(555), nullptr) << "no entity";

    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->killerNoTx = world->createObject("Killer")->AddComponent<engine::ui::Text>();
    panel->bekillerNoTx = world->createObject("Victim")->AddComponent<engine::ui::Text>();
    // The player is on team 1, so the killer from team 2 is red and the player's own name gets the
    // light blue.
    panel->killNoShow(kOther, kMe);
    EXPECT_EQ(panel->killerNoTx->text(), "<color=red>p1002</color>");
    EXPECT_EQ(panel->bekillerNoTx->text(), "<color=#6afffe>p1001</color>");
    panel->killNoShow(77, kMe);
    EXPECT_EQ(panel->killerNoTx->text(), "<color=red>npc_name_boss1</color>");
    panel->killNoShow(0, kOther);
    EXPECT_EQ(panel->killerNoTx->text(), "<color=red>p1002</color>")
        << "the victim's name, outside every team";
    // No entity has the id 555: the name is left empty, but the colour tags are still written.
    panel->killNoShow(555, kOther);
    EXPECT_EQ(panel->killerNoTx->text(), "<color=red></color>");

    EXPECT_EQ(BattlePVPPanel::getTeamKill(1), 2);
    EXPECT_EQ(BattlePVPPanel::getTeamKill(2), 3);
    // Team 0 stands for no filter and adds both sides: 2 + 3 = 5.
    EXPECT_EQ(BattlePVPPanel::getTeamKill(0), 5);
    panel->updateTeamFlags();
    // The flags do not show the kill sums: the teams have 2 and 3 kills here, and both still read
    // 0.
    EXPECT_EQ(panel->Team1FlagText->text(), "0");
    EXPECT_EQ(panel->Team2FlagText->text(), "0");

    EXPECT_EQ(BattlePVPPanel::ignoreY({1, 2, 3}), glm::vec3(1, 0, 3));
    const glm::vec3 centre{10, 0, -5};
    // The bounds start reversed, so the first sample replaces both. With an even spread, each end
    // beyond 1.5 holds an eighth of the range, and 400 samples missing it is practically
    // impossible.
    glm::vec3 low{1e9f}, high{-1e9f};
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 p = BattlePVPPanel::GetRandomV3(centre, 2.0f);
        low = glm::min(low, p - centre);
        high = glm::max(high, p - centre);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(low[axis], -2.0f);
        EXPECT_LE(high[axis], 2.0f);
        EXPECT_LT(low[axis], -1.5f) << "spread over the whole range";
        EXPECT_GT(high[axis], 1.5f);
    }
}

TEST_F(BattlePVPPanelTest, EqualBossDamageListsInReverseOrder) {
    // Tanks 1 and 3 both have 50 and come in that order, but 3 is listed before 1. A plain stable
    // sort by damage would keep 1 first and fail here.
    const auto rows = BattlePVPPanel::orderDpsRows({{1, 50, 0}, {2, 80, 0}, {3, 50, 0}, {4, 10, 0}});
    std::vector<std::int64_t> ids;
    for (const auto& r : rows) ids.push_back(r.tankid);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 1, 4}));
}

TEST_F(BattlePVPPanelTest, RoomOverHandsOverByBattleType) {
    struct Case {
        const char* type;
        const char* handOver;
    };
    for (const Case c : {Case{"TEAM_BATLE", "WinLostNotice"}, Case{"TEAM_CAPTURE_BATLE", "WinLostNotice"},
                         Case{"PK_FREE_BATLE", "WinLostNotice"}, Case{"FREE_BATLE", "BattleResultWindow"},
                         Case{"", "BattleResultWindow"}}) {
        BattlePVPPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        // The type is set by hand after opening, so one room serves for every case; the empty type
        // takes the same way as FREE_BATLE.
        panel->roomBattleType = c.type;
        panel->curexp = 120;
        panel->Gamefinish(kOther);
        EXPECT_EQ(panel->lastHandOver(), c.handOver) << c.type;
        // Only the way to the result window fills the data checked here: the experience set above
        // and the id passed to Gamefinish as the best player.
        if (std::string(c.handOver) == "BattleResultWindow") {
            ASSERT_TRUE(panel->lastResultData()) << c.type;
            EXPECT_EQ(panel->lastResultData()->curexp, 120);
            EXPECT_EQ(panel->lastResultData()->mvpid, kOther);
            EXPECT_EQ(panel->lastResultData()->upRank, 0);
        }
        // Closes the panel, so the next round opens it again instead of reusing a finished battle.
        UIManager::UIMClosePanel();
    }
    // The tutorial hands over half a second later.
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    panel->roomBattleType = "TUTORIAL_FB";
    panel->Gamefinish(kMe);
    EXPECT_EQ(panel->lastHandOver(), "");
    // 0.3 and 0.6 seconds lie on either side of the half-second delay, so both a hand-over that
    // comes too early and one that never comes are noticed.
    frame(0.3);
    EXPECT_EQ(panel->lastHandOver(), "");
    frame(0.3);
    EXPECT_EQ(panel->lastHandOver(), "WinLostNotice");
}

TEST_F(BattlePVPPanelTest, TheAssistBadgeTakesTheStreaksPlaceAndATouchDismissesTheTutorialPicture) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    room().users.set(kMe, member(kMe, 3));
    // A kill first lights a streak icon and sets its voice, so that the assist has something to
    // replace.
    panel->analyzeRMKillMsg(kill(kMe, kOther));
    panel->killhelp();
    for (const auto& icon : panel->killiconfronts) EXPECT_FALSE(icon && icon->activeSelf());
    EXPECT_EQ(panel->killvoiceValue, "room_kill_assists");

    // The template may leave this reference empty, in which case a plain object stands in for the
    // picture.
    if (!panel->centerTrans) panel->centerTrans = world->createObject("TutorialPicture", panel->transform());
    panel->centerTrans->SetActive(true);
    auto* dismiss = world->createObject("Dismiss")->AddComponent<DestroyTurImg>();
    // The dismisser is created outside the panel and reaches the picture only through this
    // reference.
    dismiss->bpp = panel;
    engine::ui::PointerEventData press;
    dismiss->OnPointerDown(press);
    EXPECT_FALSE(panel->centerTrans->activeSelf());
}

// While the panel stands, the tutorial state lives on its novice overlay, with the overlay's objects.
TEST_F(BattlePVPPanelTest, ThePanelsOverlayHoldsTheTutorialState) {
    // Set before the panel exists, so the check after opening shows that the flag survives the
    // move to the overlay.
    TurManger::instance().battleTur = true;
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Fetched after open(), because the instance then lives on the panel's overlay object.
    TurManger& manager = TurManger::instance();
    ASSERT_TRUE(manager.gameObject());
    EXPECT_EQ(manager.gameObject()->name(), "NoviceOverlay");
    EXPECT_TRUE(manager.battleTur);
    ASSERT_TRUE(manager.turNotice && manager.maskCanvas);
    EXPECT_EQ(manager.turNotice->name(), "Notice");
    // The tutorial state is static and would otherwise reach the next test.
    manager.battleTur = false;
}

// The tank that killed the player carries revenge markers, on screen following it, until revenge.
TEST_F(BattlePVPPanelTest, TheKillersPlateShowsRevengeMarkersUntilTheRevenge) {
    auto* killer = world->createObject("KillerTank");
    auto* plate = world->createObject("Plate")->AddComponent<UserPortrait>();
    plate->uptInit(kOther, killer->transform(), "p1002", "", 0, 1);
    plate->setRevenge(true);
    ASSERT_TRUE(plate->miniCacheObj && plate->screenCacheObj);
    auto* follow = plate->screenCacheObj->GetComponent<UIScreenFollow3D>();
    ASSERT_TRUE(follow);
    EXPECT_TRUE(follow->enabled());
    EXPECT_EQ(follow->targetTrans.get(), killer->transform());
    EXPECT_FALSE(plate->miniCacheObj->GetComponent<UIScreenFollow3D>()->enabled());
    // Kept as a raw pointer, because the plate drops its own reference below and the marker still
    // has to be read after that. This works because the marker is switched off for reuse and not
    // destroyed.
    ObjectCache* shown = plate->screenCacheObj.get();
    plate->setRevenge(true);
    EXPECT_EQ(plate->screenCacheObj.get(), shown) << "one pair of markers";

    plate->setRevenge(false);
    EXPECT_FALSE(plate->miniCacheObj || plate->screenCacheObj);
    EXPECT_FALSE(shown->gameObject()->activeSelf()) << "back in the pool";
}

}  // namespace

namespace {

// The tutorial battle sets the default scheme to 0, so the switch it holds is the one it shows.
TEST_F(BattlePVPPanelTest, TheTutorialHoldsTheSchemeSwitchItShows) {
    auto controls = std::make_shared<Controls>();
    // Provided before the panel opens, since opening in the training room writes the default
    // scheme to these settings.
    Services::current().provide<ControlSettings>(controls);
    room().setRoomno(std::string("training"));
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(controls->defaultSimpleOperate(), 0);
    ASSERT_TRUE(panel->change1obj && panel->change1obj->activeSelf());
    EXPECT_EQ(panel->turOperateBtn(), panel->change1obj.get());
    auto* button = panel->change1obj->GetComponentInChildren<engine::ui::Button>(true);
    ASSERT_TRUE(button);
    // The switch is visible but cannot be pressed, so the scheme stays fixed during the tutorial
    // battle.
    EXPECT_FALSE(button->interactable());
}

TEST_F(BattlePVPPanelTest, ThePauseWindowOpenedOnResumeShowsTheLockLayerAgainOnContinue) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->lockRoot);
    panel->OnApplicationPause(false);
    auto* go = UIManager::UIMGetOpened(PauseWindow::kWindowName);
    auto* pause = go ? go->GetComponent<PauseWindow>() : nullptr;
    ASSERT_TRUE(pause);
    // The pause window gets the lock layer from the panel when it opens; without that reference it
    // could not bring the layer back.
    EXPECT_EQ(pause->lockRootObj.get(), panel->lockRoot->gameObject());
    // Hidden by hand, so that an active layer below can only come from the continue button.
    panel->lockRoot->gameObject()->SetActive(false);
    pause->continueButton();
    EXPECT_TRUE(panel->lockRoot->gameObject()->activeSelf());
}

TEST_F(BattlePVPPanelTest, ARobBattleReadsTwoQuestionMarksAndStartsNoClock) {
    room().setRoomno(std::string("robroom"));
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MainTimeText1->text(), "??");
    EXPECT_EQ(panel->timerid, 0u);
    // The same state starts the clock in the test of the first tick. Here the reset event is sent
    // too, and 2.4 seconds pass, enough for a running clock to replace the question marks.
    room().SetStart();
    room().isRebackRoom = true;
    room().roomEndTime = room().rmGetCurSevRmTime() + 91'000;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_INFO_RESET), false);
    for (int i = 0; i < 4; ++i) frame(0.6);
    EXPECT_EQ(panel->MainTimeText1->text(), "??");
    EXPECT_EQ(panel->timerid, 0u);
    room().isRebackRoom = false;
}

TEST_F(BattlePVPPanelTest, TheBoardButtonOpensBothSidesAndTheBossRowsFollowTheDamage) {
    room().users.set(kOther, member(kOther, 0));
    // The team is set on the stored record after the member is replaced, because a new record
    // carries none.
    room().users.get(kOther)->set_teamid(1);
    room().sceneId = "scene_desert";
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->rankWindow);
    EXPECT_FALSE(panel->rankWindow->gameObject()->activeSelf());
    panel->OpenRankWindowAtFighting();
    EXPECT_TRUE(panel->rankWindow->gameObject()->activeSelf());
    EXPECT_TRUE(panel->rankWindow->baseRankWindow && panel->rankWindow->baseRankWindow2) << "two panes";
    EXPECT_GE(panel->rankWindow->refreshCount, 1);

    auto me = member(kMe, 0), other = member(kOther, 0);
    me->set_killblood(300);
    other->set_killblood(900);
    // The records are swapped while the panel is open, so refreshDpsRank has to read the room
    // again. 900 against 300 puts the other member in the first row, though the player has the
    // smaller id.
    room().users.set(kMe, me);
    room().users.set(kOther, other);
    panel->refreshDpsRank();
    // Two members fill two rows; a third must exist so that the hiding of a surplus row can be
    // checked.
    ASSERT_GE(panel->BossDpsItems.size(), 3u);
    auto* first = panel->BossDpsItems[0]->GetComponent<DpsItem>();
    ASSERT_TRUE(first && panel->BossDpsItems[0]->activeSelf());
    EXPECT_EQ(first->UserNameText->text(), "p1002");
    EXPECT_EQ(first->UserDPSText->text(), "900");
    EXPECT_EQ(first->RankID->text(), "1");
    EXPECT_TRUE(panel->BossDpsItems[1]->activeSelf());
    EXPECT_FALSE(panel->BossDpsItems[2]->activeSelf()) << "surplus rows hide";
}

TEST_F(BattlePVPPanelTest, RoomOverAllowsTheEquipmentHintOutsideTutorialStepThree) {
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Cleared first, so that a true value afterwards can only come from the end of the battle, and
    // cleared again below because it is static.
    Player::canTurEquipUp = false;
    panel->roomBattleType = "TEAM_BATLE";
    panel->Gamefinish(kMe);
    EXPECT_TRUE(Player::canTurEquipUp);
    Player::canTurEquipUp = false;
}

// In the simple scheme the panel's own drag leaves the camera alone, but the end of a drag on the second
// area still stops the camera's turn.
TEST_F(BattlePVPPanelTest, TheSecondDragAreaEndsTheCamerasTurnInBothSchemes) {
    auto controls = std::make_shared<Controls>();
    Services::current().provide<ControlSettings>(controls);
    BattlePVPPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    engine::Transform* area = panel->transform()->Find("DragArea");
    ASSERT_TRUE(area);
    auto* drag = area->gameObject()->GetComponent<BattlePanelDrag>();
    ASSERT_TRUE(drag);
    auto* camera = world->createObject("Camera")->AddComponent<CameraSmoothFollow>();
    // The drag area is given no camera, so the one it turns has to be the static instance.
    ASSERT_EQ(CameraSmoothFollow::instance, camera);
    engine::ui::PointerEventData e;
    e.delta = {40, 0};
    for (const bool simple : {false, true}) {
        // The drag starts in the other scheme in both rounds, because the camera has to be turning
        // before the two ends can be told apart.
        controls->simple = false;
        drag->OnDrag(e);
        EXPECT_NE(drag->deltaH, 0);
        EXPECT_GT(camera->curRotationSpeed, 0) << "turning";
        controls->simple = simple;
        // With simple false the panel's end already brings the speed to 0. With simple true it
        // stays above 0, and only the area's own end below stops the camera.
        panel->OnEndDrag(e);
        EXPECT_EQ(camera->curRotationSpeed > 0, simple)
            << "the panel's end does nothing in the simple scheme";
        drag->OnEndDrag(e);
        EXPECT_EQ(drag->deltaH, 0);
        EXPECT_EQ(camera->curRotationSpeed, 0) << simple;
    }
}

}  // namespace

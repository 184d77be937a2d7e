#include <algorithm>
#include "GarageFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "net/GameNet.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/equip.h"
#include "protocol/legion/legion_records.h"
#include "screens/accessory_device/DeviceWindow.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageRules.h"
#include "support/TempDir.h"
#include "ui/UITop.h"

namespace game {
namespace {

using C = protocol::Commands;

std::string textOf(const engine::Ref<engine::ui::Text>& t) {
    return t ? t->text() : "<none>";
}

TEST_F(GarageTest, TheHeaderShowsThePowerRowTheLevelAndTheBalancesOfThePlayer) {
    me().set_powerlimit(5);
    me().set_lv(1);
    s().powerHandle.porLogin(3, 0, 0);
    s().eccHandle.eccUpdate("crystal", 500, false, 0);
    s().eccHandle.eccUpdate("dollar", 20000, false, 0);
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    auto* row = panel->PowerParent->transform();
    ASSERT_EQ(row->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(row->GetChild(i)->gameObject()->activeSelf()) << i;
        EXPECT_EQ(row->GetChild(i)->Find("Out")->gameObject()->activeSelf(), i < 3) << i;
    }
    EXPECT_EQ(textOf(panel->MorePowersText), "3/5");
    EXPECT_EQ(textOf(panel->DDLabel), "500");
    EXPECT_EQ(textOf(panel->DollorLabel), "20000");
    EXPECT_EQ(textOf(panel->UserLvCount), "Lv.1");
    EXPECT_EQ(textOf(panel->Nextlv), "2");
    // The strip shows the military rank's badge between the score rank's and the rank's name, each clear
    // of the next (the pictures come from their bundles, which this world does not serve).
    auto* top = panel->GetComponentInChildren<UITop>();
    ASSERT_TRUE(top && top->UserLvImg && top->UserLvLabel);
    EXPECT_EQ(textOf(top->UserLvLabel), Localization::Get("military_20001"));
    const auto rectOf = [](engine::Component* c) {
        return dynamic_cast<engine::ui::RectTransform*>(c->transform())->screenRect();
    };
    EXPECT_LE(rectOf(panel->UserNameLabel.get()).xMax(), rectOf(panel->UserLvImg.get()).x);
    EXPECT_LE(rectOf(panel->UserLvImg.get()).xMax(), rectOf(top->UserLvImg.get()).x);
    EXPECT_LE(rectOf(top->UserLvImg.get()).xMax(), rectOf(top->UserLvLabel.get()).x);
    // Below the legion level the lock shows in place of the legion icon.
    EXPECT_GT(panel->locklegionlv, 1);
    EXPECT_TRUE(panel->LocklegionPart->activeSelf());
    EXPECT_FALSE(panel->legioniconpart->activeSelf());

    // A limit above the laid-out points shows the points there are; the text keeps the limit.
    me().set_powerlimit(7);
    panel->refreshPower();
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(row->GetChild(i)->gameObject()->activeSelf()) << i;
    EXPECT_EQ(textOf(panel->MorePowersText), "3/7");

    // At the top level there is no next level and the bar is empty.
    me().set_lv(DataAccessor::instance().configGetData()->dtcGetUserMaxLevel());
    me().set_exp(50);
    panel->refreshLevel();
    EXPECT_FALSE(panel->Nextlv->enabled());
    EXPECT_FLOAT_EQ(panel->UserExp->value(), 0.0f);
    EXPECT_FALSE(panel->LocklegionPart->activeSelf());
    EXPECT_TRUE(panel->legioniconpart->activeSelf());
}

TEST_F(GarageTest, DelayedNoticesMoveTheirOwnCurrencysLabelInStepWithTheQueue) {
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    const std::int64_t B = 1000, D = 300;
    s().eccHandle.eccUpdate("crystal", B, false, 0);
    s().eccHandle.eccUpdate("dollar", D, false, 0);
    panel->msgPlayerECCChanged(10, "crystal", 1.0f);
    frame();
    EXPECT_EQ(textOf(panel->DDLabel), std::to_string(B - 10));
    panel->msgPlayerECCChanged(7, "dollar", 1.5f);
    panel->msgPlayerECCChanged(5, "crystal", 2.0f);
    frame();
    EXPECT_EQ(textOf(panel->DDLabel), std::to_string(B - 15));
    // A queued dollar notice does not move the crystal label.
    EXPECT_EQ(textOf(panel->DollorLabel), std::to_string(D - 7));
    run(1.0);
    EXPECT_EQ(textOf(panel->DDLabel), std::to_string(B - 5));
    run(0.5);
    EXPECT_EQ(textOf(panel->DollorLabel), std::to_string(D));
    run(0.5);
    EXPECT_EQ(textOf(panel->DDLabel), std::to_string(B));
    EXPECT_TRUE(panel->cndList.empty());

    // A change of nothing, or of another currency, shows no notice.
    panel->msgPlayerECCChanged(0, "crystal", 1.0f);
    panel->msgPlayerECCChanged(3, "medal", 1.0f);
    frame();
    EXPECT_TRUE(panel->cndList.empty());
}

TEST_F(GarageTest, TheLastBattlesExitDecidesWhetherTheTeamIsLeftAndWhatOpens) {
    struct Case {
        int isGoGar;
        std::size_t leaves;
        const char* opens;  // the window asked for, empty for none
    };
    for (const Case& c : {Case{1, 1, ""}, Case{2, 1, ""}, Case{3, 1, "DriverMaxWindow"}, Case{0, 0, ""}}) {
        SCOPED_TRACE(c.isGoGar);
        if (UIManager::UIMGetOpened(GaragePanel::kName)) UIManager::UIMClosePanel();
        frame();
        bytes.sent.clear();
        GameNet::ReleaseAllRequestHolds();  // the last case's leave was answered
        team().IsGoGar = c.isGoGar;
        engine::LogCapture log;
        ASSERT_NE(openGarage(), nullptr);
        EXPECT_EQ(sentOf(C::MSG_ROOM_TEAM_OUT), c.leaves);
        frame();
        if (*c.opens) {
            EXPECT_NE(UIManager::UIMGetOpened(c.opens), nullptr) << c.opens;
            UIManager::UIMCloseWindow(c.opens, false, true);
        }
    }
}

// While a guided task runs, the garage opens none of its entry pop-ups: the day's sign-in offer stays due.
TEST_F(GarageTest, AGuidedTaskShowsNoEntryPopUp) {
    TempDir scripts;
    scripts.write("lua/TestMain.lua.bytes",
                  "SysNoviceTask = { triggertast = function() return true end,\n"
                  "                  gettaskstate = function() return false end }\n");
    const std::string savedAssets = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(scripts.str());
    auto* lua = world->createObject("Managers")->AddComponent<LuaManager>();
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    lua->InitStart({"lua"});
    lua->Require("TestMain");
    engine::Application::setStreamingAssetsPath(savedAssets);

    Player::canShowSignIn = true;
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    const auto before = UIManager::instance()->windowStack;
    run(2);
    EXPECT_TRUE(panel->CheckTur());
    run(1);
    EXPECT_TRUE(Player::canShowSignIn);
    EXPECT_EQ(UIManager::instance()->windowStack, before);
}

TEST_F(GarageTest, OnlyTheThreeNamedWindowsOpenFromAnEventAndOthersAreLogged) {
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    engine::LogCapture log;
    panel->_openOtherWindow("../../etc/passwd");
    panel->_openOtherWindow("SetMaxWindow");
    EXPECT_EQ(log.count("garage opens no window named"), 2u);
    EXPECT_FALSE(log.contains("load window failure"));
    panel->_openOtherWindow("FormTeamWindow");
    frame();
    EXPECT_TRUE(UIManager::UIMIsOpened("FormTeamWindow"));
}

TEST_F(GarageTest, TheEntryRoutineEndsWithTheGarageReadyAndTheRebuildsShowAndCloseTheLoading) {
    ASSERT_NE(openGarage(), nullptr);
    EXPECT_FALSE(GaragePanel::windowReady);
    run(1.1);
    EXPECT_TRUE(GaragePanel::windowReady);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_START), false);
    EXPECT_EQ(UIManager::instance()->currentLoading, std::optional<std::string>("ResLoading"));
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), false);
    EXPECT_FALSE(UIManager::instance()->currentLoading.has_value());
    UIManager::UIMClosePanel();
    EXPECT_FALSE(GaragePanel::windowReady);
    // Closed, the panel no longer answers the rebuilds.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_START), false);
    EXPECT_FALSE(UIManager::instance()->currentLoading.has_value());
}

std::shared_ptr<protocol::Equip> worn(const std::string& no) {
    auto e = std::make_shared<protocol::Equip>();
    e->set_id("e" + no);
    e->set_equipno(no);
    e->set_used(1);
    e->set_lefttime(-1);
    return e;
}

// The fight button only asks for the mode window, and only for a tank with its three worn parts; the
// garage sends nothing on that road.
TEST_F(GarageTest, TheFightButtonAsksForTheModeWindowAndSendsNothing) {
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    engine::LogCapture log;
    panel->Fighting();  // no worn tank yet
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened("ModMaxWindow"));
    s().eqcLogin({worn("1001"), worn("2001"), worn("3001")});
    bytes.sent.clear();
    panel->Fighting();
    panel->Fighting();  // a double click opens one window
    frame();
    EXPECT_TRUE(UIManager::UIMIsOpened("ModMaxWindow"));
    const auto& stack = UIManager::instance()->windowStack;
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "ModMaxWindow"), 1);
    EXPECT_TRUE(bytes.sent.empty());
}

// The equipment window hides the garage's bottom objects and drivers once it stands; leaving it by its
// return button brings every one of them back.
TEST_F(GarageTest, LeavingTheEquipmentWindowBringsBackTheMenusAndDriversItHid) {
    s().eqcLogin({worn("1001"), worn("2001"), worn("3001")});
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    panel->OpenEquipWindow();
    frame();
    auto* go = UIManager::UIMGetOpened(DeviceWindow::kName);
    ASSERT_NE(go, nullptr);
    panel->BMHidAfterOpenEquipAnimat();
    const std::vector<engine::GameObject*> hidden = {panel->BottomMoves.at(0).get(),
                                                     panel->BottomMoves.at(1).get(), panel->DriverPart.get()};
    for (auto* g : hidden) EXPECT_FALSE(g->activeSelf()) << g->name();
    go->GetComponent<DeviceWindow>()->GoBack();
    run(1.0);
    EXPECT_FALSE(UIManager::UIMIsOpened(DeviceWindow::kName));
    for (auto* g : hidden) EXPECT_TRUE(g->activeSelf()) << g->name();
    EXPECT_FALSE(panel->isEquipOut);
}

// The equipment window opened from the level-up window's unlock offer goes back to that window; the
// garage's menus stay away until it closes too.
TEST_F(GarageTest, LeavingTheEquipmentWindowOverTheLevelUpWindowReturnsToIt) {
    s().eqcLogin({worn("1001"), worn("2001"), worn("3001")});
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    const WindowParams lvup{{"equipno", std::string("2001")}};
    UIManager::UIMShowWindow("LevelUpWindow", &lvup, UIManager::ShowRequest{});
    frame();
    ASSERT_TRUE(UIManager::UIMIsOpened("LevelUpWindow"));
    const WindowParams body{{"IsItem", false}, {"ItemNo", std::string("itm_type_pd_chassis")}};
    UIManager::UIMShowWindow(DeviceWindow::kName, &body, UIManager::ShowRequest{});
    frame();
    auto* go = UIManager::UIMGetOpened(DeviceWindow::kName);
    ASSERT_NE(go, nullptr);
    go->GetComponent<DeviceWindow>()->GoBack();
    run(1.0);
    EXPECT_FALSE(UIManager::UIMIsOpened(DeviceWindow::kName));
    EXPECT_TRUE(UIManager::UIMIsOpened("LevelUpWindow"));
    EXPECT_TRUE(UIManager::UIMIsOpened(GaragePanel::kName));
}

// The legion's picture is a name the players chose: a name that could reach outside its bundle shows the
// default icon and is not looked up; a plain name that the bundle lacks shows the default icon too.
TEST_F(GarageTest, ALegionPictureThatIsNoPlainAssetNameShowsTheDefaultIcon) {
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    for (const char* photo : {"../../secret", "legion_missing"}) {
        SCOPED_TRACE(photo);
        auto legion = std::make_shared<protocol::Legion>();
        legion->set_id(7);
        legion->set_photo(photo);
        s().legionHandle.UpdateCurLegion(legion, false);
        engine::LogCapture log;
        panel->refreshLegion();
        run(0.2);
        EXPECT_TRUE(panel->legionIconImg->enabled());
        EXPECT_EQ(panel->legionIconImg->sprite(), panel->legionDefaultIconSprite);
        EXPECT_FALSE(panel->legionIconImgBig->enabled());
        EXPECT_EQ(log.contains("legion photo refused"), std::string(photo) == "../../secret");
    }
}

// A driver number without a row shows an empty seat, and says so once. The warning is said once per
// process, so each run of this test takes a number no other test (or earlier run) gave a seat.
TEST_F(GarageTest, ASeatWhoseDriverHasNoRowShowsEmpty) {
    static int run = 0;
    const std::string driverNo = std::to_string(98700 + run++);
    me().set_lv(5);
    auto driver = std::make_shared<protocol::Driver>();
    driver->set_id("d1");
    driver->set_driverno(driverNo);
    driver->set_used(1);
    s().drcLogin({driver});
    engine::LogCapture log;
    GaragePanel* panel = openGarage();
    ASSERT_NE(panel, nullptr);
    panel->refreshDriverList(0);
    EXPECT_FALSE(panel->BottomDriverList[0]->enabled());
    EXPECT_FALSE(panel->BottomDriverLockList[0]->enabled());
    EXPECT_EQ(panel->BottomDriverBgList[0]->sprite(), panel->DefaultCentBg);
    EXPECT_EQ(log.count("driver without a row: " + driverNo), 1u);
    EXPECT_TRUE(panel->BottomDriverLockList[3]->enabled());  // a seat above the player's level
}

TEST(GarageRules, OnlyPlainNamesNameAnAsset) {
    for (const char* plain : {"legion_07", "flag-cn", "A1"}) EXPECT_TRUE(plainAssetName(plain)) << plain;
    for (const char* odd : {"", "../secret", "a/b", "a\\b", "a b", "name.png"})
        EXPECT_FALSE(plainAssetName(odd)) << odd;
}

TEST(GarageRules, TheSeasonWarningShowsFromItsLeadUpToTheEndInMilliseconds) {
    const std::int64_t end = 2'000'000'000, lead = 86400;  // seconds × 1000 overflows 32 bits
    struct Case {
        std::int64_t nowMs;
        bool due;
    };
    for (const Case& c : {Case{(end - lead) * 1000, false}, Case{(end - lead) * 1000 + 1, true},
                          Case{end * 1000, true}, Case{end * 1000 + 1, false}, Case{0, false}})
        EXPECT_EQ(seasonWarningDue(end, lead, c.nowMs), c.due) << c.nowMs;
}

TEST(GarageRules, TheRatingPromptWaitsForARankAfterTheOneLastDeclined) {
    const RatingRule rule{8, 3, {"20001", "20002", "20003"}};
    EXPECT_TRUE(ratingPromptDue(rule, 8, 0, -1, "20001"));
    EXPECT_FALSE(ratingPromptDue(rule, 7, 0, -1, "20001"));  // below the level
    EXPECT_FALSE(ratingPromptDue(rule, 8, 3, -1, "20001"));  // declined often enough
    EXPECT_FALSE(ratingPromptDue(rule, 8, 1, 0, "20001"));   // declined at this rank
    EXPECT_TRUE(ratingPromptDue(rule, 8, 1, 0, "20003"));
    EXPECT_FALSE(ratingPromptDue(rule, 8, 1, 2, "20003"));  // past the end
    EXPECT_FALSE(ratingPromptDue(rule, 8, 0, -1, "29999"));
}

}  // namespace
}  // namespace game

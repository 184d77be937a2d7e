#include <map>
#include <set>

#include "EquipWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataDriver.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperCosts.h"
#include "net/GameNet.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/account_items/item.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"
#include "screens/upgrade_driver/DriverCardItem.h"
#include "screens/upgrade_driver/DriverMaxWindow.h"
#include "screens/upgrade_driver/DriverSecondsLeft.h"
#include "ui/CardsPanel.h"

namespace game {
namespace {

using C = protocol::Commands;

std::shared_ptr<protocol::Driver> driver(const std::string& no, int used, int lv = 1, int lvtime = 0) {
    auto d = std::make_shared<protocol::Driver>();
    d->set_id("d" + no);
    d->set_driverno(no);
    d->set_used(used);
    d->set_lv(lv);
    d->set_lvtime(lvtime);
    return d;
}

class DriverMaxWindowTest : public EquipTest {
protected:
    DriverMaxWindow* window(const WindowParams* params = nullptr) {
        return open<DriverMaxWindow>(DriverMaxWindow::kName, params);
    }
    DriverMaxWindow* windowOn(const std::string& driverno) {
        WindowParams params{{"driverno", driverno}};
        return window(&params);
    }
    std::shared_ptr<protocol::ChangeDriverRequest> lastChange() {
        return bytes.last<protocol::ChangeDriverRequest>(static_cast<int>(C::MSG_DRIVER_CHANGE));
    }
    std::int64_t nowSeconds() const { return Player::current()->plyGetCurSeverTime() / 1000; }
};

TEST(DriverSecondsLeftTest, AStartedSecondCountsWhole) {
    struct Case {
        std::int64_t end, nowMs;
        std::int32_t left;
    };
    for (const Case c : {Case{100, 4600, 96}, Case{100, 5000, 95}, Case{100, 99600, 1}, Case{100, 100000, 0},
                         Case{100, 100400, 0}, Case{100, 38500, 62}})
        EXPECT_EQ(secondsLeftCeil(c.end, c.nowMs), c.left) << c.end << " " << c.nowMs;
    EXPECT_EQ(HelperTimeTexts::hlpGetCountDownTimeStringHMS(secondsLeftCeil(100, 4600), true), "00:01:36");
    EXPECT_EQ(HelperTimeTexts::hlpGetCountDownTimeStringHMS(secondsLeftCeil(100, 99600), true), "00:00:01");
}

// "driver.userlv.limit" [1, 10, 20, 30] and "driver.viplv.limit" [0, 0, 2, 5].
// Each crew group (gunnery, driving, loading) has skills of its own: a skill is never filed under two
// groups, and a driver not yet hired shows the skill of his group.
TEST_F(DriverMaxWindowTest, EachSkillBelongsToOneCrewGroup) {
    const auto& data = DataAccessor::instance();
    std::map<std::string, std::set<std::string>> groups;  // first skill -> the groups that list it
    for (const auto& [no, row] : data.driverGetData()->rows())
        if (row->driverSkillKey && !row->driverSkillKey->empty())
            groups[row->driverSkillKey->front()].insert(row->driverType);
    ASSERT_GE(groups.size(), 3u);
    for (const auto& [skill, types] : groups) EXPECT_EQ(types.size(), 1u) << "skill " << skill;
    auto* w = windowOn("5002");  // a driver, not hired
    ASSERT_NE(w, nullptr);
    const auto buff = data.bufGetData()->buffGetShared("204");
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(w->GetCurSkillName->text(), Localization::Get(buff->itemNameKey));
}

TEST_F(DriverMaxWindowTest, SeatsOpenByLevelOrAboveTheirVipLevel) {
    struct Case {
        int lv, vip;
        std::vector<bool> locked;
    };
    for (const Case& c :
         {Case{12, 0, {false, false, true, true}}, Case{12, 3, {false, false, false, true}},
          Case{12, 5, {false, false, false, true}}, Case{30, 0, {false, false, false, false}}}) {
        me().set_lv(c.lv);
        me().set_vip(c.vip);
        auto* w = window();
        ASSERT_NE(w, nullptr);
        w->refreshDriverList(0);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(w->BottomDriverLockList[i]->enabled(), c.locked[i])
                << c.lv << "/" << c.vip << " seat " << i;
        UIManager::UIMCloseWindow(DriverMaxWindow::kName, false, true);
        frame();
    }
}

// A taken seat's background carries the highlight material; a free or locked one none.
TEST_F(DriverMaxWindowTest, ATakenSeatIsHighlighted) {
    me().set_lv(12);
    s().drcLogin({driver("5001", 1), driver("5003", 0)});
    auto* w = window();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->BottomDriverBgList.size(), 4u);
    ASSERT_TRUE(w->BottomDriverBgList[0]->material());
    EXPECT_EQ(w->BottomDriverBgList[0]->material()->shader(), "UI/Highlight");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(w->BottomDriverBgList[i]->material()) << i;
    s().drcUpdate({driver("5001", 0)});
    w->refreshDriverList(0);
    EXPECT_FALSE(w->BottomDriverBgList[0]->material());
}

TEST_F(DriverMaxWindowTest, PutOnAndTakeOffSendTheSeatChangeOnceWhileItIsPending) {
    me().set_lv(12);
    s().drcLogin({driver("5001", 0), driver("5002", 2)});
    auto* w = windowOn("5001");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->TurnUpBtn->activeSelf());
    EXPECT_EQ(w->CurChoseDriverPlace, 2);  // the first seat found taken at opening
    w->UpDriver();
    w->UpDriver();
    ASSERT_EQ(sentOf(C::MSG_DRIVER_CHANGE), 1u);
    auto change = lastChange();
    // Seat 2 is taken, so the driver goes to the first free seat.
    EXPECT_EQ(change->params()->upid(), "d5001");
    EXPECT_EQ(change->params()->downid(), "");
    EXPECT_EQ(change->params()->place(), 1);

    // The answer: seated, and the next request may go (its arrival ends the hold).
    GameNet::ReleaseRequestHold(C::MSG_DRIVER_CHANGE);
    s().drcUpdate({driver("5001", 1)});
    EXPECT_TRUE(w->TurnDownBtn->activeSelf());
    w->DownDriver();
    ASSERT_EQ(sentOf(C::MSG_DRIVER_CHANGE), 2u);
    change = lastChange();
    EXPECT_EQ(change->params()->upid(), "");
    EXPECT_EQ(change->params()->downid(), "d5001");
    EXPECT_EQ(change->params()->place(), 1);
}

TEST_F(DriverMaxWindowTest, TheCarouselStartsAtTheSelectedDriver) {
    auto* w = windowOn("5003");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cardOrder(), (std::vector<std::string>{"5003", "5004", "5001", "5002"}));
    frame();
    ASSERT_EQ(w->cardpanel->cards.size(), 4u);
}

// A card is dark while its driver may not be hired yet (5004 asks for VIP 3 and level 20); a driver the
// player holds shows in colour whatever the hiring limits say.
TEST_F(DriverMaxWindowTest, ACardIsDarkOnlyWhileItsDriverIsLockedAway) {
    me().set_lv(5);
    me().set_vip(0);
    const auto colourOf = [&](const std::string& no) {
        auto* w = windowOn(no);
        frame();
        glm::vec4 colour{-1};
        for (const auto& card : w->cardpanel->cards)
            if (auto* c = dynamic_cast<DriverCardItem*>(card.get()); c && c->curDriverNo == no)
                colour = c->driverIcon->color();
        UIManager::UIMCloseWindow(DriverMaxWindow::kName, false, false);
        frame();
        return colour;
    };
    EXPECT_EQ(colourOf("5004"), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(colourOf("5001"), glm::vec4(1, 1, 1, 1));
    s().drcLogin({driver("5004", 0)});
    EXPECT_EQ(colourOf("5004"), glm::vec4(1, 1, 1, 1));
}

TEST_F(DriverMaxWindowTest, AnUnknownDriverOpensOnTheFirstAndAnEmptyDriverShopOpensEmpty) {
    engine::LogCapture log;
    auto* w = windowOn("9999");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DirverNo, "5001");
    EXPECT_EQ(log.count("DriverMaxWindow: unknown driverno 9999, opening on the first"), 1u);
    UIManager::UIMCloseWindow(DriverMaxWindow::kName, false, true);
    frame();

    boost::json::value data = boost::json::parse(readSampleData());
    auto& shop = data.as_object()["shop"].as_object();
    for (const char* row : {"s5001", "s5002", "s5003", "s5004"}) shop.erase(row);
    DataAccessor::instance().loadDataText(boost::json::serialize(data));
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->DirverNo.empty());
    EXPECT_TRUE(w->cardOrder().empty());
    w->GetDrvier();
    w->ChangeDriverToggle(1);
    EXPECT_EQ(sentOf(C::MSG_DRIVER_BUY), 0u);
}

// A driver sold without fragments (its row's fragment field empty) costs only its price: the pane, the
// seat bar and the carousel are all drawn.
TEST_F(DriverMaxWindowTest, ADriverWithoutFragmentsShowsItsPriceAlone) {
    me().set_lv(12);
    auto* w = windowOn("5002");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->UnOwnPart->activeSelf());
    EXPECT_EQ(w->getneedmoneytype, "coin");
    EXPECT_EQ(w->getneedmoneycount, 2000);
    EXPECT_FALSE(w->isgetneeditemlimit);
    ASSERT_TRUE(w->UnOwnGetNeedItems);
    EXPECT_EQ(w->UnOwnGetNeedItems->itemList.size(), 1u);
    EXPECT_EQ(w->BottomDriverLockList.size(), 4u);
    frame();
    EXPECT_EQ(w->cardpanel->cards.size(), 4u);
}

// A row whose fragment text is no JSON still shows the driver and its price; one line names the row.
TEST_F(DriverMaxWindowTest, UnreadableFragmentsShowTheDriverWithoutThem) {
    me().set_lv(12);
    boost::json::value data = boost::json::parse(readSampleData());
    data.as_object()["shop"].as_object()["s5001"].as_object()["frag"] = "10001:5";
    DataAccessor::instance().loadDataText(boost::json::serialize(data));
    engine::LogCapture log;
    auto* w = windowOn("5001");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->UnOwnPart->activeSelf());
    EXPECT_EQ(w->getneedmoneycount, 500);
    EXPECT_FALSE(w->isgetneeditemlimit);
    EXPECT_EQ(w->UnOwnGetNeedItems->itemList.size(), 1u);
    EXPECT_EQ(log.count("driver 5001: shop row s5001: no fragments shown"), 1u);
}

TEST_F(DriverMaxWindowTest, HiringChecksTheLockTheCurrencyAndTheFragments) {
    Localization::Set("en", Localization::Dictionary{{"ui_driver_lockbtn_lv", "From level {0}"}});
    me().set_lv(2);
    auto* w = windowOn("5001");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->GetBtn->activeSelf());
    EXPECT_EQ(w->GetLimitDes->text(), "From level 3");

    me().set_lv(12);
    s().eccHandle.eccUpdate("crystal", 500, false, 0);  // exactly the price
    w->UIRefresh();
    EXPECT_TRUE(w->GetBtn->activeSelf());
    EXPECT_EQ(w->getneedmoneytype, "dd");
    EXPECT_EQ(w->getneedmoneycount, 500);
    EXPECT_TRUE(w->isgetneeditemlimit);  // 5 fragments 10001 needed, none held
    w->GetDrvier();
    EXPECT_EQ(sentOf(C::MSG_DRIVER_BUY), 0u);

    auto fragments = std::make_shared<protocol::Item>();
    fragments->set_id("i10001");
    fragments->set_itemno("10001");
    fragments->set_total(5);
    s().itmHandle.itmUpdate({fragments});
    w->UIRefresh();
    EXPECT_FALSE(w->isgetneeditemlimit);
    w->GetDrvier();
    w->GetDrvier();
    ASSERT_EQ(sentOf(C::MSG_DRIVER_BUY), 1u);
    EXPECT_EQ(
        bytes.last<protocol::BuyDriverRequest>(static_cast<int>(C::MSG_DRIVER_BUY))->params()->productid(),
        "5001");
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(DriverMaxWindowTest, TheCountdownAndItsPriceReadOneCeiling) {
    me().set_lv(12);
    const std::int64_t end = nowSeconds() + 600;
    s().drcLogin({driver("5003", 1, 1, static_cast<int>(end))});
    auto* w = windowOn("5003");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->DriverLvUpIngBtn->activeSelf());
    const std::int32_t left = secondsLeftCeil(end, Player::current()->plyGetCurSeverTime());
    EXPECT_EQ(w->DriverLvupTimeText->text(), HelperTimeTexts::hlpGetCountDownTimeStringHMS(left, true));
    EXPECT_EQ(w->needcost, HelperCosts::hlpGetDriverSpeedCost("5003", left));
    EXPECT_FALSE(w->freeText->gameObject()->activeSelf());
    // 5001 trains for free up to level 2 ("driver.free.speedup"): no price, the free label instead.
    s().drcUpdate({driver("5001", 2, 2, static_cast<int>(end))});
    w->selectNewDriver("5001");
    EXPECT_EQ(w->needcost, 0);
    EXPECT_TRUE(w->freeText->gameObject()->activeInHierarchy());
    EXPECT_EQ(w->freeText->text(), Localization::Get("ui_levelup_free"));
    // The speed-up plays its effect with the effect's particles and sends its request.
    auto* particles = w->uilvupeffectObj->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->isPlaying());
    w->LvUpOver();
    EXPECT_TRUE(w->uilvupeffectObj->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(sentOf(C::MSG_DRIVER_LVSPEED), 1u);
    // The effect is a glow round the skill icon, drawn under it: a picture, not a square over the texts.
    auto* effect = w->uilvupeffectObj->GetComponent<engine::ui::Image>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->sprite(), "UI/Result/lvup_glow");
    EXPECT_LT(w->uilvupeffectObj->transform()->GetSiblingIndex(),
              w->LvUpCurSkillIcon->transform()->GetSiblingIndex());
    const std::uint32_t timer = w->TimerId;
    ASSERT_NE(timer, 0u);
    ASSERT_NE(TimerManager::_ttmGetTimer(timer), nullptr);
    UIManager::UIMCloseWindow(DriverMaxWindow::kName, false, true);
    frame();
    EXPECT_EQ(TimerManager::_ttmGetTimer(timer), nullptr);  // the window's close stops its countdown
}

TEST_F(DriverMaxWindowTest, SeatedDriversTrainOneAtATimeAndAnUnseatedOneMayTrainBeside) {
    me().set_lv(12);
    s().eccHandle.eccUpdate("dollar", 5000, false, 0);
    s().drcLogin(
        {driver("5001", 1, 1, static_cast<int>(nowSeconds() - 5)), driver("5003", 2), driver("5004", 0)});
    auto* w = windowOn("5003");
    ASSERT_NE(w, nullptr);
    std::vector<std::string> toasts;
    Callback<std::string> onToast([&](std::string t) { toasts.push_back(t); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    w->LvUpButton();  // 5001's finished level-up is not collected yet
    EXPECT_EQ(sentOf(C::MSG_DRIVER_LVUP), 0u);
    EXPECT_EQ(toasts, std::vector<std::string>{Localization::Get("ui_driver_other_lvuping")});
    w->selectNewDriver("5004");
    w->LvUpButton();
    EXPECT_EQ(sentOf(C::MSG_DRIVER_LVUP), 1u);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
}

// 5002 trains for 20 score: the price is checked against the player's score, not taken as free.
TEST_F(DriverMaxWindowTest, AScorePriceIsCheckedAgainstTheScore) {
    me().set_lv(12);
    me().set_score(19);
    s().drcLogin({driver("5002", 0)});
    auto* w = windowOn("5002");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->skillneedmoneytype, std::optional<std::string>("score"));
    EXPECT_EQ(w->skillneedmoneycount, 20);
    w->LvUpButton();
    EXPECT_EQ(sentOf(C::MSG_DRIVER_LVUP), 0u);
    me().set_score(20);  // exactly enough
    w->LvUpButton();
    EXPECT_EQ(sentOf(C::MSG_DRIVER_LVUP), 1u);
}

}  // namespace
}  // namespace game

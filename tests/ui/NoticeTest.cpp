/*
 * Tests the notice markers, the banner queue, the text inbox, and the top bar with its notices and
 * buy buttons. Most cases change some state, send the matching event through Messenger and read
 * the labels, pictures or active flags that the listeners changed. UINoticePoint's maps,
 * Messenger's listeners and the Player instance outlive a test's world, so fixtures and tests
 * reset them. The button tests go through Lua, where a small stub records the window calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ListWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/TableFixture.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lua/LuaFixture.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "support/FakeServices.h"
#include "ui/NoticeManager.h"
#include "ui/UINoticeBase.h"
#include "ui/UINoticePoint.h"
#include "ui/UITop.h"
#include "ui/UiPlayerValues.h"

namespace game {
namespace {

// Writes down the notice events in the order they arrive, as text such as "EVT_NOTICE_INIT
// mailnotice off", so a test can compare both content and order.
class NoticePointTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // These maps are static. A key left by an earlier test would no longer count as new, and
        // its registration event would be missing.
        UINoticePoint::groupkeys.clear();
        UINoticePoint::key_boolMap.clear();
        for (auto e : {GameEvents::EVT_NOTICE_INIT, GameEvents::EVT_NOTICE_UPDATE}) {
            const std::string name(gameEventName(e));
            // The name is captured by copy, because the listener outlives this pass of the loop.
            Messenger::AddListener(name, Callback<std::string, bool>([this, name](std::string key, bool on) {
                                       heard.push_back(name + " " + key + (on ? " on" : " off"));
                                   }));
        }
    }
    void TearDown() override {
        UiWorld::TearDown();
        // The listeners point at this fixture, so they must not stay registered once it is gone.
        Messenger::Cleanup();
    }
    std::vector<std::string> heard;
};

TEST_F(NoticePointTest, ANewKeyAnnouncesItsRegistrationThenItsFirstState) {
    // A new key sends both events even though its state is off. Repeating the same state sends
    // nothing, and a change sends the update alone.
    UINoticePoint::NoticeMapUpdate("mailnotice", false, "common");
    EXPECT_EQ(heard, (std::vector<std::string>{"EVT_NOTICE_INIT mailnotice off",
                                               "EVT_NOTICE_UPDATE mailnotice off"}));
    heard.clear();
    UINoticePoint::NoticeMapUpdate("mailnotice", false, "common");
    EXPECT_TRUE(heard.empty());
    UINoticePoint::NoticeMapUpdate("mailnotice", true, "common");
    EXPECT_EQ(heard, std::vector<std::string>{"EVT_NOTICE_UPDATE mailnotice on"});
}

TEST_F(NoticePointTest, MarkersShowForTheirOwnKeysFirstThenTheirGroups) {
    auto* go = world->createObject("Button");
    auto* dot = world->createObject("Dot", go->transform());
    // The button stays inactive while the marker is set up, so the marker first becomes active
    // with its keys and group in place.
    go->SetActive(false);
    auto* marker = go->AddComponent<UINoticeBase>();
    marker->NotcieObj = dot;
    marker->NoticeKeys = {"questnotice"};
    marker->groupstr = "common";
    go->SetActive(true);
    EXPECT_FALSE(dot->activeSelf());
    UINoticePoint::NoticeMapUpdate("a", false, "common");
    UINoticePoint::NoticeMapUpdate("b", true, "common");
    EXPECT_TRUE(dot->activeSelf());
    EXPECT_EQ(marker->showkey, "b");
    UINoticePoint::NoticeMapUpdate("a", true, "common");
    EXPECT_EQ(marker->showkey, "a");  // the first key in registration order
    // The marker's own key wins over its group's keys although "a" and "b" were registered
    // earlier, and although this key is filed under another group.
    UINoticePoint::NoticeMapUpdate("questnotice", true, "other");
    EXPECT_EQ(marker->showkey, "questnotice");
    for (const char* k : {"a", "b", "questnotice"}) UINoticePoint::NoticeMapUpdate(k, false, "common");
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(NoticePointTest, TheBannerQueueKeepsTheShowingEntryAndDropsTheOldestWaiting) {
    auto* banner = world->createObject("Banner")->AddComponent<NoticeManager>();
    auto first = std::make_shared<NoticeInfo>("t", "first");
    banner->AddNotice(first);
    EXPECT_TRUE(banner->DataList.empty());  // closed: no texts accepted
    banner->ShowNotice();
    banner->AddNotice(first);
    // Adding the same notice twice leaves one entry.
    banner->AddNotice(first);
    EXPECT_EQ(banner->DataList.size(), 1u);
    // The queue holds 20. With "first" showing and "1" to "19" waiting it is full, so adding "20"
    // drops "1", the oldest one waiting, and "first" keeps its place.
    for (int i = 1; i <= 20; ++i) banner->AddNotice(std::make_shared<NoticeInfo>("t", std::to_string(i)));
    ASSERT_EQ(banner->DataList.size(), 20u);
    EXPECT_EQ(banner->GetNoticeContentByIndex(1), "first");
    // Positions count from 1: "first" is at 1, "2" at 2 and "20" at 20, while 21 is past the end
    // and gives nullopt.
    EXPECT_EQ(banner->GetNoticeContentByIndex(2), "2");
    EXPECT_EQ(banner->GetNoticeContentByIndex(20), "20");
    EXPECT_EQ(banner->GetNoticeContentByIndex(21), std::nullopt);
    // This event retires the showing entry, and the next one, "2", moves up to position 1.
    Messenger::Broadcast(gameEventName(GameEvents::EVT_NOTICE_CANNEXT), false);
    EXPECT_EQ(banner->GetNoticeContentByIndex(1), "2");
    banner->CloseNotice();
    EXPECT_TRUE(banner->DataList.empty());
}

TEST(NoticeHolderTest, PopReturnsEveryTextInOrderAndEmptiesTheInbox) {
    NoticeHolder::nthPushNotice("one");
    NoticeHolder::nthPushNotice("two");
    EXPECT_EQ(NoticeHolder::nthPopNotice(), (std::vector<std::string>{"one", "two"}));
    // The inbox is static, and the first pop took both texts, so a second one finds nothing.
    EXPECT_TRUE(NoticeHolder::nthPopNotice().empty());
}

// Puts a UITop on a hand-built strip holding the labels and anchors it needs, with fake player
// amounts and helpers. Tests use change() to alter an amount and then read the labels and the
// notices under the anchors.
class TopBarTest : public ListWorld {
protected:
    void SetUp() override {
        ListWorld::SetUp();
        values = &fakes::standIn<UiPlayerValues, fakes::PlayerValues>(world->facility<Services>());
        helpers = &fakes::standIn<HelperService, fakes::Helpers>(world->facility<Services>());
        auto* strip = world->createObject("Top");
        // Kept inactive until everything is wired and the crystal amount is set, so the bar starts
        // up with "100" in its label.
        strip->SetActive(false);
        top = strip->AddComponent<UITop>();
        auto label = [&](const char* name, engine::Transform* parent) {
            return world->createObject(name, parent)->AddComponent<engine::ui::Text>();
        };
        top->DD = label("DD", strip->transform());
        top->Coin = label("Coin", strip->transform());
        auto* info = world->createObject("UserInfoPart", strip->transform());
        // The fixture never assigns DDPartTrans or CoinPartTrans, yet the tests read them: the bar
        // finds these anchors itself. There is no medal anchor here, so medal tests add their own.
        world->createObject("JewePart", info->transform());
        world->createObject("CoinPart", info->transform());
        auto* notice = world->createObject("CostNotice");
        notice->SetActive(false);
        // Gives the notice template a pooled component. Its Icon and Tx children supply the
        // picture and text that noticeIcon and noticeTexts read back.
        notice->AddComponent<TestPlainItem>();
        notice->AddComponent<engine::Animator>();
        world->createObject("Icon", notice->transform())->AddComponent<engine::ui::Image>();
        label("Tx", notice->transform());
        top->CostNotice = notice;
        values->amounts["crystal"] = 100;
        strip->SetActive(true);
        frame();
    }
    void TearDown() override {
        UiWorld::TearDown();
        Messenger::Cleanup();
    }
    // Stores the new amount before sending the event, so a listener that reads the player's total
    // finds it already changed. The template arguments are spelled out to fix the event's
    // signature, whatever types the call would deduce.
    void change(std::int64_t by, const std::string& key, float delay) {
        values->amounts[key] += by;
        Messenger::Broadcast<std::int64_t, std::string, float>(gameEventName(GameEvents::EVT_PLY_ECC_UPDATE),
                                                               by, key, delay, false);
    }
    // Reads the crystal anchor alone, in child order; notices of other currencies do not appear
    // here.
    std::vector<std::string> noticeTexts() const {
        std::vector<std::string> t;
        for (auto* c : top->DDPartTrans->children())
            t.push_back(c->gameObject()->GetComponentInChildren<engine::ui::Text>()->text());
        return t;
    }
    // The picture of the newest notice under `anchor`, empty when it shows none.
    static std::string noticeIcon(engine::Transform* anchor) {
        // "(no notice)" differs from the empty string, so a notice that never came cannot pass for
        // one without a picture.
        if (!anchor || anchor->childCount() == 0) return "(no notice)";
        auto* img = anchor->GetChild(anchor->childCount() - 1)
                        ->gameObject()
                        ->GetComponentInChildren<engine::ui::Image>();
        return img && img->enabled() ? img->sprite() : std::string();
    }
    fakes::PlayerValues* values = nullptr;
    fakes::Helpers* helpers = nullptr;
    UITop* top = nullptr;
};

TEST_F(TopBarTest, DelayedNoticesMoveTheLabelByTheirOwnChangeAsTheyPlay) {
    EXPECT_EQ(top->DD->text(), "100");
    ASSERT_TRUE(top->DDPartTrans);
    change(10, "crystal", 1.0f);
    change(5, "crystal", 2.0f);
    change(30, "dollar", 1.5f);
    // The stored amount is already 115, but the label keeps 100 until the first notice plays.
    EXPECT_EQ(top->DD->text(), "100");
    EXPECT_EQ(noticeTexts(), (std::vector<std::string>{"+10", "+5"}));
    std::vector<std::string> shown;
    // 25 frames of 0.1 s cover the longest delay of 2 s. Noting the label whenever it changes
    // gives 100, 110, 115, which rules out a jump straight to the total at the first notice.
    for (int i = 0; i < 25; ++i) {
        frame(0.1);
        if (shown.empty() || shown.back() != top->DD->text()) shown.push_back(top->DD->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "110", "115"}));
    EXPECT_EQ(top->Coin->text(), "30");
}

TEST_F(TopBarTest, ASignedNoticeOnlyForANonZeroChangeOfAKnownCurrency) {
    change(-20, "crystal", 0);
    change(0, "crystal", 0);
    change(7, "medal", 0);  // no medal anchor
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"-20"});
    EXPECT_EQ(top->DD->text(), "80");
    // Switching the bar off and on clears the notices still under the anchor.
    top->gameObject()->SetActive(false);
    top->gameObject()->SetActive(true);
    EXPECT_TRUE(noticeTexts().empty());
}

TEST_F(TopBarTest, EachCurrencysNoticeShowsItsPictureFromTheItemIconsBundle) {
    top->EdalPartTrans = world->createObject("EdalPart", top->transform())->transform();
    top->MedalText = world->createObject("MedalText", top->transform())->AddComponent<engine::ui::Text>();
    change(5, "crystal", 0);
    change(5, "dollar", 0);
    change(5, "medal", 0);
    EXPECT_EQ(noticeIcon(top->DDPartTrans.get()), "icon_item/ui_jewe");
    EXPECT_EQ(noticeIcon(top->CoinPartTrans.get()), "icon_item/ui_coin");
    EXPECT_EQ(noticeIcon(top->EdalPartTrans.get()), "icon_item/icon_4734");
    // A picture the bundle lacks: the notice still counts, without a picture (nor another currency's).
    helpers->missingSprites.insert("ui_coin");
    // Coin goes from 5 to 12, so the change is counted even when its picture is missing.
    change(7, "dollar", 0);
    EXPECT_EQ(noticeIcon(top->CoinPartTrans.get()), "");
    EXPECT_EQ(top->Coin->text(), "12");
}

TEST_F(TopBarTest, AMedalNoticeMovesTheMedalLabelAndLeavesTheItemCountAlone) {
    top->MedalText = world->createObject("MedalText", top->transform())->AddComponent<engine::ui::Text>();
    top->ChipText = world->createObject("ChipText", top->transform())->AddComponent<engine::ui::Text>();
    top->EdalPartTrans = world->createObject("EdalPart", top->transform())->transform();
    top->ChipText->setText("3");
    // The 40 is put in place without an event; the notice for 7 then brings the medal label to 47.
    values->amounts["medal"] = 40;
    change(7, "medal", 0);
    EXPECT_EQ(top->MedalText->text(), "47");
    EXPECT_EQ(top->ChipText->text(), "3");
    EXPECT_EQ(top->EdalPartTrans->childCount(), 1);
}

TEST_F(TopBarTest, ThePlayersFlagVipBadgeAndExperienceFollowTheirEvents) {
    DataAccessor::instance().loadDataText(readSampleData());  // user.maxlv 60, level 3 needs 500
    auto& helpers = fakes::standIn<HelperService, fakes::Helpers>(world->facility<Services>());
    // "de" is the one country given a flag here; "zz" later falls back to "UI/UnKnow".
    helpers.flags["de"] = "flags/de";
    auto user = std::make_shared<protocol::User>();
    user->set_country(std::string("de"));
    user->set_vip(3);
    user->set_lv(3);
    user->set_exp(250);
    user->set_militaryrank(1500);
    Player::instance().user = user;
    auto part = [&](const char* name) { return world->createObject(name, top->transform()); };
    top->UserContry = part("UserContry")->AddComponent<engine::ui::Image>();
    top->VipIcon = part("VipIcon")->AddComponent<engine::ui::Image>();
    // Starts the badge black and, below, the experience bar hidden, so the checks for white and
    // for active prove that the events changed them.
    top->VipIcon->setColor({0, 0, 0, 1});
    top->UserExp = part("UserExp")->AddComponent<engine::ui::Slider>();
    top->UserExp->gameObject()->SetActive(false);
    top->UserLv2Count = part("UserLv2Count")->AddComponent<engine::ui::Text>();
    top->UserLvImg = part("UserLvImg")->AddComponent<engine::ui::Image>();
    auto broadcast = [](GameEvents e) { Messenger::Broadcast(gameEventName(e), false); };

    broadcast(GameEvents::EVT_PLY_NICKNAME_UPDATE);
    broadcast(GameEvents::EVT_USER_VIP_UPDATE);
    broadcast(GameEvents::EVT_USER_SCORE_UPDATE);
    EXPECT_EQ(top->UserContry->sprite(), "flags/de");
    EXPECT_EQ(top->VipIcon->sprite(), "vip_3");
    EXPECT_EQ(top->VipIcon->color(), glm::vec4(1.0f));
    EXPECT_TRUE(top->UserExp->gameObject()->activeSelf());
    // 250 of the 500 points level 3 needs fill half the bar, and the label beside it names the
    // next level, 3 + 1 = 4.
    EXPECT_FLOAT_EQ(top->UserExp->value(), 0.5f);
    EXPECT_EQ(top->UserLv2Count->text(), "4");
    // The rank's picture comes from the military icon bundle, not a bare sprite name.
    EXPECT_EQ(top->UserLvImg->sprite(), "icon_military/military_icon_20002");

    user->set_country(std::string("zz"));
    // Level 60 is the highest in the data, so there is no next level: the bar is hidden and the
    // label stays at 60.
    user->set_lv(60);
    broadcast(GameEvents::EVT_PLY_NICKNAME_UPDATE);
    broadcast(GameEvents::EVT_USER_SCORE_UPDATE);
    EXPECT_EQ(top->UserContry->sprite(), "UI/UnKnow");
    EXPECT_FALSE(top->UserExp->gameObject()->activeSelf());
    EXPECT_EQ(top->UserLv2Count->text(), "60");
    // The Player instance is shared, so its user is dropped here and not carried into later tests.
    Player::instance().plyLogout();
}

// The buy buttons open the recharge window of the scripts on the currency's tab.
class TopBarButtonsTest : public LuaTest {};

TEST_F(TopBarButtonsTest, BuyButtonsOpenTheRechargeWindowOnTheirTab) {
    // Stands in for the script's window manager and records a call as name, tab key, third
    // argument and whether the level is 1. "RechargeWindow:dd:nil:true" thus means the dd tab, no
    // third argument and level 1.
    start(R"(
        Opened = {}
        LuaUIManager = {}
        function LuaUIManager.Open(name, params, a, b, level)
          Opened[#Opened + 1] = name .. ":" .. params.tabKey .. ":" .. tostring(a) .. ":" .. tostring(level == 1)
        end)");
    auto* top = engine::GameObject::Create("Top")->AddComponent<UITop>();
    top->OnClickBuyDD();
    top->OnClickBuyCoin();
    // The two records are joined in click order, so the check also ties each button to its own
    // tab.
    EXPECT_EQ(eval<std::string>("table.concat(Opened, ';')"),
              "RechargeWindow:dd:nil:true;RechargeWindow:dollar:nil:true");
}

}  // namespace
}  // namespace game

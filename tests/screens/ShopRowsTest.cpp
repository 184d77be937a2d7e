#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DelayDestroy.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataRewardBase.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/shop/MoneyItem.h"
#include "screens/shop/RewardBaseItem.h"
#include "screens/shop/UIUserInfo.h"
#include "support/FakeServices.h"
#include "ui/CostNotice.h"
#include "ui/UiPlayerValues.h"

#include "ScreenWorld.h"

using namespace game;

namespace {

class ShopRowsTest : public ScreenWorld {
protected:
    // Creates a child object under the parent and returns the component as a plain pointer; the
    // test does not delete it.
    engine::ui::Text* textOn(engine::GameObject* parent, const char* name) {
        return world->createObject(name, parent->transform())->AddComponent<engine::ui::Text>();
    }
    engine::ui::Image* imageOn(engine::GameObject* parent, const char* name) {
        return world->createObject(name, parent->transform())->AddComponent<engine::ui::Image>();
    }
    // Frames of 0.1 s: the engine takes no longer step than a few tenths.
    void wait(double seconds) {
        // Adding 0.1 ten times gives slightly less than 1.0, so without the small tolerance
        // wait(1.0) would run an eleventh frame and pass the moment a test wants to stop at.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) frame(0.1);
    }
    // A sprite with nothing but a name. Tests give it the path of the request it answers, so the
    // image's sprite can be compared as text.
    static std::shared_ptr<engine::ui::Sprite> sprite(const std::string& name) {
        auto s = std::make_shared<engine::ui::Sprite>();
        s->name = name;
        return s;
    }
};

TEST_F(ShopRowsTest, ARewardLineShowsItsIconAndAmountByItsType) {
    using HT = HelperTimeTexts;
    // `line` is the reward record to look up; the other three are the bundle, icon name and text
    // that lookOf has to produce for it.
    struct Case {
        RewardBaseData line;
        std::string bundle, icon, text;
    };
    // The second value of a record is the amount and the fourth a time in seconds. At 86400 the
    // text comes from the D formatter, at 86399 from the HM one, and 0 or -1 shows the amount.
    // Named currencies use the letter x, vipexp a plus, and numbered items the multiplication
    // sign. An unknown type keeps the icon_item bundle with an empty icon and text.
    const std::vector<Case> cases{
        {{"crystal", 50, 0, -1, ""}, "icon_item", "ui_jewe", "x50"},
        {{"dollar", 1000, 0, -1, ""}, "icon_item", "ui_coin_more", "x1000"},
        {{"exp", 5, 0, -1, ""}, "icon_item", "icon_exp", "x5"},
        {{"vipexp", 30, 0, -1, ""}, "icon_item", "ui_vippt", "+30"},
        {{"vip", 1, 0, 86400, ""}, "icon_item", "ui_viptime", HT::hlpGetCountDownTimeStringD(86400, false)},
        {{"vip", 1, 0, 86399, ""}, "icon_item", "ui_viptime", HT::hlpGetCountDownTimeStringHM(86399, false)},
        {{"4001", 3, 0, -1, ""}, "icon_item", "icon_item_4001", "\u00d73"},
        {{"5001", 1, 0, -1, ""}, "icon_driver", "head_5001", "\u00d71"},
        {{"2101", 2, 0, 0, ""}, "icon_item", "icon_equip_2101", "\u00d72"},
        {{"2101", 2, 0, -1, ""}, "icon_item", "icon_equip_2101", "\u00d72"},
        {{"2101", 1, 0, 3600, ""},
         "icon_item",
         "icon_equip_2101",
         HT::hlpGetCountDownTimeStringHM(3600, false)},
        {{"8001", 1, 0, 86400, ""},
         "icon_skin",
         "icon_skin_8001",
         HT::hlpGetCountDownTimeStringD(86400, false)},
        {{"nothing", 9, 0, -1, ""}, "icon_item", "", ""},
    };
    for (const auto& c : cases) {
        // Called without a row, so the choice of icon and text is tested apart from any loading.
        // The time is printed on a text failure because types such as 2101 appear more than once.
        const auto look = RewardBaseItem::lookOf(c.line);
        EXPECT_EQ(look.bundle, c.bundle) << c.line.type;
        EXPECT_EQ(look.iconName, c.icon) << c.line.type;
        EXPECT_EQ(look.text, c.text) << c.line.type << " " << c.line.lift;
    }
}

TEST_F(ShopRowsTest, ARewardRowWritesItsTextAndKeepsItsIconOffUntilTheSpriteArrives) {
    auto* go = world->createObject("Row");
    auto* row = go->AddComponent<RewardBaseItem>();
    row->icon = imageOn(go, "Icon");
    row->value = textOn(go, "Value");
    // Shrunk on purpose, so that the reset to full size by objEnable can be seen.
    go->transform()->setLocalScale(glm::vec3(0.5f));
    row->objEnable();
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(1.0f));
    row->itemRefresh(std::any(RewardBaseData("crystal", 50, 0, -1, "")));
    EXPECT_EQ(row->value->text(), "x50");
    // No bundle here: the sprite never comes, and the image stays off rather than showing nothing.
    EXPECT_FALSE(row->icon->enabled());
}

TEST_F(ShopRowsTest, OnlyTheLatestIconRequestOfARowLands) {
    auto* go = world->createObject("Row");
    engine::Ref<engine::ui::Image> image(imageOn(go, "Icon"));
    IconSlot slot;
    // Asking for a second receiver on the same slot makes this one outdated, whichever sprite
    // arrives first.
    auto late = slot.receiver(image, "icon_item/ui_jewe");
    auto current = slot.receiver(image, "icon_item/ui_coin");
    current(sprite("icon_item/ui_coin"));
    // The row was refreshed for another line before the first sprite came: it is dropped.
    late(sprite("icon_item/ui_jewe"));
    EXPECT_EQ(image->sprite(), "icon_item/ui_coin");
    EXPECT_TRUE(image->enabled());
    auto afterCancel = slot.receiver(image, "icon_item/ui_oil");
    // Cancelling drops the pending request but leaves the sprite already shown in place.
    slot.cancel();
    afterCancel(sprite("icon_item/ui_oil"));
    EXPECT_EQ(image->sprite(), "icon_item/ui_coin");
    // A slot that is gone drops whatever was still on its way.
    IconSlot::Receiver orphan;
    {
        IconSlot gone;
        orphan = gone.receiver(image, "icon_item/ui_score");
    }
    orphan(sprite("icon_item/ui_score"));
    EXPECT_EQ(image->sprite(), "icon_item/ui_coin");
}

TEST_F(ShopRowsTest, ACostRowShowsTheBareNumber) {
    auto* go = world->createObject("Cost");
    auto* row = go->AddComponent<MoneyItem>();
    row->icon = imageOn(go, "Icon");
    row->count = textOn(go, "Count");
    // The same amount style holds for a currency and for a numbered item: 120 and 3, without the x
    // or the multiplication sign that reward rows add.
    row->itemRefresh(std::any(MoneyItemData("crystal", 120)));
    EXPECT_EQ(row->count->text(), "120");
    row->itemRefresh(std::any(MoneyItemData("4001", 3)));
    EXPECT_EQ(row->count->text(), "3");
}

TEST_F(ShopRowsTest, AFloatingAmountBackInThePoolEarlyIsNotRemovedLater) {
    auto* templ = world->createObject("MoneyMsg");
    // The template stays inactive while its parts are put together.
    templ->SetActive(false);
    auto* msg = templ->AddComponent<MoneyMsg>();
    auto* anim = world->createObject("Anim", templ->transform());
    msg->animatObj = anim;
    msg->MoneyCount = textOn(anim, "Count");
    auto* destroy = templ->AddComponent<DelayDestroy>();
    destroy->delayTime = 1.0f;
    destroy->isCache = true;
    destroy->setEnabled(false);
    msg->DestroyObj = destroy;
    auto* pool = ObjectCachePool::instance();
    auto* shown = pool->ocpNew<MoneyMsg>("MoneyMsg", templ, nullptr, glm::vec3(0.0f));
    shown->MsgRefresh(250);
    EXPECT_EQ(shown->MoneyCount->text(), "250");
    EXPECT_TRUE(shown->animatObj->activeSelf());
    wait(0.5);
    // Goes back at 0.5 s, while the removal started with the first showing is still due at 1.0 s.
    pool->Store(engine::Ref<ObjectCache>(shown), false);
    EXPECT_FALSE(shown->animatObj->activeSelf());
    auto* again = pool->ocpNew<MoneyMsg>("MoneyMsg", templ, nullptr, glm::vec3(0.0f));
    // The pool must hand out the very same object, or a leftover removal would have nothing to hit
    // and the test would prove nothing.
    ASSERT_EQ(again, shown);
    // This reaches 1.3 s, past the old removal at 1.0 s, yet it is only 0.8 s after the second
    // hand-out, so a removal timed from there could not have run either.
    wait(0.8);
    // The first removal was cancelled: the message is still handed out, its part hidden until refreshed.
    EXPECT_TRUE(again->isUsing);
    EXPECT_FALSE(again->animatObj->activeSelf());
}

class CurrencyBarTest : public ShopRowsTest {
protected:
    void SetUp() override {
        ShopRowsTest::SetUp();
        values = &fakes::standIn<UiPlayerValues, fakes::PlayerValues>(world->facility<Services>());
        // Filled before the bar is switched on, because the bar reads these amounts when it
        // starts.
        values->amounts = {{"crystal", 500}, {"dollar", 9000}, {"medal", 7}, {"chestkey", 2}};
        values->items = {{"4020", 1}, {"4735", 4}, {"4101", 6}};
        Player::current()->user->set_chestkeylimit(10);
        auto* go = world->createObject("Bar");
        // The bar is wired up while inactive, so it does not start with missing texts. Activating
        // it and running one frame then fills them.
        go->SetActive(false);
        bar = go->AddComponent<UIUserInfo>();
        auto* info = world->createObject("UserInfoPart", go->transform());
        auto* jewe = world->createObject("JewePart", info->transform());
        auto* coin = world->createObject("CoinPart", info->transform());
        auto* medal = world->createObject("MedalPart", info->transform());
        bar->DD = textOn(jewe, "DD");
        bar->Coin = textOn(coin, "Coin");
        bar->MedalText = textOn(medal, "MedalText");
        bar->ChestKeyText = textOn(go, "ChestKeyText");
        bar->ChipText = textOn(go, "ChipText");
        bar->MoneyCount = textOn(go, "MoneyCount");
        // Only the medal part is assigned here. The crystal and coin parts that the tests read are
        // set without the fixture's help.
        bar->EdalPartTrans = medal->transform();
        go->SetActive(true);
        frame();
    }
    void change(std::int64_t by, const std::string& key, float delay) {
        values->amounts[key] += by;
        Messenger::Broadcast<std::int64_t, std::string, float>(gameEventName(GameEvents::EVT_PLY_ECC_UPDATE),
                                                               by, key, delay, false);
    }
    // Lists the texts of the notices in use under one part. A null part gives an empty list, and
    // pooled notices that are no longer in use are skipped.
    std::vector<std::string> noticesUnder(const engine::Ref<engine::Transform>& part) const {
        std::vector<std::string> t;
        if (part)
            for (auto* c : part->children())
                if (auto* cn = c->gameObject()->GetComponent<CostNotice>(); cn && cn->isUsing)
                    t.push_back(cn->costTx->text());
        return t;
    }
    // The crystal text after each step of `seconds`, changes only.
    std::vector<std::string> crystalsOver(double seconds) {
        // Starts with the text shown now, so the first entry is the amount before any frame has
        // passed.
        std::vector<std::string> shown{bar->DD->text()};
        for (double t = 0; t < seconds; t += 0.1) {
            frame(0.1);
            if (shown.back() != bar->DD->text()) shown.push_back(bar->DD->text());
        }
        return shown;
    }
    fakes::PlayerValues* values = nullptr;
    UIUserInfo* bar = nullptr;
};

TEST_F(CurrencyBarTest, StartFillsEveryText) {
    EXPECT_EQ(bar->DD->text(), "500");
    EXPECT_EQ(bar->Coin->text(), "9000");
    EXPECT_EQ(bar->MedalText->text(), "7");
    EXPECT_EQ(bar->ChestKeyText->text(), "2/10");
    // The chip text comes from item 4735 and the money text from item 4101, not from the currency
    // amounts.
    EXPECT_EQ(bar->ChipText->text(), "4");
    EXPECT_EQ(bar->MoneyCount->text(), "6");
}

TEST_F(CurrencyBarTest, ADelayedGainKeepsTheOldAmountUntilItsNoticePlays) {
    change(200, "crystal", 1.5f);
    EXPECT_EQ(noticesUnder(bar->DDPartTrans), std::vector<std::string>{"+200"});
    EXPECT_EQ(bar->DD->text(), "500");
    // The notice is there at once but the amount waits 1.5 s: unchanged at 1.4 s, changed at 1.6
    // s.
    wait(1.4);
    EXPECT_EQ(bar->DD->text(), "500");
    wait(0.2);
    EXPECT_EQ(bar->DD->text(), "700");
}

TEST_F(CurrencyBarTest, TwoDelayedGainsStepTheAmountAndOtherCurrenciesLeaveItAlone) {
    change(100, "crystal", 1.0f);
    change(50, "crystal", 2.0f);
    // A coin change still waiting does not hold the crystal amount back.
    change(-300, "dollar", 3.0f);
    EXPECT_EQ(noticesUnder(bar->CoinPartTrans), std::vector<std::string>{"-300"});
    // The balance is already 650. With both gains waiting the bar shows 650 - 150 = 500, after 1 s
    // it shows 650 - 50 = 600, and after 2 s the full 650.
    EXPECT_EQ(crystalsOver(2.5), (std::vector<std::string>{"500", "600", "650"}));
    EXPECT_EQ(bar->Coin->text(), "9000");
    // Goes from 2.5 s to 3.5 s, across the coin change due at 3 s.
    wait(1.0);
    EXPECT_EQ(bar->Coin->text(), "8700");
}

TEST_F(CurrencyBarTest, MedalNoticesMoveTheMedalTextAndChestKeysGetNone) {
    change(3, "medal", 0.5f);
    EXPECT_EQ(noticesUnder(bar->EdalPartTrans), std::vector<std::string>{"+3"});
    wait(0.6);
    EXPECT_EQ(bar->MedalText->text(), "10");
    EXPECT_EQ(bar->ChipText->text(), "4");
    // Set directly, so the change by 0 below sends the event without adding to the 3.
    values->amounts["chestkey"] = 3;
    change(0, "chestkey", 0.5f);
    Messenger::Broadcast<std::int64_t>(gameEventName(GameEvents::EVT_PLY_CHESTKEY_UPDATE), 1, false);
    EXPECT_EQ(bar->ChestKeyText->text(), "3/10");
    // The medal notice has finished by now and the chest key events have added none, so no notice
    // may be left waiting.
    EXPECT_TRUE(bar->cndList.empty());
}

TEST_F(CurrencyBarTest, EnablingTheBarAgainReturnsLeftoverNotices) {
    change(20, "crystal", 5.0f);
    change(30, "dollar", 5.0f);
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);
    // No frame runs after the switch, so the bar has to return the notices during the switch
    // itself; the 5 s delays are far from over.
    EXPECT_TRUE(noticesUnder(bar->DDPartTrans).empty());
    EXPECT_TRUE(noticesUnder(bar->CoinPartTrans).empty());
}

}  // namespace

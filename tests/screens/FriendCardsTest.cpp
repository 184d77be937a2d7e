#include "SocialScreenFixture.h"
#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/friends/FriendAcceptItem.h"
#include "screens/friends/FriendDataInfo.h"
#include "screens/friends/FriendInfoWindow.h"
#include "screens/friends/FriendItem.h"
#include "services/social/SocialManager.h"
#include "ui/FunctionWindow.h"
#include "ui/InformWindow.h"
#include "ui/ItemPanel.h"
#include "ui/UIRoot.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

using C = protocol::Commands;

std::string t(const char* key) {
    return Localization::Get(std::string_view(key));
}

class FriendCardsTest : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        if (!SocialManager::instance()) world->createObject("Social")->AddComponent<SocialManager>();
        SocialManager::instance()->curFocusFriendsId = std::vector<std::string>{"1000"};
    }
    // A pooled row of `templ` on the UI root, filled with player 1000.
    template <class Row>
    Row* row(const char* templ) {
        engine::GameObject* go = UiTemplates::current().load(templ);
        auto* pool = ObjectCachePool::instance();
        auto* root = UIRoot::instance();
        if (!go || !pool || !root) return nullptr;
        auto* r = pool->ocpNew<Row>(go->name(), go, root->transform(), glm::vec3(0.0f));
        if (!r) return nullptr;
        FriendDataInfo info;
        info.NickName = "<b>tank";
        info.UserId = 1000;
        info.UserLv = 12;
        r->itemRefresh(info);
        return r;
    }
    // The bubble's entry labels, in order.
    static std::vector<std::string> entries(const FunctionWindow& bubble) {
        std::vector<std::string> labels;
        for (ItemPanel* panel : {bubble.upbtnitems.get(), bubble.downbtnitems.get()})
            if (panel && panel->gameObject()->activeInHierarchy())
                for (const auto& item : panel->itemList)
                    if (auto* b = dynamic_cast<FunctionBtnItem*>(item.get()))
                        labels.push_back(b->btnText->text());
        return labels;
    }
    static FunctionBtnItem* entry(const FunctionWindow& bubble, std::size_t i) {
        for (ItemPanel* panel : {bubble.upbtnitems.get(), bubble.downbtnitems.get()})
            if (panel && panel->gameObject()->activeInHierarchy() && i < panel->itemList.size())
                return dynamic_cast<FunctionBtnItem*>(panel->itemList[i].get());
        return nullptr;
    }
};

TEST_F(FriendCardsTest, ARowTapOpensItsBubbleWithTheRowsEntriesAndEachEntryClosesIt) {
    struct Case {
        bool friendRow;
        std::vector<std::string> labels;
    };
    for (const Case& c :
         {Case{true, {t("ui_chat_title_ptp"), t("ui_chat_watch_user"), t("ui_friend_button_del")}},
          Case{false, {t("ui_chat_title_ptp"), t("ui_chat_watch_user")}}}) {
        FriendRowBase* r = c.friendRow ? static_cast<FriendRowBase*>(row<FriendItem>(FriendItem::kTemplate))
                                       : row<FriendAcceptItem>(FriendAcceptItem::kTemplate);
        ASSERT_NE(r, nullptr);
        r->FunctionMethod();
        ASSERT_TRUE(r->function);
        frame();
        EXPECT_EQ(entries(*r->function), c.labels);
        r->FunctionMethod();  // a second tap replaces the bubble, it does not stack one more
        ASSERT_TRUE(r->function);
        const std::size_t before = sentOf(C::MSG_WATCH_USER);
        frame();
        FunctionBtnItem* profile = entry(*r->function, 1);
        ASSERT_NE(profile, nullptr);
        profile->BtnMethod();
        EXPECT_EQ(sentOf(C::MSG_WATCH_USER), before + 1);
        EXPECT_FALSE(r->function);
    }
}

TEST_F(FriendCardsTest, RemoveFromTheBubbleAsksFirstAndAnEmptyRowSendsNoProfileRequest) {
    auto* r = row<FriendItem>(FriendItem::kTemplate);
    ASSERT_NE(r, nullptr);
    r->FunctionMethod();
    frame();
    ASSERT_TRUE(r->function);
    entry(*r->function, 2)->BtnMethod();
    frame();
    EXPECT_FALSE(r->function);
    auto* go = UIManager::UIMGetOpened("InformWindow");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<InformWindow>()->InformText->text(), t("ui_unfocus_des"));
    EXPECT_EQ(sentOf(C::MSG_FRIEND_REMOVE), 0u);

    r->objDisable(nullptr);
    r->WatchUser();
    EXPECT_EQ(sentOf(C::MSG_WATCH_USER), 0u);
}

TEST_F(FriendCardsTest, TheInfoCardShowsNoughtForEveryFightCountAndAlwaysZoomsOut) {
    auto* w = open<FriendInfoWindow>(FriendInfoWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    for (const auto* label : {&w->FightTotalLabel, &w->FightKillLabel, &w->FightAssistsLabel,
                              &w->FightDestoryLabel, &w->FightTotalWeekLabel, &w->FightKillWeekLabel,
                              &w->FightAssistsWeekLabel, &w->FightDestoryWeekLabel}) {
        ASSERT_TRUE(*label);
        EXPECT_EQ((*label)->text(), "0");
    }
    EXPECT_EQ(w->userNameLabel->text(), t("ui_friendinfo_name"));
    w->WindowTween = TweenType::NONE;
    w->close(false);
    EXPECT_EQ(w->WindowTween, TweenType::ZOOM);
}

}  // namespace
}  // namespace game

/*
 * Tests the card of another player, the announcement window and a row of the message list. The
 * card takes its player from the static SocialCaster::watchUser_, so a test calls watch() first
 * and opens the window after it. Card and message row both lead to MessageReturnWindow, where the
 * tests check that the id and name of the right player arrived. A frame() runs between an action
 * and the check of a window it opens or closes.
 */
#include <functional>

#include "SocialScreenFixture.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/social_activity/social_chat.h"
#include "screens/friends/AnnouncementWindow.h"
#include "screens/friends/OtherUserInfoWindow.h"
#include "screens/mail/MessageItem.h"
#include "screens/mail/MessageReturnWindow.h"
#include "screens/profile/PortraitIcon.h"
#include "services/social/SocialCaster.h"
#include "support/SamplePaints.h"
#include "ui/RichText.h"
#include "ui/UIRoot.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

// Expectations go through the same table as the screens, so they hold whatever wording is loaded.
std::string t(const char* key) {
    return Localization::Get(std::string_view(key));
}

class PlayerCardTest : public SocialScreenTest {
protected:
    void TearDown() override {
        // The pointer is static and would carry this test's player into the next one.
        SocialCaster::watchUser_.reset();
        SocialScreenTest::TearDown();
    }
    // The watched player: no nickname, so the card goes by the record's name.
    std::shared_ptr<protocol::User> watch(std::int64_t id) {
        // Each statistic has a different value, so a label filled from the wrong field would show.
        // The tag in the name is there to prove that the card escapes markup.
        auto u = std::make_shared<protocol::User>();
        u->set_id(id);
        u->set_name("<i>Ketil");
        u->set_lv(12);
        u->set_join(40);
        u->set_record(17);
        u->set_help(9);
        u->set_die(11);
        u->set_nrecord(3);
        // The caller gets the same object that the card will read, so a field set on the result
        // before opening, such as a photo, reaches the card.
        SocialCaster::watchUser_ = u;
        return u;
    }
};

TEST_F(PlayerCardTest, TheCardShowsTheWatchedPlayerByNameWithGradeAndStatisticsAndWritesToHim) {
    watch(800002);
    auto* w = open<OtherUserInfoWindow>(OtherUserInfoWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->userNameLabel->text(), escapeMarkup("<i>Ketil"));
    // The grade text is looked up by level: level 12 uses the key ui_rank_12.
    EXPECT_EQ(w->userLvLabel->text(), t("ui_rank_12"));
    EXPECT_EQ(w->FightTotalLabel->text(), "40");
    EXPECT_EQ(w->FightKillLabel->text(), "17");
    EXPECT_EQ(w->FightAssistsLabel->text(), "9");
    EXPECT_EQ(w->FightDestoryLabel->text(), "11");
    EXPECT_EQ(w->FightKillWeekLabel->text(), "3");
    // The week's other counts and the signature are the template's own: the card is not told a
    // player's signature, and its template leaves that line blank rather than claim there is none.
    for (const auto* label : {&w->FightTotalWeekLabel, &w->FightAssistsWeekLabel, &w->FightDestoryWeekLabel})
        EXPECT_EQ((*label)->text(), "-");
    EXPECT_EQ(w->signatureLabel->text(), "");
    ASSERT_TRUE(w->SendMsgBtn->gameObject()->activeSelf());

    w->SendMsg();
    frame();
    auto* go = UIManager::UIMGetOpened(MessageReturnWindow::kWindowName);
    ASSERT_NE(go, nullptr);
    auto* reply = go->GetComponent<MessageReturnWindow>();
    EXPECT_EQ(reply->_userId, 800002);
    // The raw name goes to the form, which escapes it itself.
    EXPECT_EQ(reply->UserName->text(), escapeMarkup("<i>Ketil"));
    // Opening the form above leaves the card as it was.
    EXPECT_TRUE(UIManager::UIMIsOpened(OtherUserInfoWindow::kWindowName));
}

TEST_F(PlayerCardTest, APhotoIdShowsThatPortraitSpriteAndNothingIsFetched) {
    // The portrait bundle with its picture "2", as the loader would have it.
    SampleBundle portraits;
    // Loading takes several steps, so the bundle is handed a way to run frames itself.
    portraits.load(*world, [this] { frame(); }, "portrait", {"2.png"});
    // A fatal assertion inside a helper ends the helper but not the test, so the test has to stop
    // here on its own.
    if (HasFatalFailure()) return;
    watch(800002)->set_photo(std::string("2"));
    auto* w = open<OtherUserInfoWindow>(OtherUserInfoWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    auto* portrait = w->imageIcon.get();
    ASSERT_TRUE(portrait && portrait->image);
    frame();
    // The sprite's name is the bundle, a slash and the file name without its extension: "portrait"
    // with "2.png" gives "portrait/2".
    EXPECT_EQ(portrait->image->sprite(), "portrait/2");
    EXPECT_TRUE(portrait->image->enabled());
    // No address was taken up for a download.
    EXPECT_EQ(portrait->url, "");
}

TEST_F(PlayerCardTest, TheOwnCardOffersNoMessageAndTheCardKeepsWhatItOpenedWith) {
    // Watching one's own id is what hides the message button, as nobody writes to himself.
    watch(me().id());
    auto* w = open<OtherUserInfoWindow>(OtherUserInfoWindow::kWindowName);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->SendMsgBtn->gameObject()->activeSelf());
    // This swaps the watched player while the card is open. The id checked below must still be the
    // one the card opened with.
    watch(800003)->set_nickname("Other");
    frame();
    EXPECT_EQ(w->_userId, me().id());
    w->ReturnBtn();
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened(OtherUserInfoWindow::kWindowName));
}

TEST_F(PlayerCardTest, ConfirmClosesTheAnnouncementAndRunsTheCallbackOncePerPressIfThereIsOne) {
    int calls = 0;
    // The counter is captured by reference and serves both windows: it reaches 1 with the first
    // confirm and must stay 1 after the second, which is opened without a callback.
    const WindowParams params{{"cb", std::function<void()>([&] { ++calls; })}};
    auto* w = open<AnnouncementWindow>(AnnouncementWindow::kWindowName, &params);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->contentText->text(), t("announcement"));
    w->Confirm();
    // Checked before the frame runs, so the callback has to be called within Confirm itself, while
    // the closing is checked a frame later.
    EXPECT_EQ(calls, 1);
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened(AnnouncementWindow::kWindowName));

    auto* plain = open<AnnouncementWindow>(AnnouncementWindow::kWindowName);
    ASSERT_NE(plain, nullptr);
    plain->Confirm();
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UIManager::UIMIsOpened(AnnouncementWindow::kWindowName));
}

TEST_F(PlayerCardTest, AMessageRowShowsSenderAndAgeShowsItsTextOnATapAndAnswersTheSender) {
    engine::GameObject* go = UiTemplates::current().load(MessageItem::kTemplate);
    ASSERT_NE(go, nullptr);
    // The row comes from the object pool, which is given the template along with its name, and is
    // placed under the UI root.
    auto* row = ObjectCachePool::instance()->ocpNew<MessageItem>(
        go->name(), go, UIRoot::instance()->transform(), glm::vec3(0.0f));
    ASSERT_NE(row, nullptr);
    auto chat = std::make_shared<protocol::Chat>();
    chat->set_guid(800002);
    chat->set_name("Ketil");
    chat->set_message("see you at the front");
    // Server time is in milliseconds and the chat's time in seconds, hence the division by 1000.
    // Going back 300 seconds makes the message five minutes old, which the row shows as "05",
    // padded to two digits.
    chat->set_time(static_cast<std::int32_t>(Player::current()->plyGetCurSeverTime() / 1000 - 300));
    row->itemRefresh(chat);
    EXPECT_EQ(row->title->text(), "Ketil");
    EXPECT_EQ(row->time->text(), fillPlaceholders(t("ui_min_pass"), {"05"}));

    std::string shown;
    // The callback is kept in a variable because the same one is needed to stop listening. It
    // writes to a local string, so it has to be removed before the test ends.
    Callback<std::string, float> show([&](const std::string& text, float) { shown = text; });
    listenGameEvent(true, GameEvents::EVT_CHAT_CONTENT_SHOW, show);
    row->OnClickItem();
    listenGameEvent(false, GameEvents::EVT_CHAT_CONTENT_SHOW, show);
    EXPECT_EQ(shown, "see you at the front");

    row->ReturnChat();
    frame();
    auto* reply = UIManager::UIMGetOpened(MessageReturnWindow::kWindowName);
    ASSERT_NE(reply, nullptr);
    // The row's answer goes to the chat's guid, which becomes the user id of the reply form.
    EXPECT_EQ(reply->GetComponent<MessageReturnWindow>()->_userId, 800002);
    EXPECT_EQ(reply->GetComponent<MessageReturnWindow>()->UserName->text(), "Ketil");
}

}  // namespace
}  // namespace game

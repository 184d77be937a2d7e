/*
 * Drives the mail windows, the reply dialog and the moving notice banner, then reads their labels
 * and counts the requests they send. Tests that need mails put them in the client's cache before
 * they open the window, which shows what it finds there. The cache and its read states are statics
 * of SocialCaster, so the fixture sets them again for each test. Answers from the server are not
 * awaited: a test broadcasts the event itself or checks that a second press sends nothing.
 */
#include "SocialScreenFixture.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_records.h"
#include "screens/mail/MailContentWindow.h"
#include "screens/mail/MailItem.h"
#include "screens/mail/MessageOrMailWindow.h"
#include "screens/mail/MessageReturnWindow.h"
#include "screens/mail/NoticeItem.h"
#include "services/social/SocialCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIRoot.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

using C = protocol::Commands;

class MailTest : public SocialScreenTest {
protected:
    // Starts from a mail list that is present but empty, with both boxes marked as read. These are
    // statics and would otherwise carry over from the test before.
    void SetUp() override {
        SocialScreenTest::SetUp();
        SocialCaster::mailMaps_ = Records<protocol::Mail>{};
        SocialCaster::SocSysMailState = SocialCaster::SocFriendMailState = SocialCaster::LocalReadAll;
    }
    void TearDown() override {
        SocialCaster::mailMaps_.reset();
        SocialScreenTest::TearDown();
    }
    // This name hides the open template of the base class, so a test that wants another window has
    // to call SocialScreenTest::open by its full name.
    MessageOrMailWindow* open() {
        return SocialScreenTest::open<MessageOrMailWindow>(MessageOrMailWindow::kWindowName);
    }
};

TEST_F(MailTest, ATitleFillsItsOwnPatternWithTheServersArgumentsOnly) {
    const std::string pattern = Localization::Get(std::string_view("ui_friend_apply_count_des"));
    // The first string is the text key and the others fill its placeholders in order, so the key
    // itself must not turn up as an argument.
    EXPECT_EQ(mail::titleText({"ui_friend_apply_count_des", "3", "7"}),
              fillPlaceholders(pattern, {"3", "7"}));
    // Fewer arguments than placeholders leave the rest as they stand; nothing throws.
    EXPECT_EQ(mail::titleText({"ui_friend_apply_count_des"}), pattern);
    EXPECT_EQ(mail::titleText({}), "");
}

TEST_F(MailTest, TheSystemRowShowsSenderAgeAndTheIconsOfAllButTheChassis) {
    addMail("m1", 0, R"({"1500":"1_0_0","crystal":"5_0_0","4001":"2_0_0"})");
    MessageOrMailWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* r = row<MailItem>(w->mailitemPanel, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mailSenderNameLabel->text(), Localization::Get(std::string_view("ui_mail_system")));
    // The minutes are written with two digits, 01 and not 1.
    EXPECT_EQ(r->mailPassTimeLabel->text(),
              fillPlaceholders(Localization::Get(std::string_view("ui_min_pass")), {"01"}));
    EXPECT_EQ(r->mailTypeLabel->text(), Localization::Get(std::string_view("mail_title_welcome")));
    std::size_t icons = 0;
    // A hidden item may stay in the list, so active objects are counted, each bool adding 0 or 1.
    // The three attachments give two icons, as the chassis gets none.
    for (const auto& item : r->Rewards->itemList) icons += item->gameObject()->activeSelf();
    EXPECT_EQ(icons, 2u);
}

TEST_F(MailTest, ASystemMailWithoutAttachmentOpensItsContentAndOneWithAnAttachmentIsClaimed) {
    addMail("m1", 0, R"({"dollar":"5_0_0"})");
    // The last argument is the age in seconds: two days, which the content window shows as 02 in
    // its day pattern.
    auto news = addMail("m2", 1, "", 2 * 86400);
    // Title and content are lists with the text key first and its arguments after it. The title
    // has no argument; the date fills the placeholder of the content.
    news->title() = {"mail_title_season_news"};
    news->content() = {"mail_content_season_news", "2027-03-01"};
    MessageOrMailWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* withGift = row<MailItem>(w->mailitemPanel, 0);
    auto* plain = row<MailItem>(w->mailitemPanel, 1);
    ASSERT_TRUE(withGift && plain);
    // Only the mail with an attachment offers a claim.
    ASSERT_TRUE(withGift->GetRewardBtn && plain->GetRewardBtn);
    EXPECT_TRUE(withGift->GetRewardBtn->activeSelf());
    EXPECT_FALSE(plain->GetRewardBtn->activeSelf());
    withGift->OnClickItem();
    frame();
    EXPECT_EQ(sentOf(C::MSG_GET_MAIL_EXTR), 1u);
    EXPECT_FALSE(UIManager::UIMIsOpened(MailContentWindow::kWindowName));

    // The count of claims stays at the 1 left by the first click, which shows that opening a plain
    // mail claims nothing.
    plain->OnClickItem();
    frame();
    EXPECT_EQ(sentOf(C::MSG_GET_MAIL_EXTR), 1u);
    auto* go = UIManager::UIMGetOpened(MailContentWindow::kWindowName);
    ASSERT_NE(go, nullptr);
    auto* content = go->GetComponent<MailContentWindow>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->curmail, news);
    EXPECT_EQ(content->titleTx->text(), Localization::Get(std::string_view("mail_title_season_news")));
    EXPECT_EQ(content->senderTx->text(), Localization::Get(std::string_view("ui_mail_system")));
    EXPECT_EQ(content->timeTx->text(),
              fillPlaceholders(Localization::Get(std::string_view("ui_day_pass")), {"02"}));
    EXPECT_EQ(
        content->contentTx->text(),
        fillPlaceholders(Localization::Get(std::string_view("mail_content_season_news")), {"2027-03-01"}));
    content->CloseBtn();
    frame(1);
    EXPECT_FALSE(UIManager::UIMIsOpened(MailContentWindow::kWindowName));
}

// A banner 990 wide: the item starts with its right end (450 from its centre) 10 short of the start
// marker.
class NoticeBannerTest : public MailTest {
protected:
    // Builds the banner and one item on it. The markers stand at 440 and -550, and the item moves
    // left from the first to the second at the given speed.
    NoticeItem* item(float speed) {
        auto* banner = world->createObject("Banner", UIRoot::instance()->transform());
        auto* start = world->createObject("Start", banner->transform());
        start->transform()->setPosition({440, 0, 0});
        auto* end = world->createObject("End", banner->transform());
        end->transform()->setPosition({-550, 0, 0});
        engine::GameObject* templ = UiTemplates::current().load("Prefab/UI/Panel/NoticeItem");
        auto* n = ObjectCachePool::instance()->ocpNew<NoticeItem>(templ->name(), templ, banner->transform(),
                                                                  glm::vec3(0.0f));
        n->speed = speed;
        // The right end's marker, where the laid-out template puts it.
        n->EndTrans->setLocalPosition({450, 0, 0});
        n->noticeShow(NoticeInfo("Ops", "Servers restart at noon."), start->transform(), end->transform());
        // Counting starts after noticeShow, so nexts holds what the frames run by the test have
        // raised and nothing from the setup.
        nexts = 0;
        listenGameEvent(true, GameEvents::EVT_NOTICE_CANNEXT, next_);
        return n;
    }
    void TearDown() override {
        // next_ captures this, so it has to be taken off before the fixture is destroyed; a later
        // broadcast would call into a dead object.
        listenGameEvent(false, GameEvents::EVT_NOTICE_CANNEXT, next_);
        MailTest::TearDown();
    }
    int nexts = 0;
    Callback<> next_{[this] { ++nexts; }};
};

TEST_F(NoticeBannerTest, TheItemMovesLeftAsksForTheNextOnceInsideTheBannerAndLeavesAtItsEnd) {
    NoticeItem* n = item(100);
    EXPECT_EQ(n->Time->text(), "Ops");
    EXPECT_EQ(n->Content->text(), "Servers restart at noon.");
    frame(0.01);  // no more than the gap: nobody asked yet
    EXPECT_EQ(nexts, 0);
    // At 100 a second the first frame moved the item by 1, and these ten move it by 100 more. That
    // is past the gap of 10, but its right end is only at about 349, far from the end marker at
    // -550.
    for (int i = 0; i < 10; ++i) frame(0.1);
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(n->gameObject()->activeSelf());
    // The right end has about 899 left to go, and 100 frames are enough for 1000. The count must
    // still be 1 afterwards: neither the way across nor the stop asks again.
    for (int i = 0; i < 100; ++i) frame(0.1);
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(n->isStop);
}

TEST_F(NoticeBannerTest, AFrameThatCarriesTheItemPastTheEndStillLetsTheNextStart) {
    NoticeItem* n = item(100000);
    // This one frame is worth 10000, so the item passes the start marker and the end marker
    // together. If the stop were handled without the request, nobody would ask for the next notice
    // and the queue would stand still.
    frame(0.1);
    EXPECT_TRUE(n->isStop);
    EXPECT_EQ(nexts, 1);
}

TEST_F(MailTest, ClaimAllSendsEveryIdOfTheBoxOnceUntilTheAnswer) {
    addMail("m1", 0, R"({"dollar":"5_0_0"})");
    addMail("m2", 1, "");
    addMail("m3", 0, "");
    addMail("f1", 2, R"({"crystal":"10_0_0"})");
    MessageOrMailWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->curtipname, "Mail");
    w->GetAllMailExtr();
    w->GetAllMailExtr();
    EXPECT_EQ(sentOf(C::MSG_GET_MAIL_EXTR), 1u);
    const auto request = bytes.last<protocol::GetMailExtrRequest>(static_cast<int>(C::MSG_GET_MAIL_EXTR));
    ASSERT_TRUE(request && request->params());
    // One request carries the ids of the whole system box, with or without an attachment. f1 has
    // an attachment too but lies in the friend box, so it stays out.
    EXPECT_EQ(request->params()->mailids(), (std::vector<std::string>{"m1", "m2", "m3"}));
}

TEST_F(MailTest, AnUnclaimedFriendMailOpensTheFriendBox) {
    addMail("f1", 2, R"({"crystal":"10_0_0"})");
    // SetUp left the system state at LocalReadAll, so this state alone makes the window open on
    // the friend box; with both states read it opens on Mail, as the test above shows.
    SocialCaster::SocFriendMailState = SocialCaster::UnReadMail;
    MessageOrMailWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->curtipname, "Friend");
    EXPECT_TRUE(w->friendmailpart->activeSelf());
    EXPECT_FALSE(w->mailpart->activeSelf());
    ASSERT_NE(row<FriendMailItem>(w->friendmailitemPanel, 0), nullptr);
}

// A mail stamped ahead of the server time the client keeps reads as just sent, not as a negative age.
TEST_F(MailTest, AMailStampedAheadOfTheServerTimeReadsAsJustSent) {
    // A negative age puts the stamp 33 minutes ahead of the clock. The age is held at zero, so the
    // label reads 00.
    addMail("f1", 2, "", -33 * 60);
    SocialCaster::SocFriendMailState = SocialCaster::UnReadMail;
    MessageOrMailWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* r = row<FriendMailItem>(w->friendmailitemPanel, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mailPassTimeLabel->text(),
              fillPlaceholders(Localization::Get(std::string_view("ui_min_pass")), {"00"}));
}

TEST_F(MailTest, AnEmptyBoxShowsTheCountTheEmptyPictureAndCannotBeTidied) {
    MessageOrMailWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sysmailcanLeaveCount->text(), Localization::Get(std::string_view("ui_message")) + "0/50");
    EXPECT_TRUE(w->MailEmptyObj->activeSelf());
    EXPECT_FALSE(w->systemgetallbtnobj->activeSelf());
    // Called directly, so that the method itself is shown to send no cleanup for an empty box.
    w->TidyMails();
    EXPECT_EQ(sentOf(C::MSG_CLEANUP_MAIL), 0u);
}

TEST_F(MailTest, TheReplyGoesOutAsAPrivateMessageCutAtTheChatLimitAndItsEchoClosesTheDialog) {
    // The id goes in as a number and comes out as text in the extra field of the chat request.
    const WindowParams params{{"Id", std::int64_t{800002}}, {"Name", std::string("Ketil")}};
    auto* w = SocialScreenTest::open<MessageReturnWindow>(MessageReturnWindow::kWindowName, &params);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->UserName->text(), "Ketil");
    // A message of blanks counts as empty and is not sent.
    w->InputMsg->setText("   ");
    w->sendMsg();
    EXPECT_EQ(sentOf(C::MSG_SEND_CHAT_TEAM), 0u);
    // 100 letters are over the limit and go out as 80. The second sendMsg comes before any answer,
    // so the count must stay at 1.
    w->InputMsg->setText(std::string(100, 'a'));
    w->sendMsg();
    w->sendMsg();
    ASSERT_EQ(sentOf(C::MSG_SEND_CHAT_TEAM), 1u);
    const auto sent = bytes.last<protocol::ChatChannelRequest>(static_cast<int>(C::MSG_SEND_CHAT_TEAM));
    ASSERT_TRUE(sent && sent->params());
    EXPECT_EQ(sent->params()->type(), 1);
    EXPECT_EQ(sent->params()->extra(), "800002");
    EXPECT_EQ(sent->params()->message().value_or("").size(), 80u);
    // The echo names the player the dialog was opened for, which is what lets the dialog take it
    // as its own.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), std::int64_t{800002}, false);
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened(MessageReturnWindow::kWindowName));
}

}  // namespace
}  // namespace game

/*
 * Covers notices from their raw text to the claim of a reward: parsing lines and paragraphs,
 * wording icons, keeping read marks, and driving the content window. The parsing tests call the
 * free functions directly, while the others open a window on a notice record that the test builds
 * itself. The window and the test share that record, which lets a test play the server's reply by
 * changing it.
 */
#include "SocialScreenFixture.h"
#include "data/Localization.h"
#include "engine/ui/Text.h"
#include "helpers/HelperNotices.h"
#include "protocol/social_activity/social_notice.h"
#include "screens/mail/ShowSysNoticeContent.h"
#include "screens/mail/SysNoticeContentItem.h"

namespace game {
namespace {

using C = protocol::Commands;

class NoticeTest : public SocialScreenTest {
protected:
    std::shared_ptr<protocol::GmNotice> notice(std::int32_t id, const std::string& rewards,
                                               const std::string& content = R"([["Hello","line one"]])") {
        auto n = std::make_shared<protocol::GmNotice>();
        n->set_id(id);
        n->set_title("notice_title_welcome");
        n->set_content(content);
        n->set_rewards(rewards);
        n->set_hasdone(0);
        return n;
    }
    ShowSysNoticeContent* open(const std::shared_ptr<protocol::GmNotice>& n) {
        // The record travels in the window parameters as a shared pointer, not a copy, so later
        // changes by the test reach the open window.
        const WindowParams params{{"GmNotice", n}};
        return SocialScreenTest::open<ShowSysNoticeContent>(ShowSysNoticeContent::kWindowName, &params);
    }
};

TEST_F(NoticeTest, IconLinesGiveIconsAndEverythingElseStaysText) {
    const auto icons = notices::parseLine("(((crystal*100*0,1001*1*86400,bad*1)))");
    EXPECT_FALSE(icons.textcontent);
    ASSERT_EQ(icons.iconscontent.size(), 2u);  // the item with two fields is skipped
    EXPECT_EQ(icons.iconscontent[1].itemid, "1001");
    EXPECT_EQ(icons.iconscontent[1].time, 86400);
    // Each line is cut short or has no brackets, and must come back unchanged as text. The
    // fallback "-" makes a missing text fail the comparison.
    for (const char* line : {"((", "(((", "(((crystal*1*0", "Welcome back"})
        EXPECT_EQ(notices::parseLine(line).textcontent.value_or("-"), line);
}

TEST_F(NoticeTest, ABodySkipsWhatIsNotAParagraphAndKeepsTheRest) {
    // Of four entries, the bare string is dropped. The last one is a string that itself holds a
    // list, so it is parsed a second time, which leaves three paragraphs.
    const auto body = notices::parseBody(R"([["","first"],"not a list",["Second","a","b"],"[\"Third\"]"])");
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0].title, "");
    EXPECT_EQ(body[1].contents, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(body[2].title, "Third");
    EXPECT_TRUE(notices::parseBody("plain text").empty());
}

TEST_F(NoticeTest, IconsShowTheCurrencySpriteAndTheirCountOrLifetime) {
    EXPECT_EQ(notices::iconOf("crystal"), "ui_jewe");
    EXPECT_EQ(notices::iconOf("nothing-known"), "");
    EXPECT_EQ(notices::iconText({"crystal", 100, 0}), "\u00d7100");
    // A lifetime shows its two largest units: 90000 s is 1 day and 1 hour, while 3600 s is 1 hour
    // and 0 minutes. Minutes round up, so 90 s reads as 2.
    EXPECT_EQ(notices::iconText({"4001", 1, 90000}), "01:01");
    EXPECT_EQ(notices::iconText({"4001", 1, 3600}), "01:00");
    EXPECT_EQ(notices::iconText({"4001", 1, 90}), "00:02");
    EXPECT_EQ(notices::iconText({"4001", 0, 0}), "");
}

TEST_F(NoticeTest, OpeningANoticeStoresItsReadMarkBesideTheCurrentOnes) {
    engine::PlayerPrefs::SetString(HelperNotices::kReadGMNoticeKey, "12_15");
    // Only marks of current notices survive: 12 is no longer listed and goes, 15 stays, and 20 is
    // not added because nobody has opened it.
    HelperNotices::hlpInitReadGMNotce({"15", "20"});
    EXPECT_EQ(engine::PlayerPrefs::GetString(HelperNotices::kReadGMNoticeKey), "15");
    ASSERT_NE(open(notice(20, "")), nullptr);
    // Opening the same notice again must not append a second 20 to the stored marks.
    ASSERT_NE(open(notice(20, "")), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString(HelperNotices::kReadGMNoticeKey), "15_20");
}

TEST_F(NoticeTest, TheClaimGoesOutOnceAndOnlyForANoticeWithARewardThatWaits) {
    ShowSysNoticeContent* w = open(notice(31, "{}"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->rewardbtnpart->activeSelf());
    // An empty reward object hides the reward part, and calling the claim directly still sends
    // nothing.
    w->GetReward();
    EXPECT_EQ(sentOf(C::MSG_REWARD_JUST_ONCE), 0u);

    auto paying = notice(32, R"({"crystal":"100_0_0"})");
    w = open(paying);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getrewardbtn->activeSelf());
    EXPECT_EQ(w->title->text(), Localization::Get(std::string_view("notice_title_welcome")));
    w->GetReward();
    w->GetReward();
    EXPECT_EQ(sentOf(C::MSG_REWARD_JUST_ONCE), 1u);
    // The client marks nothing itself: only the reply's record turns the button into the claimed mark.
    EXPECT_TRUE(w->getrewardbtn->activeSelf());
    // Stands in for the reply: the window reads the shared record again on the update and swaps
    // its two buttons.
    paying->set_hasdone(1);
    w->hasdoneupdate();
    EXPECT_TRUE(w->hasgetrewardbtn->activeSelf());
    EXPECT_FALSE(w->getrewardbtn->activeSelf());
}

}  // namespace
}  // namespace game

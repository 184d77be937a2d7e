/*
 * Opens the invite window for a logged-in player and checks its reward sums and which codes it
 * sends.
 */
#include "SocialScreenFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/friends/InviteWindow.h"

namespace game {
namespace {

using C = protocol::Commands;

class InviteTest : public SocialScreenTest {
protected:
    InviteWindow* open() { return SocialScreenTest::open<InviteWindow>(InviteWindow::kWindowName); }
};

TEST_F(InviteTest, TheProgrammePaysPerFriendAndAtMostWhatTheLimitsAllow) {
    // 10 + 20 makes 30 per friend, while 10 × 5 + 20 × 3 makes 110, so each amount has its own
    // limit.
    const auto sums = InviteWindow::totals(10, 20, 5, 3);
    EXPECT_EQ(sums.perFriend, 30);
    EXPECT_EQ(sums.most, 110);
    // Zero gives the first id, not 20000.
    EXPECT_EQ(InviteWindow::militaryId(0), "20001");
    EXPECT_EQ(InviteWindow::militaryId(3), "20003");
}

TEST_F(InviteTest, TheOwnCodeSendsNothingAndAFriendsCodeGoesOutOnce) {
    Player::current()->myinviteid = "100001";
    InviteWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->InviteIdButton->activeSelf());
    EXPECT_FALSE(w->HasInviteDes->activeSelf());
    w->ipf->setText("100001");
    w->GetGiftBtn();
    EXPECT_EQ(sentOf(C::MSG_GET_INVITE_REWARD), 0u);
    w->ipf->setText("100002");
    // The second press must add no request: the count runs from the start of the test.
    w->GetGiftBtn();
    w->GetGiftBtn();
    EXPECT_EQ(sentOf(C::MSG_GET_INVITE_REWARD), 1u);
    me().set_invite(100002);
    w->InviteUpdate();
    EXPECT_TRUE(w->HasInviteDes->activeSelf());
    EXPECT_FALSE(w->InviteIdButton->activeSelf());
}

}  // namespace
}  // namespace game

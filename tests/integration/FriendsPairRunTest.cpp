#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <fstream>
#include <iterator>
#include <thread>

#include "LoopbackPeer.h"
#include "PlayPair.h"
#include "devserver/LoopbackPlayer.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/account_items/login.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_friends.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_records.h"
#include "support/PumpUntil.h"

namespace game {
namespace {

namespace json = boost::json;
using devserver::LoopbackPlayer;
using L = LoopbackPlayer::Link;
using C = protocol::Commands;

json::array accountsOf(const TempDir& state) {
    try {
        return json::parse(state.read("accounts.json")).at("accounts").as_array();
    } catch (const std::exception&) {
        return {};
    }
}

std::int64_t idOf(const json::value& account) {
    const auto* id = account.is_object() ? account.as_object().if_contains("id") : nullptr;
    return id && id->is_number() ? id->to_number<std::int64_t>() : 0;
}

// The account's crystals as the state file holds them; 0 when it holds none.
std::int64_t crystalsOf(const TempDir& state, std::int64_t id) {
    for (const auto& account : accountsOf(state)) {
        if (idOf(account) != id) continue;
        const auto* inventory = account.as_object().if_contains("inventory");
        const auto* crystal =
            inventory && inventory->is_object() ? inventory->as_object().if_contains("crystal") : nullptr;
        return crystal && crystal->is_number() ? crystal->to_number<std::int64_t>() : 0;
    }
    return -1;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A (the client, by its play file) accepts B's application with accept all, gifts B, claims an
// operator notice's reward and enters B's invite code; B (a loopback peer) claims A's gift once and a
// forged second claim of it is refused. The server pays each once.
TEST(FriendsPairRun, AcceptAllGiftNoticeAndInviteBetweenAClientAndAPeer) {
    TempDir state, home, plays;
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--control-stdin", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    LoopbackPeer b;
    const auto peerUser = b.logIn(server);
    ASSERT_TRUE(peerUser) << server.output();
    const std::int64_t peerId = peerUser->id();
    // Notices carry whole seconds and the welcome notice is posted as the server starts: the operator's
    // notice goes out in a later second, so that it lists above the welcome one.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ASSERT_TRUE(server.control(R"(gm-notice desktop_tankclient_desktop_dev en 0 41 notice_supply_title )"
                               R"(notice_supply_title {"crystal":"25_0_0"})"));

    std::ifstream file(testPlay("friends-pair.json"));
    std::string play{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    play = replaced(play, "{peer}", std::to_string(peerId));
    play = replaced(play, "{peerName}", peerUser->nickname().value_or(""));
    plays.write("a.json", play);
    CommandRun a;
    std::jthread client([&] {
        a = runCommand("cd '" + home.str() + "' && " +
                       gameCommand(home, server, TANKCLIENT_PATH, "--play '" + plays.str() + "/a.json'"));
    });

    // B applies to A once A's account stands. (A lambda, so that a failed assertion still joins the
    // client's thread below.)
    std::int64_t clientId = 0;
    const auto peerSide = [&] {
        const bool clientIn = b.pump(
            [&] {
                for (const auto& account : accountsOf(state))
                    if (const auto id = idOf(account); id != 0 && id != peerId) clientId = id;
                return clientId != 0;
            },
            180);
        ASSERT_TRUE(clientIn);
        const std::int64_t peerCrystals = crystalsOf(state, peerId);
        protocol::FriendApplyRequest apply;
        apply.set_params(std::make_shared<protocol::FriendApplyRequest::Params>());
        apply.params()->set_target(clientId);
        // The client must be in the game to hear of the application: it asks for the notices then.
        EXPECT_TRUE(b.pump([&] { return count(server.output(), "MSG_PLATFORM_NOTICE_GET") > 0; }, 120));
        EXPECT_EQ((b.code<protocol::FriendApplyResponse>(C::MSG_FRIEND_APPLY, apply)), 1);

        // A's gift arrives as a friend mail from A: B claims it once, a second claim is refused.
        ASSERT_TRUE(b.pump([&] { return count(server.output(), "MSG_FRIEND_GIFT (715)") > 0; }, 180))
            << server.output();
        protocol::MailListRequest list;
        const auto mails = b.ask<protocol::MailListResponse>(C::MSG_GET_MAIL_LIST, list);
        ASSERT_TRUE(mails && mails->data());
        std::string giftId;
        for (const auto& mail : mails->data()->mail())
            if (mail->senderid() == clientId && mail->mtype() == 2) giftId = mail->id().value_or("");
        ASSERT_FALSE(giftId.empty());
        protocol::GetMailExtrRequest claim;
        claim.set_params(std::make_shared<protocol::GetMailExtrRequest::Params>());
        claim.params()->mailids() = {giftId};
        EXPECT_EQ((b.code<protocol::GetMailExtrResponse>(C::MSG_GET_MAIL_EXTR, claim)), 1);
        const std::int64_t once = crystalsOf(state, peerId);
        EXPECT_GT(once, peerCrystals);
        // Refused as a mail already taken (4), and nothing paid again.
        EXPECT_EQ((b.code<protocol::GetMailExtrResponse>(C::MSG_GET_MAIL_EXTR, claim)), 4);
        EXPECT_EQ(crystalsOf(state, peerId), once);

        // A writes to B from B's card: the line reaches B as a private message.
        const auto line = b.await<protocol::ChatReceiveResponse>(C::MSG_RECX_CHAT_PTP, 180);
        ASSERT_TRUE(line && line->data() && line->data()->chat());
        EXPECT_EQ(line->data()->chat()->message().value_or(""), "Thanks for the fight");
        EXPECT_EQ(line->data()->chat()->guid(), clientId);
    };
    peerSide();
    client.join();
    EXPECT_EQ(a.exitCode, 0) << a.output;
    for (const char* png : {"friends-bubble.png", "otheruser.png", "announcement.png"})
        EXPECT_GT(home.read(png).size(), 1000u) << png;
    const std::string log = server.output();
    EXPECT_EQ(count(log, "MSG_FRIEND_EXAMINE (712)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_FRIEND_GIFT (715)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_FRIEND_REMOVE (713)"), 0u) << "a removal the player did not confirm";
    EXPECT_EQ(count(log, "MSG_REWARD_JUST_ONCE (138)"), 1u) << log;
    EXPECT_EQ(count(log, "MSG_GET_INVITE_REWARD (144)"), 1u) << log;
    // A new guest's 500, the notice's 25 and the invite reward's 50, each once.
    EXPECT_EQ(crystalsOf(state, clientId), 500 + 25 + 50);
}

}  // namespace
}  // namespace game

#include <boost/json.hpp>

#include "EnterGameSnapshot.h"
#include "InventoryKit.h"
#include "PlayerStates.h"
#include "ServerFixture.h"
#include "SocialSeeds.h"
#include "SocialServer.h"
#include "protocol/account_items/platform.h"
#include "protocol/account_items/profile.h"
#include "protocol/account_items/reports.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_friends.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

class SocialAnswersTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(login(me));
        ASSERT_NO_FATAL_FAILURE(login(other));
    }
    std::shared_ptr<PlayerStates::Data> state(LoopbackPlayer& p) { return stack->states().get(p.id); }
    template <class Response, class Request>
    std::shared_ptr<Response> ask(C cmd, Request& request, C answer) {
        me.request(L::Logic, cmd, request);
        return await<Response>(me, answer);
    }
    template <class Response, class Request>
    int codeOf(C cmd, Request& request) {
        const auto reply = ask<Response>(cmd, request, cmd);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    int chatCode(int channel, const std::string& message, const std::string& extra = "") {
        ChatChannelRequest request;
        request.set_params(std::make_shared<ChatChannelRequest::Params>());
        request.params()->set_message(message);
        request.params()->set_type(channel);
        if (!extra.empty()) request.params()->set_extra(extra);
        const auto reply = ask<ChatReceiveResponse>(
            C::MSG_SEND_CHAT_TEAM, request, channel == 1 ? C::MSG_RECX_CHAT_PTP : C::MSG_RECX_CHAT_TEAM);
        return reply && reply->responseBase() ? reply->responseBase()->code() : 0;
    }
    LoopbackPlayer me, other;
};

TEST_F(SocialAnswersTest, TheAcceptingSeedFollowsBackAndTheRefusalsCarryCodes) {
    const std::int64_t accepting = kSocialSeeds[0].id;
    FriendApplyRequest request;
    request.set_params(std::make_shared<FriendApplyRequest::Params>());
    request.params()->set_target(accepting);
    EXPECT_EQ(codeOf<FriendApplyResponse>(C::MSG_FRIEND_APPLY, request), 1);
    const auto added = await<FriendAddResponse>(me, C::MSG_FRIEND_ADD);
    ASSERT_TRUE(added && added->data());
    EXPECT_EQ(added->data()->target(), accepting);
    ASSERT_TRUE(await<FriendExamineNotice>(me, C::MSG_FRIEND_EXAMINE_NOTICE));
    const auto& friends = state(me)->relation()->friend_();
    EXPECT_NE(std::find(friends.begin(), friends.end(), std::to_string(accepting)), friends.end());

    const std::pair<std::int64_t, int> refusals[] = {
        {accepting, 4},  // followed already
        {me.id, 4},      // oneself
        {123456789, 2},  // nobody
    };
    for (const auto& [target, code] : refusals) {
        request.params()->set_target(target);
        EXPECT_EQ(codeOf<FriendApplyResponse>(C::MSG_FRIEND_APPLY, request), code) << target;
    }
}

TEST_F(SocialAnswersTest, AMailIsTakenOnceAndOnlyByItsOwner) {
    const std::string friendMail = std::to_string(me.id) + "_2";
    GetMailExtrRequest request;
    request.set_params(std::make_shared<GetMailExtrRequest::Params>());
    request.params()->mailids() = {friendMail};
    const std::int64_t before = state(me)->user()->crystal();
    const auto reply = ask<GetMailExtrResponse>(C::MSG_GET_MAIL_EXTR, request, C::MSG_GET_MAIL_EXTR);
    ASSERT_TRUE(reply && reply->responseBase() && reply->responseBase()->change());
    EXPECT_EQ(reply->responseBase()->code(), 1);
    const auto& change = *reply->responseBase()->change();
    ASSERT_EQ(change.mail().size(), 1u);
    EXPECT_EQ(change.mail()[0]->extrstate(), 1);
    EXPECT_EQ(state(me)->user()->crystal(), before + 10);
    // A repeat, and another player's mail, change nothing.
    EXPECT_EQ(codeOf<GetMailExtrResponse>(C::MSG_GET_MAIL_EXTR, request), 4);
    request.params()->mailids() = {std::to_string(other.id) + "_2"};
    EXPECT_EQ(codeOf<GetMailExtrResponse>(C::MSG_GET_MAIL_EXTR, request), 4);
    EXPECT_EQ(state(me)->user()->crystal(), before + 10);
}

// Each VIP level's gift pays the reward rows its "vip.level.reward" entry names, once, and only once
// the level is reached.
TEST_F(SocialAnswersTest, AVipGiftPaysItsRewardRowsOnceForAReachedLevel) {
    state(me)->user()->set_vip(2);
    const std::int64_t dollar = state(me)->user()->dollar(), crystal = state(me)->user()->crystal();
    GetVipRewardRequest request;
    request.set_params(std::make_shared<GetVipRewardRequest::Params>());
    const auto claim = [&](int level) {
        request.params()->set_level(level);
        return codeOf<GetVipRewardResponse>(C::MSG_GET_VIP_REWARD, request);
    };
    EXPECT_EQ(claim(1), 1);
    EXPECT_EQ(state(me)->user()->dollar(), dollar + 500);
    EXPECT_EQ(state(me)->user()->crystal(), crystal + 20);
    EXPECT_EQ(claim(1), 5);  // paid once already
    EXPECT_EQ(claim(3), 4);  // not reached
    EXPECT_EQ(claim(0), 2);
    EXPECT_EQ(claim(2), 1);
    EXPECT_EQ(state(me)->user()->dollar(), dollar + 500 + 1000);
    EXPECT_EQ(state(me)->user()->crystal(), crystal + 20 + 50);
}

// One request, one outcome: a claim refused part-way keeps none of what it granted before.
TEST_F(SocialAnswersTest, AMailClaimWhoseLaterAttachmentCannotBeGrantedChangesNothing) {
    auto bad = std::make_shared<Mail>(*state(me)->mail()[0]);
    bad->set_id("bad");
    bad->set_extr(R"({"crystal":"10_0_0","nosuch":"1_0_0"})");
    bad->set_extrstate(0);
    state(me)->mail().push_back(bad);
    const std::int64_t crystal = state(me)->user()->crystal();
    const std::size_t items = state(me)->item().size();
    GetMailExtrRequest request;
    request.set_params(std::make_shared<GetMailExtrRequest::Params>());
    request.params()->mailids() = {"bad"};
    EXPECT_EQ(codeOf<GetMailExtrResponse>(C::MSG_GET_MAIL_EXTR, request), 2);
    request.params()->mailids() = {};  // take-all meets the same mail
    EXPECT_EQ(codeOf<GetMailExtrResponse>(C::MSG_GET_MAIL_EXTR, request), 2);
    EXPECT_EQ(state(me)->user()->crystal(), crystal);
    EXPECT_EQ(state(me)->item().size(), items);
    for (const auto& mail : state(me)->mail()) EXPECT_EQ(mail->extrstate(), 0) << mail->id().value_or("");
    EXPECT_EQ(accounts->byId(me.id)->inventory.find("\"crystal\":" + std::to_string(crystal + 10)),
              std::string::npos);
}

// A share is paid once a day: the first finishes the share quest with its reward, a second share in the
// same period is refused unpaid.
TEST_F(SocialAnswersTest, AShareFinishesTheShareQuestOnceAndASecondIsRefused) {
    const std::int64_t dollar = state(me)->user()->dollar(), crystal = state(me)->user()->crystal();
    PlatFormShareRequest request;
    request.set_params(std::make_shared<PlatFormShareRequest::Params>());
    request.params()->set_platform(std::string("Facebook"));
    const auto reply = ask<PlatFormShareResponse>(C::MSG_PLATFORM_SHARE, request, C::MSG_PLATFORM_SHARE);
    ASSERT_TRUE(reply && reply->responseBase() && reply->responseBase()->change());
    EXPECT_EQ(reply->responseBase()->code(), 1);
    const auto& quest = reply->responseBase()->change()->quest();
    ASSERT_TRUE(quest);
    EXPECT_NE(quest->completed().value_or("").find("\"q_share\""), std::string::npos);
    EXPECT_EQ(codeOf<PlatFormShareResponse>(C::MSG_PLATFORM_SHARE, request), 4);
    EXPECT_EQ(state(me)->user()->crystal(), crystal + 50);
    EXPECT_EQ(state(me)->user()->dollar(), dollar);
}

TEST_F(SocialAnswersTest, AProblemReportIsKeptOnlyWithTextWithinAThousandCharacters) {
    UploadBugRequest report;
    report.set_params(std::make_shared<UploadBugRequest::Params>());
    struct Case {
        std::string content;
        int code;
    };
    // 1,000 characters of two bytes each are within the limit: characters count, not bytes.
    std::string thousand;
    for (int i = 0; i < 1000; ++i) thousand += "\xc3\xa4";
    for (const Case& c : {Case{"", 2}, Case{thousand + "a", 2}, Case{thousand, 1}, Case{"jams", 1}}) {
        report.params()->set_content(c.content);
        EXPECT_EQ(codeOf<UploadBugResponse>(C::MSG_PLATFORM_BUG_UPLOAD, report), c.code) << c.content.size();
    }
}

// Two claims of one mail that arrive together: the first pays, the second is refused.
TEST_F(SocialAnswersTest, AClaimSentTwiceAtOncePaysOnce) {
    const std::int64_t crystal = state(me)->user()->crystal();
    GetMailExtrRequest request;
    request.set_params(std::make_shared<GetMailExtrRequest::Params>());
    request.params()->mailids() = {std::to_string(me.id) + "_2"};
    me.request(L::Logic, C::MSG_GET_MAIL_EXTR, request);
    me.request(L::Logic, C::MSG_GET_MAIL_EXTR, request);
    std::vector<int> codes;
    for (int i = 0; i < 2; ++i) {
        const auto reply = await<GetMailExtrResponse>(me, C::MSG_GET_MAIL_EXTR);
        codes.push_back(reply && reply->responseBase() ? reply->responseBase()->code() : 0);
    }
    EXPECT_EQ(codes, (std::vector<int>{1, 4}));
    EXPECT_EQ(state(me)->user()->crystal(), crystal + 10);
}

TEST_F(SocialAnswersTest, ChatTextsAreCheckedAndTheSenderFieldsAreTheServers) {
    const std::pair<std::string, int> texts[] = {
        {"", 2},
        {std::string(81, 'a'), 2},
        {"bad\x01", 2},
        {"\xC3\x28", 2},
    };
    for (const auto& [message, code] : texts) EXPECT_EQ(chatCode(100, message), code) << message;
    ChatChannelRequest request;
    request.set_params(std::make_shared<ChatChannelRequest::Params>());
    request.params()->set_message("hi");
    request.params()->set_type(100);
    const auto reply = ask<ChatReceiveResponse>(C::MSG_SEND_CHAT_TEAM, request, C::MSG_RECX_CHAT_TEAM);
    ASSERT_TRUE(reply && reply->data() && reply->data()->chat());
    EXPECT_EQ(reply->data()->chat()->guid(), me.id);
    EXPECT_EQ(reply->data()->chat()->name(), state(me)->user()->nickname());
    // The next world line within the time limit waits.
    EXPECT_EQ(chatCode(100, "again"), 5);
    EXPECT_EQ(chatCode(1, "psst", "123456789"), 4);
}

TEST_F(SocialAnswersTest, ASignIsHeldToTheWeightedSignLimitAndStoredAsSent) {
    const auto sign = [&](const std::string& text) {
        ChangeSignInfoRequest request;
        request.set_params(std::make_shared<ChangeSignInfoRequest::Params>());
        request.params()->set_sign(text);
        return codeOf<ChangeSignInfoResponse>(C::MSG_CHANGE_SIGNINFO, request);
    };
    const std::string han = "\xE6\xB1\x89";  // weight 2
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += han;
    EXPECT_EQ(sign(std::string(41, 'a')), 2);  // over "signinfo.length.limit" 40
    EXPECT_EQ(sign(twenty + "a"), 2);          // weight 41
    EXPECT_EQ(sign("tab\there"), 2);
    EXPECT_EQ(sign(""), 2);
    EXPECT_EQ(sign(twenty), 1);
    EXPECT_EQ(sign("Tanks <b>rule</b>"), 1);
    EXPECT_EQ(state(me)->user()->sign(), "Tanks <b>rule</b>");
}

TEST_F(SocialAnswersTest, ARenameIsHeldToTheWeightedLimitTheCountriesAndTheNamesTakenAndPaysTheShownCost) {
    const auto rename = [&](const std::string& name, const std::string& country) {
        ChangeNameRequest request;
        request.set_params(std::make_shared<ChangeNameRequest::Params>());
        request.params()->set_name(name);
        request.params()->set_country(country);
        return codeOf<ChangeNameResponse>(C::MSG_CHANGE_NICKNAME, request);
    };
    state(other)->user()->set_nickname("Wanda");
    const std::int64_t crystal = state(me)->user()->crystal();
    const std::string seven3Byte =
        "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0";
    const struct {
        std::string name, country;
        int code;
    } cases[] = {
        {std::string(15, 'a'), "DE", 2},  // over "nickname.length.limit" 14
        {"", "DE", 2},
        {"ok\x01", "DE", 2},
        {"Fine", "ZZ", 2},      // no area lists it
        {"WANDA", "DE", 5},     // another player's, in any case
        {"marlo", "DE", 5},     // a seed player's
        {seven3Byte, "DE", 1},  // weight 14: within the limit, though 21 bytes
        {seven3Byte, "DE", 5},  // the name and country held: a second confirm costs nothing
    };
    for (const auto& c : cases) EXPECT_EQ(rename(c.name, c.country), c.code) << c.name << " " << c.country;
    EXPECT_EQ(state(me)->user()->nickname(), seven3Byte);
    EXPECT_EQ(state(me)->user()->country(), "DE");
    EXPECT_EQ(state(me)->user()->crystal(), crystal - 100);  // "user.changename.cost", paid once

    state(me)->user()->set_crystal(99);
    EXPECT_EQ(rename("Poor", ""), 3);
    EXPECT_EQ(state(me)->user()->nickname(), seven3Byte);
    // A change of country alone costs nothing.
    EXPECT_EQ(rename(seven3Byte, "CA"), 1);
    EXPECT_EQ(state(me)->user()->country(), "CA");
    EXPECT_EQ(state(me)->user()->crystal(), 99);
    // Without an account name the change is free.
    state(me)->user()->set_name("");
    EXPECT_EQ(rename("Poor", ""), 1);
    EXPECT_EQ(state(me)->user()->crystal(), 99);
}

// A paid name, the sign, the photo and the country are saved with the currencies: a server started
// again on the same state folder gives them back.
TEST_F(SocialAnswersTest, WhatThePlayerSetOutlivesARestartOnTheSameState) {
    ChangeNameRequest rename;
    rename.set_params(std::make_shared<ChangeNameRequest::Params>());
    rename.params()->set_name("<b>Ace</b>");
    rename.params()->set_country("DE");
    EXPECT_EQ(codeOf<ChangeNameResponse>(C::MSG_CHANGE_NICKNAME, rename), 1);
    ChangeSignInfoRequest sign;
    sign.set_params(std::make_shared<ChangeSignInfoRequest::Params>());
    sign.params()->set_sign("<color=#f00>x</color>");
    EXPECT_EQ(codeOf<ChangeSignInfoResponse>(C::MSG_CHANGE_SIGNINFO, sign), 1);
    ChangePhotoRequest photo;
    photo.set_params(std::make_shared<ChangePhotoRequest::Params>());
    photo.params()->set_photo("3");
    EXPECT_EQ(codeOf<ChangePhotoResponse>(C::MSG_CHANGE_PHOTO, photo), 1);
    const std::int64_t crystal = state(me)->user()->crystal();

    AccountStore again(ServerFixture::state.str());
    const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    PlayerStates restarted(again, snapshot);
    const User& user = *restarted.get(me.id)->user();
    EXPECT_EQ(user.nickname(), "<b>Ace</b>");
    EXPECT_EQ(user.country(), "DE");
    EXPECT_EQ(user.sign(), "<color=#f00>x</color>");
    EXPECT_EQ(user.photo(), "3");
    EXPECT_EQ(user.crystal(), crystal);
}

TEST_F(SocialAnswersTest, LookupsGiveOnlyPublicFieldsAndAtMostAHundredIds) {
    SomeUserRequest request;
    request.set_params(std::make_shared<SomeUserRequest::Params>());
    request.params()->guids() = {other.id};
    request.params()->set_param(7);
    const auto reply = ask<SomeUserResponse>(C::MSG_SOME_USER_LIST, request, C::MSG_SOME_USER_LIST);
    ASSERT_TRUE(reply && reply->data());
    EXPECT_EQ(reply->data()->param(), 7);
    ASSERT_EQ(reply->data()->users().size(), 1u);
    const auto& seen = *reply->data()->users()[0];
    EXPECT_FALSE(seen.crystalSpecified());
    EXPECT_FALSE(seen.dollarSpecified());
    EXPECT_FALSE(seen.nameSpecified());
    request.params()->guids().assign(101, other.id);
    EXPECT_EQ(codeOf<SomeUserResponse>(C::MSG_SOME_USER_LIST, request), 2);
}

TEST_F(SocialAnswersTest, ANetworkIdBindsOnceAndNamesNobodyElse) {
    CheckHadBindRequest check;
    check.set_params(std::make_shared<CheckHadBindRequest::Params>());
    check.params()->set_platform("facebook");
    check.params()->set_accountid("net-me");
    const auto free = ask<CheckHadBindResponse>(C::MSG_CHECK_HAD_BIND, check, C::MSG_CHECK_HAD_BIND);
    ASSERT_TRUE(free && free->data());
    EXPECT_EQ(free->data()->bindid(), 0);
    EXPECT_EQ(free->responseBase()->act(), C::MSG_CHECK_HAD_BIND);

    BindFaceBookRequest bind;
    bind.set_params(std::make_shared<BindFaceBookRequest::Params>());
    bind.params()->set_accountid("net-me");
    bind.params()->set_accesstoken("");
    bind.params()->set_newpwd("");
    bind.params()->set_name("");
    bind.params()->set_platform("facebook");
    EXPECT_EQ(codeOf<BindFaceBookResponse>(C::MSG_BIND_FACEBOOK, bind), 1);
    EXPECT_EQ(codeOf<BindFaceBookResponse>(C::MSG_BIND_FACEBOOK, bind), 4);
    // A seed's network id is someone else's: refused, not answered with his id.
    check.params()->set_accountid(SocialServer::seedNetworkId(kSocialSeeds[0].id));
    EXPECT_EQ(codeOf<CheckHadBindResponse>(C::MSG_CHECK_HAD_BIND, check), 4);

    UpdatePlatformFriendRequest update;
    update.set_params(std::make_shared<UpdatePlatformFriendRequest::Params>());
    update.params()->set_id("net-me");
    update.params()->set_platform("facebook");
    update.params()->accountid() = {SocialServer::seedNetworkId(kSocialSeeds[0].id), "net-stranger"};
    const auto mapped = ask<UpdatePlatformFriendResponse>(C::MSG_PLATFORM_FRIEND_UPDATE, update,
                                                          C::MSG_PLATFORM_FRIEND_UPDATE);
    ASSERT_TRUE(mapped && mapped->data());
    const std::string ptfriends = mapped->data()->ptfriends();
    EXPECT_NE(ptfriends.find(std::to_string(kSocialSeeds[0].id)), std::string::npos);
    EXPECT_EQ(ptfriends.find("net-stranger"), std::string::npos);
    update.params()->set_id(SocialServer::seedNetworkId(kSocialSeeds[1].id));
    EXPECT_EQ(codeOf<UpdatePlatformFriendResponse>(C::MSG_PLATFORM_FRIEND_UPDATE, update), 4);
}

// A player-service id binds only with the token the server signed for the binding player: a forged
// token and another player's token are refused, the player's own is taken.
TEST_F(SocialAnswersTest, APlayerServiceIdBindsOnlyWithTheTokenSignedForTheBinder) {
    const auto signedFor = [&](const LoopbackPlayer& p) {
        return std::string(boost::json::parse(stack->social().platformIdentity(p.id, "P"))
                               .as_object()
                               .at("token")
                               .as_string());
    };
    const std::string mine = signedFor(me), theirs = signedFor(other);
    EXPECT_EQ(mine, signedFor(me)) << "one token a player";
    BindFaceBookRequest bind;
    bind.set_params(std::make_shared<BindFaceBookRequest::Params>());
    bind.params()->set_accountid("gc-digest");
    bind.params()->set_platform("gamecenter");
    for (const std::string& token : {std::string(), std::string("forged"), theirs}) {
        bind.params()->set_accesstoken(token);
        EXPECT_EQ(codeOf<BindFaceBookResponse>(C::MSG_BIND_FACEBOOK, bind), 4) << token;
    }
    bind.params()->set_accesstoken(mine);
    EXPECT_EQ(codeOf<BindFaceBookResponse>(C::MSG_BIND_FACEBOOK, bind), 1);
}

// The stand-in network lists the seeds as friends who play and one friend of each who does not; the
// listed account is the player's own, so his friend ids are answered without a bind of his own. An
// account another player bound first stays his.
TEST_F(SocialAnswersTest, TheStandInNetworkListsPlayersAndNonPlayersAndHoldsEachAccountToItsPlayer) {
    BindFaceBookRequest bind;
    bind.set_params(std::make_shared<BindFaceBookRequest::Params>());
    bind.params()->set_accountid(SocialServer::seedNetworkId(other.id));
    bind.params()->set_platform("facebook");
    EXPECT_EQ(codeOf<BindFaceBookResponse>(C::MSG_BIND_FACEBOOK, bind), 1);
    const auto refused = boost::json::parse(stack->social().networkListing(other.id, "Other")).as_object();
    EXPECT_FALSE(refused.at("result").as_bool());

    const auto listing = boost::json::parse(stack->social().networkListing(me.id, "Me")).as_object();
    ASSERT_TRUE(listing.at("result").as_bool());
    EXPECT_EQ(listing.at("user").at("guid").as_string(), SocialServer::seedNetworkId(me.id));
    std::size_t playing = 0, notPlaying = 0;
    for (const auto& f : listing.at("friends").as_array())
        (f.at("installed").as_bool() ? playing : notPlaying)++;
    EXPECT_EQ(playing, kSocialSeeds.size());
    EXPECT_EQ(notPlaying, kSocialSeeds.size());

    GetPlayformFriendIdsRequest ids;
    ids.set_params(std::make_shared<GetPlayformFriendIdsRequest::Params>());
    ids.params()->set_platform("facebook");
    const auto mapped = ask<GetPlayformFriendIdsResponse>(C::MSG_PLATFORM_FRIEND_ACCOUNTID_GUID, ids,
                                                          C::MSG_PLATFORM_FRIEND_ACCOUNTID_GUID);
    ASSERT_TRUE(mapped && mapped->data());
    EXPECT_NE(mapped->data()->ptfriends().value_or("").find(std::to_string(kSocialSeeds[0].id)),
              std::string::npos);
}

TEST_F(SocialAnswersTest, APostedNoticeRewardIsPaidOnceAndUnknownNoticesPayNothing) {
    EXPECT_EQ(stack->control("gm-notice p en 0 40 t c {\"crystal\":\"7_0_0\"}"),
              "control ok gm-notice 40 to 2");
    EXPECT_NE(stack->control("gm-notice p en 0 41 t c {broken}").find("control error usage"),
              std::string::npos);
    GetRewardJustOnceRequest request;
    request.set_params(std::make_shared<GetRewardJustOnceRequest::Params>());
    const std::int64_t before = state(me)->user()->crystal();
    const std::pair<const char*, int> claims[] = {{"g_40", 1}, {"g_40", 4}, {"g_41", 2}, {"g_x", 2}};
    for (const auto& [type, code] : claims) {
        request.params()->set_type(type);
        EXPECT_EQ(codeOf<GetRewardJustOnceResponse>(C::MSG_REWARD_JUST_ONCE, request), code) << type;
    }
    EXPECT_EQ(state(me)->user()->crystal(), before + 7);
}

// A visit of a seed player shows its tanks, their attack rating, the drivers of its open slots and
// its season tier (the best one too) by the score table: Osk's 3000 points lie in row 10007 (3000 to
// 3999). The rating is the one the owner's profile adds up from the sample scripts: each chassis and
// turret rates its attack plus its parts' attack at their levels, half again. A seed's parts stand at
// level lv / 10 (at most 2): Runa's at 0 add nothing, so its turret rates 120 x 1.5 and its chassis 0;
// Ketil's and Osk's at 2 add 20 each.
TEST_F(SocialAnswersTest, AVisitedSeedShowsItsTanksDriversAttackAndTheTierOfItsPoints) {
    struct Case {
        std::int64_t seed;
        std::int32_t tanks, attack, termlv;
        std::size_t drivers;
        const char* tankInUse;
        const char* paintInUse;  // its turret's own paint
    };
    for (const Case c : {Case{800004, 3, 60 + 210 + 30 + 255 + 30 + 210, 7, 4, "1005", "3006"},  // Osk, 30
                         Case{800002, 2, 60 + 210 + 30 + 255, 5, 3, "1002", "3003"},  // Ketil, level 20
                         Case{800003, 1, 0 + 180, 4, 1, "1001", "3001"}}) {           // Runa, level 8
        WatchUserRequest request;
        request.set_params(std::make_shared<WatchUserRequest::Params>());
        request.params()->set_target(c.seed);
        const auto reply = ask<WatchUserResponse>(C::MSG_WATCH_USER, request, C::MSG_WATCH_USER);
        ASSERT_TRUE(reply && reply->data() && reply->data()->user()) << c.seed;
        const auto& d = *reply->data();
        EXPECT_EQ(d.equipnum(), c.tanks) << c.seed;
        EXPECT_EQ(d.totalfight(), c.attack) << c.seed;
        EXPECT_EQ(d.user()->termlv(), c.termlv) << c.seed;
        EXPECT_EQ(d.user()->maxtermlv(), c.termlv) << c.seed;
        ASSERT_EQ(d.driver().size(), c.drivers) << c.seed;
        for (std::size_t k = 0; k < d.driver().size(); ++k)
            EXPECT_EQ(d.driver()[k]->used(), static_cast<std::int32_t>(k + 1)) << c.seed;
        std::vector<std::string> used;
        for (const auto& e : d.equip())
            if (e->used() == 1) used.push_back(e->equipno().value_or(""));
        ASSERT_EQ(used.size(), 3u) << c.seed;
        EXPECT_EQ(used[0], c.tankInUse) << c.seed;
        EXPECT_EQ(used[2], c.paintInUse) << c.seed;
    }
}

// A player's rating counts its own part levels, as its profile does: a new account's parts stand at
// level 1 (10 attack each): chassis 1001 rates 30, turret 2001 195, chassis 1002 15 and turret 2002 240;
// its first turret's part raised to level 5 (50) rates that turret 255. The paint counts for nothing,
// and its best grade is the one it stands at.
TEST_F(SocialAnswersTest, AVisitedPlayersRatingCountsItsOwnPartLevels) {
    const auto rating = [&] {
        WatchUserRequest request;
        request.set_params(std::make_shared<WatchUserRequest::Params>());
        request.params()->set_target(other.id);
        const auto reply = ask<WatchUserResponse>(C::MSG_WATCH_USER, request, C::MSG_WATCH_USER);
        EXPECT_TRUE(reply && reply->data() && reply->data()->user());
        if (!reply || !reply->data()) return std::pair<std::int32_t, std::int32_t>{-1, -1};
        EXPECT_EQ(reply->data()->user()->maxtermlv(), 1);
        return std::pair{reply->data()->equipnum(), reply->data()->totalfight()};
    };
    EXPECT_EQ(rating(), (std::pair<std::int32_t, std::int32_t>{2, 30 + 195 + 15 + 240}));
    for (const auto& e : state(other)->equip())
        if (e->equipno() == std::optional<std::string>("2001")) e->part().front()->set_lv(5);
    EXPECT_EQ(rating(), (std::pair<std::int32_t, std::int32_t>{2, 30 + 255 + 15 + 240}));
}

// A visit carries the visited player's legion (its summary, without member lists) and membership: the
// seed legions' leaders and members, a player who joined one, and nothing for a player in no legion.
TEST_F(SocialAnswersTest, AVisitCarriesTheVisitedPlayersLegionAndMembership) {
    const auto watch = [&](std::int64_t target) {
        WatchUserRequest request;
        request.set_params(std::make_shared<WatchUserRequest::Params>());
        request.params()->set_target(target);
        const auto reply = ask<WatchUserResponse>(C::MSG_WATCH_USER, request, C::MSG_WATCH_USER);
        return reply ? reply->data() : nullptr;
    };
    const auto none = watch(other.id);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->legion());
    EXPECT_FALSE(none->ulegion());

    // The level and military points that joining asks for.
    state(other)->user()->set_lv(12);
    state(other)->user()->set_militaryrank(1500);
    LegionJoinRequest join;
    join.set_params(std::make_shared<LegionJoinRequest::Params>());
    join.params()->set_id(7001);
    other.request(L::Logic, C::MSG_LEGION_JOIN, join);
    const auto joined = await<LegionJoinResponse>(other, C::MSG_LEGION_JOIN);
    ASSERT_TRUE(joined && joined->responseBase());
    ASSERT_EQ(joined->responseBase()->code(), 1);

    struct Case {
        std::int64_t player;
        std::int64_t legion;
        const char* name;
        std::int32_t job;
    };
    for (const Case c : {Case{800004, 7002, "Red Dawn", 100}, Case{800002, 7001, "Iron Wolves", 100},
                         Case{800001, 7001, "Iron Wolves", 8}, Case{800003, 7003, "North Star", 100},
                         Case{other.id, 7001, "Iron Wolves", 0}}) {
        const auto d = watch(c.player);
        ASSERT_TRUE(d && d->legion() && d->ulegion()) << c.player;
        EXPECT_EQ(d->legion()->id(), c.legion) << c.player;
        EXPECT_EQ(d->legion()->name(), c.name) << c.player;
        EXPECT_TRUE(d->legion()->member().empty()) << c.player;
        EXPECT_EQ(d->ulegion()->id(), c.player);
        EXPECT_EQ(d->ulegion()->legionid(), c.legion) << c.player;
        if (c.player != other.id) {
            EXPECT_EQ(d->ulegion()->job(), c.job) << c.player;
        }
    }
}

// The seed players' military points name a rank of the military table that rises with their level:
// the beginner stays at the first rank, the veterans stand above it.
TEST(SocialSeedsTest, ASeedsMilitaryRankRisesWithItsLevel) {
    const InventoryData data(DEVSERVER_GAME_DATA);
    const boost::json::object* table = data.table("military");
    ASSERT_TRUE(table);
    const auto rankOf = [&](std::int64_t points) {
        for (const auto& [id, row] : *table)
            if (row.is_object() && points >= number(field(&row.as_object(), "min")) &&
                points <= number(field(&row.as_object(), "max")))
                return std::string(id);
        return std::string();
    };
    std::vector<SocialSeed> seeds(kSocialSeeds.begin(), kSocialSeeds.end());
    std::sort(seeds.begin(), seeds.end(), [](const auto& a, const auto& b) { return a.lv < b.lv; });
    std::string previous;
    for (const auto& seed : seeds) {
        const std::string rank = rankOf(seed.militaryrank);
        ASSERT_FALSE(rank.empty()) << seed.nickname;
        EXPECT_GE(rank, previous) << seed.nickname;
        if (seed.lv >= 10) {
            EXPECT_GT(rank, table->begin()->key()) << seed.nickname;
        }
        previous = rank;
    }
}

}  // namespace
}  // namespace devserver

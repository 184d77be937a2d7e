/*
 * Pins the bytes of the team messages: those built for the team service, the replies decoded from
 * it and the relays between servers. Requests combine a shared envelope in field 1 with their own
 * params in field 2, while params, data and relay records are also encoded alone. Throughout,
 * presence decides what is written, and field numbers that a record does not know must survive
 * decoding and encoding.
 */
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "protocol/codec/envelopes.h"
#include "protocol/team/team_duel_online.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "protocol/team/team_members.h"
#include "protocol/team/team_relay.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;
using codec_test::toHex;

namespace {

// Dereferences the decoded message unchecked, so the bytes must be valid for T.
template <class T>
std::string reencode(const std::string& bytes) {
    return encode(*decode<T>(bytes));
}

// Sets act and seq to fixed values, so that the envelope bytes in the expectations depend on the
// command alone.
std::shared_ptr<RequestBase> envelope(Commands act) {
    auto base = std::make_shared<RequestBase>();
    base->set_act(act);
    base->set_seq(1);
    return base;
}

}  // namespace

TEST(TeamWireTest, QueueUserFieldsAreWrittenOnlyWhilePresent) {
    QueueUser user;
    EXPECT_TRUE(encode(user).empty());
    user.set_guid(5);
    user.set_nickname("abc");
    EXPECT_EQ(toHex(encode(user)), "08 05 1A 03 61 62 63");
    // Clearing the presence flag also discards the text: the getter returns an empty string and
    // the field disappears from the bytes.
    user.set_nicknameSpecified(false);
    EXPECT_EQ(user.nickname(), "");
    EXPECT_EQ(toHex(encode(user)), "08 05");

    QueueUser flags;
    // Raising the flag alone makes the field present with its default, so lv is written as zero.
    flags.set_lvSpecified(true);
    EXPECT_EQ(toHex(encode(flags)), "10 00");
    QueueUser position;
    position.set_latSpecified(true);
    // 59 is field 11 with wire type 1, which takes eight bytes without a length.
    EXPECT_EQ(toHex(encode(position)), "59 00 00 00 00 00 00 00 00");
    QueueUser group;
    group.set_vgroup(-1);
    EXPECT_EQ(toHex(encode(group)), "E0 01 FF FF FF FF FF FF FF FF FF 01");

    const auto empty = decode<QueueUser>(fromHex("1A 00"));
    EXPECT_TRUE(empty->nicknameSpecified());
    EXPECT_EQ(empty->nickname(), "");
    EXPECT_EQ(decode<QueueUser>(fromHex("10 01 10 02"))->lv(), 2);  // the last value of a repeated field
    // F0 01 is field 30, unknown here, and E8 01 is field 29, which is known and therefore moves
    // to the front.
    EXPECT_EQ(toHex(reencode<QueueUser>(fromHex("F0 01 07 E8 01 01"))),
              "E8 01 01 F0 01 07");  // field 30 kept

    EXPECT_EQ(toHex(encode(QueueRecord{})), "08 00 18 00 30 00");
}

TEST(TeamWireTest, TeamMessagesAsTheTeamServiceBuildsThem) {
    PKInviteAskRequest ask;
    ask.set_requestBase(envelope(Commands::MSG_ROOM_PKINVITE_ASK));
    auto askParams = std::make_shared<PKInviteAskRequest::Params>();
    askParams->set_target(5);
    ask.set_params(askParams);
    // C6 0A is the command 70 + 10 * 128 = 1350. The envelope is 0A with length 5, followed by the
    // params, 12 with length 2, holding the target as field 2.
    EXPECT_EQ(toHex(encode(ask)), "0A 05 08 C6 0A 10 01 12 02 10 05");

    PKInviteAnswerRequest::Params answer;
    answer.set_invitecode("ab");
    answer.set_agreed(1);
    EXPECT_EQ(toHex(encode(answer)), "0A 02 61 62 10 01");
    answer.set_reject5min(0);
    EXPECT_EQ(toHex(encode(answer)), "0A 02 61 62 10 01 38 00");
    // reject5min is field 7, so 18 04, which is field 3, must not set it. The value is still kept
    // and written back.
    const auto unknownThree = decode<PKInviteAnswerRequest::Params>(fromHex("10 00 18 04"));
    EXPECT_FALSE(unknownThree->reject5minSpecified());
    EXPECT_EQ(toHex(encode(*unknownThree)), "10 00 18 04");

    MateTeamRequest mate;
    mate.set_requestBase(envelope(Commands::MSG_ROOM_TEAM_MATE));
    EXPECT_EQ(toHex(encode(mate)), "0A 05 08 A8 0A 10 01");

    AddTeamRequest::Params join;
    join.set_vgroup(0);
    // Field 1 is written without being set, and the vgroup of 0 is written because it was set. An
    // empty roomtype, once present, goes between them as 1A 00.
    EXPECT_EQ(toHex(encode(join)), "08 00 28 00");
    join.set_roomtypeSpecified(true);
    EXPECT_EQ(toHex(encode(join)), "08 00 1A 00 28 00");

    PrepareTeamRequest::Params ready;
    ready.set_prepare(0);
    EXPECT_EQ(toHex(encode(ready)), "10 00");
    EXPECT_EQ(toHex(encode(BeKickOutTeamNotice{})), "08 00 10 00");

    RandomUserRequest::Params random;
    random.set_room("");
    random.set_scene("");
    EXPECT_EQ(toHex(encode(random)), "0A 00 12 00");

    OnLineStateRequest::Params online;
    online.guids() = {1, 2};
    // The ids are written as single values, and the packed form below must decode to the same
    // list.
    EXPECT_EQ(toHex(encode(online)), "08 01 08 02");
    EXPECT_EQ(decode<OnLineStateRequest::Params>(fromHex("0A 02 01 02"))->guids(), online.guids());
    OnLineStateResponse::Data states;
    states.states().push_back("10001_2");
    EXPECT_EQ(toHex(encode(states)), "0A 07 31 30 30 30 31 5F 32");
}

TEST(TeamWireTest, DecodedTeamRepliesKeepPresenceAndUnknownFields) {
    // Fields arrive here in the order 9, 10, 6, 3. Known ones are written back in rising order,
    // with the packed list as single values, and the unknown field 9 goes last.
    const auto info = decode<GetTeamInfoResponse::Data>(fromHex("4A 01 78 50 00 30 07 1A 02 01 02"));
    EXPECT_TRUE(info->createBSpecified());  // a duel team, although createB is 0
    EXPECT_EQ(info->prepare(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(toHex(encode(*info)), "18 01 18 02 30 07 50 00 4A 01 78");

    // An empty payload is a valid message. teamid is an optional that shows its absence, whereas
    // type reads as an empty text and needs typeSpecified to tell absent from empty.
    const auto exist = decode<TeamExistResponse>(fromHex(""));
    EXPECT_FALSE(exist->teamid().has_value());
    EXPECT_FALSE(exist->typeSpecified());
    EXPECT_EQ(exist->type(), "");
    EXPECT_EQ(exist->vgroup(), 0);
    EXPECT_TRUE(decode<PrepareTeamBroadcast>(fromHex(""))->guids().empty());
    EXPECT_EQ(toHex(reencode<KickOutTeamResponse>(fromHex("08 01 12 01 61"))), "08 01 12 01 61");
}

TEST(TeamWireTest, ServerRelaysWriteTheirAlwaysFields) {
    // Each pair is a tag and a zero: 18, 40, 48 and 60 are fields 3, 8, 9 and 12. They are written
    // for an untouched record.
    EXPECT_EQ(toHex(encode(InviteTeamInternal{})), "18 00 40 00 48 00 60 00");
    EXPECT_EQ(toHex(encode(PKInviteAskInternal{})), "18 00 40 00 48 00");
    EXPECT_EQ(toHex(encode(PKInviteAnswerInternal{})), "10 00 18 00 30 00 38 00");
    EXPECT_TRUE(encode(MateTeamApplyRequest{}).empty());
    EXPECT_TRUE(encode(DistributeInfoRecordRequest{}).empty());
    DistributeInfoApplyRequest apply;
    apply.set_logic(-1);
    // A logic of -1 fills ten bytes after its tag, and field 3 follows as an always-written zero.
    EXPECT_EQ(toHex(encode(apply)), "10 FF FF FF FF FF FF FF FF FF 01 18 00");
    PKInviteAskInternal code;
    code.set_invitecode("");
    // The invite code is field 14. It is missing from the untouched record above and appears once
    // set, even as an empty text.
    EXPECT_EQ(toHex(encode(code)), "18 00 40 00 48 00 72 00");
}

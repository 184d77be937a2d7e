/*
 * Pins the bytes of relation, friend, chat and cost reward messages, mainly to show which optional
 * fields appear. A value that was set is written even if it is empty or zero, and decoding keeps
 * absent apart from empty.
 */
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_friends.h"
#include "protocol/social_activity/social_records.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;
using codec_test::toHex;

TEST(SocialWireTest, RelationListsAndApplicationsByPresence) {
    // The input holds no field 1 and no field 3. Encoding adds 08 00 for the always-written field
    // 1, but apply, field 3, appears only after it is set, and then between fields 2 and 4.
    const auto relation = decode<Relation>(fromHex("12 01 37 12 01 35 20 00 2A 01 39"));
    EXPECT_FALSE(relation->applySpecified());
    EXPECT_EQ(relation->apply(), "");
    EXPECT_EQ(relation->friend_(), (std::vector<std::string>{"7", "5"}));
    EXPECT_EQ(toHex(encode(*relation)), "08 00 12 01 37 12 01 35 20 00 2A 01 39");
    relation->set_apply("{}");
    EXPECT_EQ(toHex(encode(*relation)), "08 00 12 01 37 12 01 35 1A 02 7B 7D 20 00 2A 01 39");
}

TEST(SocialWireTest, FriendAndChatRequestsAsTheClientBuildsThem) {
    FriendExamineRequest::Params examine;
    examine.target() = {1, 2, 3};
    examine.set_type(1);
    EXPECT_EQ(toHex(encode(examine)), "08 01 08 02 08 03 10 01");
    // The list is written as single values, yet the packed form 0A 03 must decode to the same ids.
    EXPECT_EQ(decode<FriendExamineRequest::Params>(fromHex("0A 03 01 02 03 10 01"))->target(),
              examine.target());

    FriendGiftDealRequest deal;
    deal.set_target(9);
    deal.set_sender(std::make_shared<User>());
    const std::string dealBytes = encode(deal);
    EXPECT_EQ(toHex(dealBytes).substr(0, 5), "18 09");
    // The target takes two bytes, so index 2 holds the tag of sender: 22 is field 4 with a length.
    // The bytes of the User itself are left open here.
    EXPECT_EQ(static_cast<unsigned char>(dealBytes[2]), 0x22);
    const auto back = decode<FriendGiftDealRequest>(dealBytes);
    EXPECT_FALSE(back->guidSpecified());
    EXPECT_FALSE(back->nameSpecified());
    EXPECT_EQ(back->name(), "");

    ChatChannelRequest::Params chat;
    chat.set_message("hi");
    chat.set_type(3);
    EXPECT_EQ(toHex(encode(chat)), "0A 02 68 69 10 03");
    // Marking extra as present without giving it a text writes it as an empty field 3.
    chat.set_extraSpecified(true);
    EXPECT_EQ(toHex(encode(chat)), "0A 02 68 69 10 03 1A 00");

    GetTotalCostRewardRequest::Params cost;  // num -1 and no extra text: neither field 3 nor 4
    cost.set_id("a");
    cost.set_index(0);
    // An index of 0 is written, because it was set.
    EXPECT_EQ(toHex(encode(cost)), "0A 01 61 10 00");
    cost.set_tmp("");
    EXPECT_EQ(toHex(encode(cost)), "0A 01 61 10 00 22 00");
}

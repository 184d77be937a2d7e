#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "base/Errors.h"
#include "protocol/codec/commands.h"
#include "protocol/codec/envelopes.h"

using namespace game::protocol;
using codec_test::fromHex;
using codec_test::toHex;

namespace {

std::string writeRoot(Commands value) {
    WireWriter writer;
    Write(value, writer);
    return writer.take();
}

Commands readRoot(const std::string& bytes) {
    WireReader reader(bytes);
    return ReadCommands(reader);
}

}  // namespace

TEST(Commands, TableHoldsEveryMemberInNumberOrder) {
    const auto members = EnumTraits<Commands>::members();
    ASSERT_EQ(members.size(), 286u);
    EXPECT_EQ(members.front().value, Commands::MSG_LOGIN);
    EXPECT_EQ(members.back().name, "MSG_LOGIC_USER_REPORT");
    for (std::size_t i = 1; i < members.size(); ++i)
        EXPECT_LT(static_cast<int>(members[i - 1].value), static_cast<int>(members[i].value));
}

TEST(Commands, EveryMemberRoundTripsByWireNameAndNumber) {
    for (const auto& member : EnumTraits<Commands>::members()) {
        EXPECT_EQ(readRoot(writeRoot(member.value)), member.value) << member.name;
        EXPECT_EQ(enumFromName<Commands>(member.name), member.value);
        EXPECT_EQ(enumFromNumber<Commands>(static_cast<std::int32_t>(member.value)), member.value);
        EXPECT_EQ(enumName(member.value), member.name);
    }
    EXPECT_EQ(enumFromName<Commands>("MSG_NOPE"), std::nullopt);
    EXPECT_EQ(enumFromName<Commands>("msg_login"), std::nullopt);
}

TEST(Commands, RootValueBytes) {
    EXPECT_EQ(toHex(writeRoot(Commands::MSG_LOGIN)), "08 64");
    EXPECT_EQ(toHex(writeRoot(Commands::MSG_ROOM_SYNC_TIME)), "08 D0 0F");
    EXPECT_EQ(toHex(writeRoot(Commands::MSG_LOGIC_USER_REPORT)), "08 A8 46");
    EXPECT_EQ(readRoot(fromHex("08 CC 0A")), Commands::MSG_ROOM_PKINVITE_ANSWER_APPLY);
}

TEST(Commands, NumbersOutsideTheEnumerationFailBothWays) {
    for (std::int32_t number : {0, 101, 152, 1355, 2019, 2024, 6008, 6026, -1, 9001}) {
        const auto value = static_cast<Commands>(number);
        EXPECT_EQ(enumFromNumber<Commands>(number), std::nullopt) << number;
        EXPECT_EQ(enumName(value), "") << number;
        EXPECT_THROW(writeRoot(value), game::ArgumentError) << number;
        RequestBase request;
        request.set_act(value);
        EXPECT_THROW(codec_test::encode(request), game::ArgumentError) << number;

        // The same number on the wire: as a root value, and as the act of an envelope.
        LogicToOtherBase carrier;  // its field 4 is an int32 varint, like act's field 1
        carrier.set_seq(number);
        const std::string encoded = fromHex("08") + codec_test::encode(carrier).substr(7);
        EXPECT_THROW(readRoot(encoded), game::MalformedInputError) << number;
        EXPECT_THROW(codec_test::decode<ResponseBase>(encoded), game::MalformedInputError) << number;
    }
    // An envelope whose act was never set cannot be encoded.
    EXPECT_THROW(codec_test::encode(ResponseBase()), game::ArgumentError);
}

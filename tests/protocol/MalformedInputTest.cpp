/*
 * Feeds damaged, extreme and random bytes to the decoders. Input must either decode or end in
 * MalformedInputError; any other exception escapes and fails the test. Hand-written cases cover
 * single faults and the ten-byte varint rules, then cut and random inputs cover combinations that
 * no one listed.
 */
#include <gtest/gtest.h>

#include <random>

#include "CodecTestSupport.h"
#include "base/Errors.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/envelopes.h"
#include "protocol/codec_test_messages.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;

namespace {

// The hex text is converted on each pass, so the result holds raw bytes, ready for decoding or for
// joining with other input.
std::string repeat(const std::string& hex, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += fromHex(hex);
    return out;
}

// Decodes as a Sample and reports whether the bytes were refused as malformed; any other failure escapes.
bool refused(const std::string& bytes) {
    try {
        // The decoded message is dropped, since only the presence or absence of the exception
        // matters here.
        decode<sample::Sample>(bytes);
        return false;
    } catch (const game::MalformedInputError&) {
        return true;
    }
}

}  // namespace

// Several cases carry enough bytes overall but break an inner limit. In 4A 02 08 FF 01 the
// sub-message is two bytes long and ends in FF, which asks for another byte; the 01 that would
// complete the varint lies outside the block, so it must not be used.
TEST(MalformedInput, BrokenPayloadsAreRefused) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"field number 0", fromHex("00")},
        {"field number 0 with a wire type", fromHex("02 00")},
        {"field number 0 after a good field", fromHex("10 01 00")},
        {"truncated tag", fromHex("80")},
        {"truncated varint", fromHex("10 FF")},
        {"missing value", fromHex("10")},
        {"truncated float", fromHex("2D 00 00")},
        {"truncated double", fromHex("31 00 00 00 00")},
        {"string length beyond the end", fromHex("3A 05 61")},
        {"string length beyond 2 GiB", fromHex("3A FF FF FF FF 0F")},
        {"sub-message length beyond the end", fromHex("4A 05 08 01")},
        {"varint running past its sub-message", fromHex("4A 02 08 FF 01")},
        {"string running past its sub-message", fromHex("4A 03 1A 05 0A 61 62 63 64")},
        {"packed block beyond the end", fromHex("52 05 01")},
        {"packed varint running past its block", fromHex("52 02 01 FF 01")},
        {"string with wire type 5", fromHex("3D 00 00 00 00")},
        {"sub-message with wire type 0", fromHex("48 01")},
        {"sub-message sent as a group", fromHex("4B 08 01 4C")},
        {"integer with wire type 2", fromHex("12 01 01")},
        {"float as a varint", fromHex("28 01")},
        {"stray end-group of a known field", fromHex("14")},
        {"stray end-group of an unknown field", fromHex("A4 06")},
        {"wire type 6", fromHex("A6 06 00")},
        {"wire type 7", fromHex("A7 06 00")},
        {"unterminated group", fromHex("A3 06 08 01")},
        {"group closed by another number", fromHex("A3 06 AC 06")},
        {"field number 0 inside a group", fromHex("A3 06 00 A4 06")},
        {"groups nested too deeply", repeat("A3 06", 100) + repeat("A4 06", 100)},
    };
    for (const auto& c : cases) EXPECT_TRUE(refused(c.bytes)) << c.what;

    // Limits that hold: shallow unknown groups are kept, an empty block is fine.
    const std::string nested = repeat("A3 06", 10) + repeat("A4 06", 10);
    // A Sample with no known field set still writes 19 bytes of its own, and the kept unknown
    // groups follow them. A3 06 opens and A4 06 closes a group with field number 100.
    EXPECT_EQ(encode(*decode<sample::Sample>(nested)).substr(19), nested);
    EXPECT_FALSE(refused(fromHex("4A 00 52 00")));
}

// Varints of the full ten bytes read as libprotobuf reads them: an int32 keeps the low 32 bits, bits past
// the 64th are dropped, an eleventh byte is refused; also at the end of a sub-message's block.
TEST(MalformedInput, TenByteVarintsReadAsLibprotobufReadsThem) {
    // FB followed by FF bytes and 01 is -5 widened to 64 bits, and its low 32 bits are -5 again.
    EXPECT_EQ(decode<sample::Sample>(fromHex("10 FB FF FF FF FF FF FF FF FF 01"))->i32(), -5);
    EXPECT_EQ(decode<sample::Sample>(fromHex("10 85 80 80 80 80 80 80 80 80 7E"))->i32(), 5);
    // The tenth byte has room for bit 63 only. Its lowest bit is set in 7F, which gives INT64_MIN,
    // but clear in 7E above, which leaves 5.
    EXPECT_EQ(decode<sample::Sample>(fromHex("18 80 80 80 80 80 80 80 80 80 7F"))->i64(), INT64_MIN);
    // The block length 0B is one tag byte plus ten varint bytes, so the varint ends exactly where
    // the sub-message does.
    EXPECT_EQ(decode<sample::Sample>(fromHex("4A 0B 08 FE FF FF FF FF FF FF FF FF 01"))->inner()->a(), -2);
    EXPECT_TRUE(refused(fromHex("10 FF FF FF FF FF FF FF FF FF FF 01")));
    EXPECT_TRUE(refused(fromHex("4A 0C 08 FF FF FF FF FF FF FF FF FF FF 01")));
    EXPECT_TRUE(refused(fromHex("3A 80 80 80 80 08")));  // a length of 2^31
}

TEST(MalformedInput, TruncatedAndRandomBytesDecodeOrAreRefused) {
    sample::Sample full;
    full.set_i32(-5);
    full.set_s("text");
    full.set_os(std::string(300, 'o'));
    // The same inner object is used for the singular field and as a list element, so it is encoded
    // twice.
    auto inner = std::make_shared<sample::Sample::Inner>();
    inner->list() = {1, -2, 300};
    inner->set_leaf(std::make_shared<sample::Leaf>());
    inner->leaf()->set_name("leaf");
    full.set_inner(inner);
    full.rinner().push_back(inner);
    full.ri64() = {INT64_MIN, 0};
    full.set_od(2.5);
    // Passing true creates the store for unknown bytes. The appended bytes are group 100 holding
    // field 1 with value 1, then field 99 with value 5.
    full.extensionObject(true)->append(fromHex("A3 06 08 01 A4 06 98 06 05"));
    const std::string bytes = encode(full);

    int refusedCount = 0;
    // A prefix that ends between two top-level fields is itself a valid message, so only some cuts
    // are refused and the count is merely compared with zero.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        refusedCount += refused(bytes.substr(0, length));
    EXPECT_GT(refusedCount, 0);
    EXPECT_FALSE(refused(bytes));

    // Random bytes, and random bytes behind valid prefixes, against every protocol type.
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        // Odd rounds start with a strict prefix of the valid message, so the random tail of 0 to
        // 23 bytes may land in the middle of a field. Even rounds are random from the first byte.
        std::string input = round % 2 ? bytes.substr(0, rng() % bytes.size()) : std::string();
        for (int n = static_cast<int>(rng() % 24); n > 0; --n) input += static_cast<char>(rng());
        for (const MessageType* type : allMessageTypes()) {
            // A new message for each type and round keeps leftovers of a refused input out of the
            // next one.
            auto message = type->create();
            try {
                WireReader reader(input);
                type->read(*message, reader);
            } catch (const game::MalformedInputError&) {
            }
        }
        // The answer is ignored. The call is here because refused() lets exceptions other than
        // MalformedInputError through, which would fail the test.
        refused(input);
    }
}

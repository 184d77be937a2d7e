/*
 * Pins the byte format of the message codec. The tests fill message objects, encode them and
 * compare the result with expected hex text, or decode hand-written bytes and check the fields,
 * often encoding again to close the circle. The hex literals follow the protobuf wire format: a
 * tag of field number times 8 plus wire type, then a varint, a fixed-size value or a length and
 * its bytes. Later tests leave the format and check the field tables, the payload path through
 * ProtocolSerializerTable and message objects that change threads.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "CodecTestSupport.h"
#include "base/Errors.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/codec/envelopes.h"
#include "protocol/codec_test_messages.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;
using codec_test::toHex;
using sample::Level1;
using sample::Sample;

TEST(WireCodec, OpenChestRequestGoldenBytes) {
    OpenChestRequest request;
    auto base = std::make_shared<RequestBase>();
    base->set_act(Commands::MSG_OPEN_CHEST);
    base->set_seq(1);
    request.set_requestBase(base);
    auto params = std::make_shared<OpenChestRequest::Params>();
    params->set_id("abc");
    params->set_type(2);
    request.set_params(params);

    // 0A 05 opens field 1 with five bytes: act as 08 9D 01, where 0x1D + 1 * 128 = 157, and seq as
    // 10 01. 12 07 opens field 2 with seven bytes: the id as 0A 03 and three letters, then the
    // type as 10 02. A changed field number or enum value shows up here as a changed byte.
    const std::string bytes = encode(request);
    EXPECT_EQ(toHex(bytes), "0A 05 08 9D 01 10 01 12 07 0A 03 61 62 63 10 02");

    const auto back = decode<OpenChestRequest>(bytes);
    EXPECT_EQ(back->requestBase()->act(), Commands::MSG_OPEN_CHEST);
    EXPECT_EQ(back->requestBase()->seq(), 1);
    EXPECT_EQ(back->params()->id(), "abc");
    EXPECT_EQ(back->params()->type(), 2);
}

TEST(WireCodec, RequiredScalarsAreAlwaysWrittenNegativeAsTenBytes) {
    LogicToOtherBase header;
    // Nothing was set, yet all four scalars appear as zeros: a required scalar has no absent state
    // on the wire.
    EXPECT_EQ(toHex(encode(header)), "08 00 10 00 18 00 20 00");
    header.set_logic(-1);
    // A negative int is sign-extended to 64 bits before it is split into groups of seven. Nine
    // groups carry 63 bits as FF and the tenth carries the last bit as 01, so -1 costs ten bytes,
    // not five.
    EXPECT_EQ(toHex(encode(header)), "08 00 10 FF FF FF FF FF FF FF FF FF 01 18 00 20 00");

    RequestBase request;
    request.set_act(Commands::MSG_ENTER_GAME);
    request.set_seq(-1);
    EXPECT_EQ(toHex(encode(request)), "08 89 01 10 FF FF FF FF FF FF FF FF FF 01");
    // The ten bytes must also shrink back to the 32-bit value without losing the sign.
    EXPECT_EQ(decode<RequestBase>(encode(request))->seq(), -1);
}

TEST(WireCodec, OptionalPresenceFollowsSetterAndSpecified) {
    ResponseBase response;
    response.set_act(Commands::MSG_LOGIN);
    const std::string header = "08 64 10 00 18 00";
    EXPECT_FALSE(response.timeSpecified());
    EXPECT_EQ(toHex(encode(response)), header);

    // Zero is a value like any other once set: presence is tracked apart from the value, so the
    // field is written as 30 00, with tag 6 * 8 + 0 = 0x30.
    response.set_time(0);
    EXPECT_TRUE(response.timeSpecified());
    EXPECT_EQ(toHex(encode(response)), header + " 30 00");

    // Clearing the flag takes the field off the wire again, which leaves exactly the three
    // required scalars of the header.
    response.set_timeSpecified(false);
    EXPECT_EQ(response.time(), 0);
    EXPECT_EQ(toHex(encode(response)), header);

    // Specified(true) on an absent field makes the default the value; on a present one changes nothing.
    response.set_time(42);
    response.set_timeSpecified(true);
    EXPECT_EQ(response.time(), 42);

    RequestBase request;
    request.set_act(Commands::MSG_LOGIN);
    // Raising the flag without a value yields an empty string, not a null one, and it is written
    // with length zero as 1A 00.
    request.set_reportSpecified(true);
    EXPECT_EQ(request.report(), "");
    EXPECT_EQ(toHex(encode(request)), "08 64 10 00 1A 00");
    // For a string, nullopt is the other way to clear presence; the flag follows the setter.
    request.set_report(std::nullopt);
    EXPECT_FALSE(request.reportSpecified());
    EXPECT_EQ(toHex(encode(request)), "08 64 10 00");
}

TEST(WireCodec, TestTestDefaultsAreReadButNeverWritten) {
    TestTest record;
    EXPECT_EQ(record.no(), "00000");
    EXPECT_EQ(record.no1(), 99999);
    EXPECT_EQ(record.no2(), 99999.0f);
    EXPECT_FALSE(record.noSpecified() || record.no1Specified() || record.no2Specified());
    // Declared defaults are answered by the getters only, so an untouched record encodes to no
    // bytes at all.
    EXPECT_EQ(encode(record), "");

    record.set_no1Specified(true);
    record.set_noSpecified(true);
    EXPECT_EQ(record.no1(), 99999);
    // Once marked present, a default is written like any value. The string is five times 30, and
    // 9F 8D 06 is 31 + 13 * 128 + 6 * 16384 = 99999. The third field was not marked and stays out.
    EXPECT_EQ(toHex(encode(record)), "0A 05 30 30 30 30 30 10 9F 8D 06");

    const auto empty = decode<TestTest>("");
    EXPECT_EQ(empty->no(), "00000");
    EXPECT_FALSE(empty->no2Specified());
}

TEST(WireCodec, ResponseBaseWritesInFieldNumberOrder) {
    ResponseBase response;
    response.set_act(Commands::MSG_ITEM_BUY);
    response.set_seq(7);
    response.set_code(3);
    EXPECT_EQ(toHex(encode(response)), "08 C8 01 10 07 18 03");

    // The setters run out of number order on purpose: delete is field 7 (tag 3A) and change is
    // field 4 (tag 22). The output must still run 4, 5, 6, 7, and the empty list element keeps its
    // place as 2A 00.
    response.set_delete(std::make_shared<DeleteData>());
    response.set_change(std::make_shared<ChangeData>());
    response.params().push_back("10");
    response.params().push_back("");
    response.set_time(5);
    EXPECT_EQ(toHex(encode(response)), "08 C8 01 10 07 18 03 22 00 2A 02 31 30 2A 00 30 05 3A 00");
}

TEST(WireCodec, NullRequiredStringAndMessageAreSkippedEmptyOnesWritten) {
    OpenChestRequest request;
    auto params = std::make_shared<OpenChestRequest::Params>();
    request.set_params(params);
    // The request base and the id are null, so neither leaves a tag. Only the type is written
    // inside params, which gives a length of two.
    EXPECT_EQ(toHex(encode(request)), "12 02 10 00");
    params->set_id("");
    // An empty id is not null: it adds 0A 00, and the enclosing length grows from 2 to 4.
    EXPECT_EQ(toHex(encode(request)), "12 04 0A 00 10 00");
}

TEST(WireCodec, NullListElementFailsTheEncode) {
    Sample sample;
    sample.rinner().push_back(nullptr);
    // A null element cannot be skipped as a null field is, since that would silently shorten the
    // list; the encode throws instead.
    EXPECT_THROW(encode(sample), game::ArgumentError);
}

TEST(WireCodec, UnknownFieldsAreKeptInArrivalOrderAndWrittenLast) {
    // seq 1, field 99 varint 5, act 100, field 98 length-delimited "x"
    const std::string input = fromHex("10 01 98 06 05 08 64 92 06 01 78");
    const auto request = decode<RequestBase>(input);
    EXPECT_EQ(request->act(), Commands::MSG_LOGIN);
    ASSERT_NE(request->extensionObject(), nullptr);
    // Known fields come back in number order although seq arrived before act. The unknown ones
    // follow as they arrived, 99 before 98, and are not sorted.
    EXPECT_EQ(toHex(encode(*request)), "08 64 10 01 98 06 05 92 06 01 78");

    // A type without fields keeps everything.
    const auto empty = decode<sample::Empty>(input);
    EXPECT_EQ(encode(*empty), input);
    // The extension object exists only once something unknown has been read, so a fresh message
    // reports null.
    EXPECT_EQ(sample::Empty().extensionObject(), nullptr);
}

TEST(WireCodec, DecodingMergesRepeatsAndCollectsRuns) {
    // i32 twice (last wins), inner twice (merged), ri32 in two runs around another field, one packed block.
    const std::string input = fromHex(
        "10 01 4A 02 08 07 50 01 50 02 10 09 50 03 52 03 04 05 06 4A 04 10 0B 10 0C 58 FF FF FF FF FF FF FF "
        "FF FF 01");
    const auto sample = decode<Sample>(input);
    EXPECT_EQ(sample->i32(), 9);
    // The second inner block carries only list entries. Were it to replace the first instead of
    // being merged into it, the 7 would be lost.
    EXPECT_EQ(sample->inner()->a(), 7);
    EXPECT_EQ(sample->inner()->list(), (std::vector<int32_t>{11, 12}));
    // 1 and 2 come from the first run, 3 from the run after i32, and 4, 5, 6 from the packed block
    // 52 03. The reader takes both forms for the same field and appends in arrival order.
    EXPECT_EQ(sample->ri32(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sample->ri64(), (std::vector<int64_t>{-1}));
    // Re-encoded in number order, the list unpacked, the null required string and message left out.
    EXPECT_EQ(toHex(encode(*sample)),
              "10 09 18 00 2D 00 00 00 00 4A 06 08 07 10 0B 10 0C 50 01 50 02 50 03 50 04 50 05 50 06 "
              "58 FF FF FF FF FF FF FF FF FF 01 89 01 00 00 00 00 00 00 00 00");
}

TEST(WireCodec, EmptyPayloadGivesAFreshObject) {
    const auto sample = decode<Sample>("");
    // No bytes means a message with every field at its start value, not a null result, so callers
    // can use it without a check.
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->i32(), 0);
    EXPECT_FALSE(sample->s().has_value());
    EXPECT_EQ(sample->inner(), nullptr);
    EXPECT_FALSE(sample->oi32Specified() || sample->osSpecified());
    EXPECT_TRUE(sample->rs().empty());

    // Reading into a given object keeps it and its fields.
    auto given = std::make_shared<Sample>();
    given->set_i32(4);
    const std::string input = fromHex("18 02");
    game::protocol::WireReader reader(input);
    // Read hands back the very pointer it was given. The input holds only field 3, so the value 4
    // set beforehand has to survive.
    EXPECT_EQ(Read(given, reader), given);
    EXPECT_EQ(given->i32(), 4);
    EXPECT_EQ(given->i64(), 2);
}

TEST(WireCodec, DeepAndLongSubMessagesGetShortestLengths) {
    Level1 root;
    auto l2 = std::make_shared<sample::Level2>();
    auto l3 = std::make_shared<sample::Level3>();
    auto l4 = std::make_shared<sample::Level4>();
    auto l5 = std::make_shared<sample::Level5>();
    // Both lengths need more than one varint byte: 200 takes two and 20000 takes three. With one
    // tag byte each, that gives 1 + 2 + 200 = 203 and 1 + 3 + 20000 = 20004.
    l5->names().push_back(std::string(200, 'x'));
    l5->names().push_back(std::string(20000, 'y'));
    l4->set_next(l5);
    l3->set_next(l4);
    l2->set_next(l3);
    root.set_next(l2);
    root.set_v(1);
    const std::string bytes = encode(root);
    // Level5 holds 203 + 20004 bytes; each level adds a tag and a three-byte length: 20219 at the root.
    EXPECT_EQ(toHex(bytes.substr(0, 4)), "0A FB 9D 01");
    // Three levels wrap the 20207 bytes of names at four bytes each, which makes 20219. The root
    // adds its own tag and length, four bytes, and two for v. A length padded to a fixed width
    // would change the total.
    EXPECT_EQ(bytes.size(), 4u + 20219u + 2u);
    const auto back = decode<Level1>(bytes);
    EXPECT_EQ(back->next()->next()->next()->next()->names()[1], std::string(20000, 'y'));
    EXPECT_EQ(back->v(), 1);
    EXPECT_EQ(encode(*back), bytes);
}

TEST(WireCodec, KeywordFieldNamesAndFieldTables) {
    Sample sample;
    sample.set_new(3);
    // A field named after a C++ keyword gets a trailing underscore on its getter only; the
    // setter's prefix already makes its name legal.
    EXPECT_EQ(sample.new_(), 3);
    ResponseBase response;
    EXPECT_EQ(response.delete_(), nullptr);

    const auto& fields = ResponseBase::kFields;
    ASSERT_EQ(fields.size(), 7u);
    // The table is not sorted by number: delete sits at index 4 but has number 7. Code that walks
    // the table must read the number and not derive it from the index.
    EXPECT_EQ(fields[4].name, "delete");
    EXPECT_EQ(fields[4].number, 7);
    EXPECT_EQ(fields[4].kind, FieldKind::Message);
    EXPECT_EQ(fields[4].typeName, "DeleteData");
    EXPECT_EQ(fields[5].label, FieldLabel::Repeated);
    // A nested type is named through its outer type with a dot.
    EXPECT_EQ(OpenChestRequest::Params::kTypeName, "OpenChestRequest.Params");
}

// A whole payload starts in a buffer sized by the type's last one: payloads that grow past it, shrink far
// below it and come back give the same bytes as a writer of its own, through the type table too.
TEST(WireCodec, PayloadsOfChangingSizeGiveTheWritersBytes) {
    // 5000 after 40 outgrows the remembered size, 3 after 5000 falls far below it, and 100000
    // appears twice with a tiny payload between. Zero covers empty strings and lists.
    for (const std::size_t size : {0u, 40u, 5000u, 3u, 100000u, 10u, 100000u}) {
        Sample sample;
        sample.set_i32(-1);
        sample.set_s(std::string(size, 's'));
        sample.ri32() = std::vector<std::int32_t>(size / 100, -7);
        auto inner = std::make_shared<Sample::Inner>();
        inner->set_a(static_cast<std::int32_t>(size));
        sample.set_inner(inner);
        // Both paths must agree byte for byte; the streamed size tells which step of the sequence
        // broke.
        EXPECT_EQ(game::protocol::encodePayload(sample), encode(sample)) << size;

        OpenChestRequest request;
        auto params = std::make_shared<OpenChestRequest::Params>();
        params->set_id(std::string(size, 'i'));
        request.set_params(params);
        EXPECT_EQ(ProtocolSerializerTable::SerializeData(request), encode(request)) << size;
    }
}

// Message objects come from blocks each thread keeps for reuse: objects decoded on one thread are read
// and released on another, also after the first thread has ended, and a thread that ends with blocks at
// hand gives them back.
TEST(WireCodec, DecodedMessagesMoveBetweenThreads) {
    Sample sample;
    sample.set_s("shared");
    auto inner = std::make_shared<Sample::Inner>();
    inner->set_leaf(std::make_shared<sample::Leaf>());
    inner->leaf()->set_name("leaf");
    sample.set_inner(inner);
    const std::string bytes = encode(sample);

    std::vector<std::shared_ptr<Sample>> decoded;
    // Joining at once means that no two threads ever touch the vector together, so it needs no
    // lock. What crosses threads is the ownership of the messages.
    std::thread([&] {
        for (int i = 0; i < 50; ++i) decoded.push_back(decode<Sample>(bytes));
        decoded.resize(40);  // these blocks stay with the thread when it ends
    }).join();
    for (const auto& message : decoded) EXPECT_EQ(message->inner()->leaf()->name(), "leaf");

    // The remaining forty objects are released on a thread that did not create them, after their
    // creator has ended. Decoding again on the main thread then shows that allocation still works
    // and that contents are not mixed up.
    std::thread([&] { decoded.clear(); }).join();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(encode(*decode<Sample>(bytes)), bytes);
}

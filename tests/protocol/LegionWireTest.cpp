/*
 * Pins the exact bytes of the legion messages and the way search texts are read. Most tests encode
 * an object and compare its hex text, or decode hex and look at the fields. They separate fields
 * that are written even when nobody set them from fields written only when present, where a set
 * zero or empty string counts as present.
 */
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "protocol/codec/envelopes.h"
#include "protocol/legion/LegionSearch.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_relay.h"
#include "protocol/legion/legion_requests.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;
using codec_test::toHex;

TEST(LegionWireTest, RecordsWriteTheirAlwaysFieldsAndOptionalsByPresence) {
    EXPECT_EQ(toHex(encode(Ulegion{})), "08 00 10 00 18 00");
    // The input carries fields 2 and 3 only. Encoding it again adds field 1 as 08 00, since that
    // one is written regardless, but no optional field appears.
    const auto membership = decode<Ulegion>(fromHex("10 05 18 64"));
    EXPECT_FALSE(membership->jtimeSpecified());
    EXPECT_EQ(membership->dactivelimit(), 0);
    EXPECT_EQ(toHex(encode(*membership)), "08 00 10 05 18 64");

    const auto legion = decode<Legion>(fromHex(""));
    EXPECT_TRUE(legion->member().empty() && legion->event().empty() && legion->battle().empty());
    const auto rank = decode<LegionRank>(fromHex("08 01"));
    EXPECT_FALSE(rank->value().has_value());  // written only when set, unlike an optional string
}

TEST(LegionWireTest, RequestsAsTheLegionServiceBuildsThem) {
    LegionCreateRequest::Params create;
    create.set_name("n");
    create.set_jointype(0);
    create.set_sign("");
    // The set zero goes out as 18 00 and the set empty string as 2A 00, a length of zero, so
    // presence and not the value decides.
    EXPECT_EQ(toHex(encode(create)), "0A 01 6E 18 00 2A 00");

    LegionBaseChangeRequest::Params change;
    change.set_jointype(0);
    EXPECT_EQ(toHex(encode(change)), "08 00");

    LegionSearchRequest::Params search;
    search.set_id(-7);
    search.set_page(1);
    // A negative id is written as a 64-bit two's complement varint, so -7 takes the full ten
    // bytes, F9 up to 01.
    EXPECT_EQ(toHex(encode(search)), "08 F9 FF FF FF FF FF FF FF FF 01 18 01");
}

TEST(LegionWireTest, RelaysFollowTheirOwnPresenceRules) {
    EXPECT_TRUE(encode(LegionSuggestApplyRequest{}).empty());
    EXPECT_FALSE(decode<LegionSuggestApplyRequest>(fromHex(""))->base());
    LegionSuggestApplyRequest suggest;
    suggest.set_base(std::make_shared<LogicToOtherBase>());
    // The base is null until set. A default one still writes its four zero fields, hence the
    // length of 8 after 0A.
    EXPECT_EQ(toHex(encode(suggest)), "0A 08 08 00 10 00 18 00 20 00");

    GmLegionBaseChangeApplyRequest gm;
    EXPECT_EQ(toHex(encode(gm)), "08 00");
    gm.set_lv(0);
    EXPECT_EQ(toHex(encode(gm)), "08 00 10 00");

    LegionOutInternal out;
    const std::string always = "08 00 10 00 18 00 20 00 28 00 30 00 40 00";
    // The flag alone is enough to write field 11 with its default 0, and clearing it takes the
    // field out again.
    out.set_codeSpecified(true);
    EXPECT_EQ(toHex(encode(out)), always + " 58 00");
    out.set_codeSpecified(false);
    EXPECT_EQ(toHex(encode(out)), always);

    EXPECT_EQ(toHex(encode(LegionSearchApplyRequest{})), "10 00 20 00");

    // Numbers that a type leaves out are kept and written back after the defined fields.
    const auto examine = decode<LegionJoinExamineInternal>(fromHex("30 01 38 02 50 03 08 00"));
    // Fields 6, 7 and 10 are the ones this type does not define, so they follow the seven zero
    // fields in their order of arrival.
    EXPECT_EQ(toHex(encode(*examine)), "08 00 10 00 18 00 20 00 28 00 40 00 48 00 30 01 38 02 50 03");

    // Two headers merge: the later one overwrites only what it carries.
    const auto merged = decode<LegionSuggestApplyRequest>(fromHex("0A 04 08 05 10 06 0A 02 08 07"));
    // The first header carries guid 5 and logic 6, the second only guid 7, so guid is replaced and
    // logic survives.
    EXPECT_EQ(merged->base()->guid(), 7);
    EXPECT_EQ(merged->base()->logic(), 6);
}

TEST(LegionWireTest, SearchTextsBecomeAnIdOrAName) {
    using game::protocol::LegionSearch;
    EXPECT_EQ(LegionSearch::of("12345")->id, 12345);
    EXPECT_EQ(LegionSearch::of("-7")->id, -7);
    EXPECT_FALSE(LegionSearch::of("-7")->name);
    // The first text is one more than the largest 32-bit integer, so it counts as a name, as does
    // a text with digits followed by a letter.
    for (const char* text : {"2147483648", "legion", "12a"}) {
        const auto search = LegionSearch::of(text);
        EXPECT_FALSE(search->id) << text;
        EXPECT_EQ(search->name, text);
    }
    EXPECT_FALSE(LegionSearch::of(""));
    // White space around the text is left out, and a plus sign is a sign.
    EXPECT_EQ(LegionSearch::of(" 42 ")->id, 42);
    EXPECT_EQ(LegionSearch::of("+42")->id, 42);
    EXPECT_EQ(LegionSearch::of(" ab1\t")->name, "ab1");
    EXPECT_FALSE(LegionSearch::of("  "));
}

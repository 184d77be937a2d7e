// The change and delete sets: empty sets, unknown fields, merging of single records, list elements.
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/envelopes.h"

using namespace game::protocol;
using codec_test::decode;
using codec_test::encode;
using codec_test::fromHex;
using codec_test::toHex;

TEST(AccountItemsChangeSets, EmptyInputGivesAnEmptySetThatWritesNothing) {
    const auto change = decode<ChangeData>("");
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->user(), nullptr);
    EXPECT_EQ(change->quest(), nullptr);
    EXPECT_EQ(change->relation(), nullptr);
    EXPECT_EQ(change->ulegion(), nullptr);
    EXPECT_TRUE(change->equip().empty() && change->item().empty() && change->mail().empty() &&
                change->driver().empty() && change->accessory().empty() && change->active().empty() &&
                change->skin().empty() && change->chest().empty());
    EXPECT_EQ(encode(*change), "");
}

TEST(AccountItemsChangeSets, UnknownFieldTwoIsWrittenBackAfterTheChests) {
    // field 2 (not a field of the set) with the text "A", then one chest "c1"
    const auto change = decode<ChangeData>(fromHex("12 01 41 6A 04 0A 02 63 31"));
    ASSERT_EQ(change->chest().size(), 1u);
    EXPECT_EQ(change->chest()[0]->id(), "c1");
    EXPECT_EQ(toHex(encode(*change)), "6A 08 0A 02 63 31 18 00 20 00 12 01 41");
}

TEST(AccountItemsChangeSets, SingleRecordsMergeListElementsDoNot) {
    // user {id 7, lv 3}, item {itemno "n", total 4}, user {name "ab", lv 9}, item {itemno "n", total 0}
    const auto change = decode<ChangeData>(
        fromHex("0A 04 08 07 18 03 22 05 1A 01 6E 20 04 0A 06 12 02 61 62 18 09 22 05 1A 01 6E 20 00"));
    ASSERT_NE(change->user(), nullptr);
    EXPECT_EQ(change->user()->id(), 7);
    EXPECT_EQ(change->user()->name(), "ab");
    EXPECT_EQ(change->user()->lv(), 9);
    ASSERT_EQ(change->item().size(), 2u);
    EXPECT_EQ(change->item()[0]->total(), 4);
    EXPECT_EQ(change->item()[1]->total(), 0);
    EXPECT_TRUE(change->item()[1]->totalSpecified());
}

TEST(AccountItemsChangeSets, DeleteRecordBytes) {
    DeleteData deletion;
    auto ids = std::make_shared<DeleteData::DeleteRecord>();
    ids->ids().push_back("a1");
    ids->ids().push_back("b2");
    deletion.set_accessoryIds(ids);
    EXPECT_EQ(toHex(encode(deletion)), "32 08 0A 02 61 31 0A 02 62 32");
    ids->ids().clear();
    EXPECT_EQ(toHex(encode(deletion)), "32 00");

    // Inside a response: each set is decoded into its own field.
    const auto response = decode<ResponseBase>(fromHex("08 64 10 01 18 01 22 02 6A 00 3A 04 12 02 0A 00"));
    ASSERT_NE(response->change(), nullptr);
    EXPECT_EQ(response->change()->chest().size(), 1u);
    ASSERT_NE(response->delete_(), nullptr);
    ASSERT_NE(response->delete_()->equipIds(), nullptr);
    EXPECT_EQ(response->delete_()->equipIds()->ids(), (std::vector<std::string>{""}));
    EXPECT_EQ(response->delete_()->accessoryIds(), nullptr);
}

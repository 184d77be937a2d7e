/*
 * Checks the order of ranking rows and the helpers behind it. Sorting puts higher values first,
 * and the first row decides whether values compare as whole numbers or as decimals. Values that
 * are no number go last.
 */
#include <gtest/gtest.h>

#include "protocol/social_activity/RankOrder.h"
#include "protocol/social_activity/social_ranking.h"

using game::protocol::Rank;
using game::protocol::RankOrder;

namespace {

// Leaves time and tmp unset when they are 0, so these rows also cover sorting with absent fields.
std::shared_ptr<Rank> row(std::int64_t guid, const char* value, std::int32_t time = 0, std::int64_t tmp = 0) {
    auto r = std::make_shared<Rank>();
    r->set_guid(guid);
    r->set_value(value);
    if (time) r->set_time(time);
    if (tmp) r->set_tmp(tmp);
    return r;
}

std::vector<std::int64_t> order(std::vector<std::shared_ptr<Rank>> rows) {
    RankOrder::sort(rows);
    std::vector<std::int64_t> guids;
    for (const auto& r : rows) guids.push_back(r->guid());
    return guids;
}

}  // namespace

TEST(SocialRankOrderTest, IntegerPagesSortByIntegerPartThenTimeThenTmp) {
    // 30 leads, and the four others tie at integer part 12, so time decides: 0, then 3, then 5.
    // Rows 3 and 5 share time 3, and the smaller tmp puts row 3 first.
    EXPECT_EQ(order({row(1, "12"), row(2, "12.9", 5), row(3, "12.1", 3), row(4, "30"), row(5, "12.1", 3, 1)}),
              (std::vector<std::int64_t>{4, 1, 3, 5, 2}));
}

TEST(SocialRankOrderTest, FractionalFirstValueSortsAsDecimals) {
    // The first value has a fraction, so 12.9 now beats 12.5.
    EXPECT_EQ(order({row(1, "12.5"), row(2, "12.9"), row(3, "x"), row(4, "3")}),
              (std::vector<std::int64_t>{2, 1, 4, 3}));
}

TEST(SocialRankOrderTest, KeysAndIntegerParts) {
    EXPECT_EQ(RankOrder::listKey("termscore", 1, 0), "termscore_1_0");
    EXPECT_EQ(RankOrder::integerPart("12345.6"), 12345);
    EXPECT_EQ(RankOrder::integerPart("250"), 250);
    EXPECT_EQ(RankOrder::integerPart("abc"), 0);
}

TEST(SocialRankOrderTest, AValueThatIsNoNumberSortsLast) {
    EXPECT_EQ(order({row(1, "abc"), row(2, "5"), row(3, ""), row(4, "7")}),
              (std::vector<std::int64_t>{4, 2, 1, 3}));
    EXPECT_TRUE(RankOrder::isNumber("12.5"));
    EXPECT_FALSE(RankOrder::isNumber("12a"));
}

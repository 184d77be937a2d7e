/*
 * Checks RowMap as a map from text keys to shared rows that is walked in the order in which keys
 * were first put.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "data/RowMap.h"

using namespace game;

namespace {

struct Row {
    int value;
};

std::shared_ptr<Row> row(int value) {
    return std::make_shared<Row>(Row{value});
}

std::vector<std::string> keysOf(const RowMap<Row>& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

TEST(RowMapTest, KeepsFirstOrderAndReplacesInPlace) {
    RowMap<Row> map("numbers");
    EXPECT_FALSE(map.find("a"));
    EXPECT_FALSE(map.contains(""));
    map.put("b", row(1));
    map.put("a", row(2));
    map.put("", row(3));
    map.put("b", row(4));
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"b", "a", ""}));
    // The key b was put with 1 and later with 4: it holds the new row but keeps its first place in
    // the order.
    EXPECT_EQ(map.at("b").value, 4);
    EXPECT_EQ(map.find("")->value, 3);
    EXPECT_THROW(map.at("c"), KeyNotFoundError);
    EXPECT_EQ(map.findField("a", &Row::value), 2);
    EXPECT_EQ(map.findField("c", &Row::value), std::nullopt);
}

TEST(RowMapTest, ManyKeysThroughGrowthClearAndCopy) {
    RowMap<Row> map;
    map.reserve(3);
    constexpr int kCount = 5000;
    for (int i = 0; i < kCount; ++i) map.put("row." + std::to_string(i), row(i));
    // Puts the even keys a second time with negated values, so the size must stay at 5000 while
    // the odd keys keep theirs.
    for (int i = 0; i < kCount; i += 2) map.put("row." + std::to_string(i), row(-i));
    ASSERT_EQ(map.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(map.contains("row." + std::to_string(i))) << i;
        EXPECT_EQ(map.at("row." + std::to_string(i)).value, i % 2 ? i : -i);
    }
    EXPECT_FALSE(map.contains("row." + std::to_string(kCount)));
    EXPECT_EQ(map.begin()->first, "row.0");

    // The copy has to own its list of entries: clearing the first map and putting 7 under row.1
    // leaves the copy's row.1 at 1.
    RowMap<Row> copy = map;
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.find("row.1"));
    map.put("row.1", row(7));
    EXPECT_EQ(map.at("row.1").value, 7);
    EXPECT_EQ(copy.at("row.1").value, 1);
    EXPECT_EQ(copy.size(), static_cast<std::size_t>(kCount));
}

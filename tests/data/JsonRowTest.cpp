#include "data/JsonRow.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "base/Errors.h"

namespace game {
namespace {

// A row read in any order, with repeats and misses in between, gives every field its own value.
TEST(JsonRowTest, FieldsAreFoundInAnyOrder) {
    const boost::json::value v = boost::json::parse(R"({"a":1,"b":2,"c":3,"d":null})");
    const JsonRow row("t", "k", v);
    EXPECT_EQ(row.strictInt("b"), 2);
    EXPECT_EQ(row.strictInt("c"), 3);
    EXPECT_EQ(row.strictInt("a"), 1);
    EXPECT_EQ(row.strictInt("a"), 1);
    EXPECT_EQ(row.find("x"), nullptr);
    EXPECT_EQ(row.strictInt("b"), 2);
    EXPECT_TRUE(row.has("d"));
    EXPECT_EQ(row.find("x"), nullptr);
    EXPECT_EQ(row.strictInt("c"), 3);
    EXPECT_THROW(row.get("d"), DataLoadError);
    EXPECT_THROW(row.get("x"), DataLoadError);
    EXPECT_EQ(row.strictInt("a"), 1);
}

// Rows of many members are searched by key; names of one length are told apart by their letters.
TEST(JsonRowTest, ManyMembersAndNamesOfOneLength) {
    boost::json::object o;
    for (int i = 0; i < 100; ++i) o[std::to_string(1000 + i)] = i;
    const boost::json::value many(o);
    const JsonRow row("t", "k", many);
    for (int i = 99; i >= 0; i -= 7) EXPECT_EQ(row.strictInt(std::to_string(1000 + i)), i);
    EXPECT_EQ(row.find("0999"), nullptr);

    const boost::json::value few = boost::json::parse(R"({"ab":1,"ac":2,"bc":3})");
    const JsonRow small("t", "k", few);
    EXPECT_EQ(small.strictInt("bc"), 3);
    EXPECT_EQ(small.strictInt("ac"), 2);
    EXPECT_EQ(small.find("ba"), nullptr);
    EXPECT_EQ(small.strictInt("ab"), 1);
}

// A name of any length is found, and one that differs from a member in a single letter, wherever it
// is, is not.
TEST(JsonRowTest, NamesDifferingInOneLetterAreTold) {
    boost::json::object o;
    for (int n = 0; n <= 24; ++n) o[std::string(n, 'a')] = n;
    const boost::json::value v(o);
    const JsonRow row("t", "k", v);
    for (int n = 0; n <= 24; ++n) {
        EXPECT_EQ(row.strictInt(std::string(n, 'a')), n);
        for (int at = 0; at < n; ++at) {
            std::string other(n, 'a');
            other[at] = 'b';
            EXPECT_EQ(row.find(other), nullptr) << other;
        }
    }
}

// A list kept as parsed reads like the list made at once, and outlives the row's document; what the list
// made at once refuses is refused while the row loads.
TEST(JsonRowTest, TextArraysReadLikeTextLists) {
    TextArray kept, fromText, none;
    {
        const boost::json::value v = boost::json::parse(
            R"({"a":[1,-20,"x ",2.5,[3]],"t":" [4,\"y\"] ","e":" ","n":[1,null],"s":"[1"})");
        const JsonRow row("t", "k", v);
        kept = row.textArray("a");
        fromText = row.textArray("t");
        none = row.textArray("e");
        EXPECT_EQ(kept, row.optionalTextList("a"));
        EXPECT_THROW(row.textArray("n"), DataLoadError);
        EXPECT_THROW(row.textArray("s"), DataLoadError);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"1", "-20", "x ", "2.5", "[3]"}));
    EXPECT_EQ(fromText->size(), 2u);
    EXPECT_EQ(*fromText, (std::vector<std::string>{"4", "y"}));
    EXPECT_FALSE(none);
    EXPECT_THROW(none.value(), std::bad_optional_access);
}

}  // namespace
}  // namespace game

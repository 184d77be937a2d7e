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

}  // namespace
}  // namespace game

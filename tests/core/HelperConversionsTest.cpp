/*
 * Pins down how loosely typed values, either text or JSON, become numbers, strings, arrays and
 * vectors. Scalars go through a text form first, so a JSON value converts like the text it prints
 * as. The lenient number readers answer 0 for text they cannot use, while the strict float reader
 * and malformed JSON raise FormatError. The last test ties the millisecond reading to the engine
 * clock.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "engine/Clock.h"

namespace json = boost::json;
using HelperUtils = game::HelperConversions;

TEST(HelperConversionsTest, LenientIntegerTexts) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Apart from outer spaces and one sign, the whole text must be digits: "12abc" is 0, not 12.
    // 2147483648 is one past the int32 maximum and gives 0 instead of wrapping, while its negative
    // is still in range.
    const Case cases[] = {{"42", 42}, {"abc", 0},        {"1.5", 0},
                          {" 7 ", 7}, {"-12", -12},      {"+5", 5},
                          {"", 0},    {"2147483648", 0}, {"-2147483648", INT32_MIN},
                          {"1e3", 0}, {"+-1", 0},        {"12abc", 0}};
    for (const auto& c : cases) EXPECT_EQ(HelperUtils::hlpObjectToInt(c.text), c.expected) << c.text;
    EXPECT_EQ(HelperUtils::hlpObjectToLong("2147483648"), 2147483648LL);
    EXPECT_EQ(HelperUtils::hlpObjectToLong("9223372036854775808"), 0);
}

TEST(HelperConversionsTest, ValuesConvertThroughTheirTextForm) {
    EXPECT_EQ(HelperUtils::hlpObjectToInt(json::value(42)), 42);
    EXPECT_EQ(HelperUtils::hlpObjectToInt(json::value("42")), 42);
    EXPECT_EQ(HelperUtils::hlpObjectToInt(json::value(30.0)), 30);  // text form "30"
    // "30.5" is not integer text, so the result is 0 and not a truncated 30.
    EXPECT_EQ(HelperUtils::hlpObjectToInt(json::value(30.5)), 0);
    EXPECT_EQ(HelperUtils::hlpObjectToInt(json::value(true)), 0);  // "True"
    EXPECT_EQ(HelperUtils::hlpObjectToInt(7), 7);
    EXPECT_FLOAT_EQ(HelperUtils::hlpObjectToFloat(json::value(30.5)), 30.5f);
    EXPECT_FLOAT_EQ(HelperUtils::hlpObjectToFloat(" -2.5e1 "), -25.0f);
    EXPECT_FLOAT_EQ(HelperUtils::hlpObjectToFloat("inf"), 0.0f);

    EXPECT_EQ(HelperUtils::hlpTextForm(json::value(0.1)), "0.1");
    EXPECT_EQ(HelperUtils::hlpTextForm(json::parse(R"([1, "a", {"b": null}])")), R"([1,"a",{"b":null}])");
    EXPECT_EQ(HelperUtils::hlpTextForm(json::value(false)), "False");
    EXPECT_THROW(HelperUtils::hlpTextForm(json::value(nullptr)), game::ArgumentError);
    // Non-finite floats take the evaluator's texts.
    EXPECT_EQ(HelperUtils::hlpTextForm(INFINITY), "Infinity");
    EXPECT_EQ(HelperUtils::hlpTextForm(-INFINITY), "-Infinity");
    EXPECT_EQ(HelperUtils::hlpTextForm(NAN), "NaN");
    EXPECT_EQ(HelperUtils::hlpTextForm(1e15), "1E+15");
}

TEST(HelperConversionsTest, StrictFloatRaises) {
    EXPECT_FLOAT_EQ(HelperUtils::hlpObjectToFloat1("1.25"), 1.25f);
    EXPECT_THROW(HelperUtils::hlpObjectToFloat1("x1"), game::FormatError);
    EXPECT_THROW(HelperUtils::hlpObjectToFloat1(""), game::FormatError);
}

// Unlike hlpObjectToInt, which gives 0 for "1.5", this keeps the digits before the point and drops
// the rest, without rounding.
TEST(HelperConversionsTest, GetValueCutsAtThePoint) {
    EXPECT_EQ(HelperUtils::GetValue("3.99"), 3);
    EXPECT_EQ(HelperUtils::GetValue("12.75"), 12);
    EXPECT_EQ(HelperUtils::GetValue("8"), 8);
    EXPECT_EQ(HelperUtils::GetValue(".5"), 0);
}

TEST(HelperConversionsTest, JsonArrays) {
    auto ints = HelperUtils::hlpGetIntArrayFromJson(R"([1,"2",2.5])");
    ASSERT_TRUE(ints);
    // Each element is converted by itself: the string "2" becomes 2, and 2.5 becomes 0 without
    // spoiling its neighbours.
    EXPECT_EQ(*ints, (std::vector<std::int32_t>{1, 2, 0}));
    // A JSON string holding array text reads like the array itself.
    EXPECT_EQ(HelperUtils::hlpGetStringArrayFromJson(json::value(" [\"a\", 3] ")),
              (std::vector<std::string>{"a", "3"}));
    EXPECT_EQ(HelperUtils::hlpGetStringArrayFromJson(json::parse("[\"a\", 3]")),
              (std::vector<std::string>{"a", "3"}));

    // Empty text means no array for these two, which a caller must test before dereferencing;
    // hlpGetArrayByJsonData gives an empty vector instead.
    EXPECT_FALSE(HelperUtils::hlpGetArrayFromJson(""));
    EXPECT_FALSE(HelperUtils::hlpGetFloatArrayFromJson(json::value("")));
    EXPECT_TRUE(HelperUtils::hlpGetArrayByJsonData("").empty());
    EXPECT_EQ(HelperUtils::hlpGetArrayByJsonData(R"([[1,2],"x"])"), (std::vector<std::string>{"[1,2]", "x"}));
    auto values = HelperUtils::hlpGetArrayFromJson("[{\"k\":1}]");
    ASSERT_TRUE(values);
    EXPECT_TRUE((*values)[0].is_object());

    // Valid JSON whose root is not an array is refused just like text that breaks off.
    EXPECT_THROW(HelperUtils::hlpGetArrayFromJson("{\"a\":1}"), game::FormatError);
    EXPECT_THROW(HelperUtils::hlpGetIntArrayFromJson("[1,"), game::FormatError);
}

TEST(HelperConversionsTest, Vector3NeedsExactlyThreeElements) {
    // A wrong count gives the zero vector, not an error, so a caller cannot tell it from a real
    // [0,0,0].
    EXPECT_EQ(HelperUtils::hlpGetVector3ArrayFromJson("[1,2]"), glm::vec3(0.0f));
    EXPECT_EQ(HelperUtils::hlpGetVector3ArrayFromJson("[1,2,3,4]"), glm::vec3(0.0f));
    EXPECT_EQ(HelperUtils::hlpGetVector3ArrayFromJson(""), glm::vec3(0.0f));
    EXPECT_EQ(HelperUtils::hlpGetVector3ArrayFromJson(" [1,\"2\",3.5] "), glm::vec3(1.0f, 2.0f, 3.5f));
}

TEST(HelperConversionsTest, MillisecondsFollowTheEngineClock) {
    auto& clock = engine::Clock::main();
    clock.useManualTime(1'000'000);
    EXPECT_EQ(HelperUtils::hlpGetMilliseconds(), 1'000'000);
    clock.advanceMilliseconds(250);
    EXPECT_EQ(HelperUtils::hlpGetMilliseconds(), 1'000'250);
    // main() hands out a shared clock, so the manual time has to end here; a failed EXPECT above
    // does not skip this line.
    clock.reset();
}

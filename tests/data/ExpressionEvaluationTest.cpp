/*
 * Pins what expression texts evaluate to, the wording of parse errors, the conversions and text
 * forms of Value, and the behaviour on very deep or very long input. Most cases send one text
 * through eval, which parses and evaluates it in a single call. The cases on variables, handlers
 * and failed parses keep an ExpressionEval object instead, because they depend on what it holds
 * between evaluations.
 */
#include "data/ExpressionEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ExpressionTestSupport.h"
#include "base/Errors.h"
#include "data/ExpressionFunctionEval.h"

using namespace game::ExpressionEvaluation;

using game::ArgumentError;
using game::FormatError;

namespace {

// Gives the message of the ArgumentError that the text raises, or a marker text when it evaluates
// normally, so a missing error shows up as a plain mismatch. An exception of an unrelated type is
// not caught here and fails the test.
std::string errorOf(std::string_view text) {
    try {
        eval(text);
    } catch (const ArgumentError& e) {
        return e.what();
    }
    return "<no ArgumentError>";
}

struct ResultCase {
    const char* text;
    Value expected;
};

// The kind of a result follows from the operator: 1+2*3 gives the double 7.0 although its operands
// are whole, shifts and % give a signed 64-bit integer, and & | ~ give an unsigned one. A hex
// literal is a 32-bit pattern, so 0xFFFFFFFF reads as -1. In 7%2.5 the operands become whole
// numbers first, which gives 1, where a floating remainder would be 2.
TEST(ExpressionEvaluationTest, ResultsKeepTheirKinds) {
    // Expected values are written with their exact C++ type, because the type chooses the kind of
    // the Value. Two strings compare as text, so "10" sorts before "9", and case only breaks ties:
    // "a" comes before "B", but "A" comes after "a". In @ts the digits after the last point count
    // milliseconds, so 05.5 is five seconds and five milliseconds, and 1:90 runs over to 150
    // minutes.
    const ResultCase cases[] = {
        {"", std::int32_t{0}},
        {"   ", std::int32_t{0}},
        {"()", std::int32_t{0}},
        {"1+2*3", 7.0},
        {"8-3-2", 3.0},
        {"2<<1<<1", std::int64_t{8}},
        {"-8>>1", std::int64_t{-4}},
        {"7%2.5", std::int64_t{1}},
        {"-7%2", std::int64_t{-1}},
        {"-2*-3", 6.0},
        {"2*(-3)", -6.0},
        {"-(2+3)*2", -10.0},
        {"1 + true", 2.0},
        {"-true", -1.0},
        {"!0", true},
        {"~0", std::numeric_limits<std::uint64_t>::max()},
        {"6 & 3", std::uint64_t{2}},
        {"6 | 3 ^ 1", std::uint64_t{6}},
        {"0x10 + 1", 17.0},
        {"0x10", std::int32_t{16}},
        {"0xFFFFFFFF", std::int32_t{-1}},
        {"0x000000001", std::int32_t{1}},
        {".5 + 1E-3", 0.501},
        {"2 < 3 == true", true},
        {"1 < 2 && 2 < 1 || true", true},
        {"true && 1/0", true},
        {"false && \"x\"", false},
        {"\"a\" + 1", "a1"},
        {"\"\" + \"b\\\"c\"", "b\"c"},
        {"\"10\" < \"9\"", true},
        {"\"10\" < 9", true},
        {"\"a\" < \"B\"", true},
        {"\"a\" <= \"a\"", true},
        {"\"A\" <= \"a\"", false},
        {"\"x\" = \"x\"", true},
        {"\"x\" != \"X\"", true},
        {"TRUE", true},
        {"@dt(1/2/2020) < @dt(1/3/2020)", true},
        {"@dt(1/2/2020) - @dt(1/1/2020)", TimeSpan{DateTime::TicksPerDay}},
        {"@DT(12/31/99 11:30 PM) == @dt(12-31-1999 23:30:00)", true},
        {"@ts(1:90)", TimeSpan{150 * DateTime::TicksPerMinute}},
        {"@ts(1.02:30:05.5)",
         TimeSpan{DateTime::TicksPerDay + 2 * DateTime::TicksPerHour + 30 * DateTime::TicksPerMinute +
                  5 * DateTime::TicksPerSecond + 5 * DateTime::TicksPerMillisecond}},
        {"max(2, 3) + MAX(2, 3)", 6.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eval(c.text), c.expected);
    }
}

TEST(ExpressionEvaluationTest, DivisionFollowsFloatingPoint) {
    EXPECT_EQ(eval("1/0"), Value(std::numeric_limits<double>::infinity()));
    // NaN equals nothing, itself included, so this result cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(eval("0/0").as<double>()));
    EXPECT_EQ(eval("0/0 != 0/0"), Value(true));
    EXPECT_EQ(eval("0/0 == 0/0"), Value(false));
}

TEST(ExpressionEvaluationTest, FixedErrorMessages) {
    // Every neighbouring pair without an operator gets its own line in the message, so 5 6 7
    // reports two. A minus counts as a sign only when it touches its operand, which is why "- 5"
    // is refused. The exponent form 1E-3 evaluates, whereas 1E+5 and 1e5 stop at the letter.
    const std::pair<const char*, const char*> cases[] = {
        {"5 6 7", "Missing binary operator: \n5 [?] 6\n6 [?] 7"},
        {"(1) (2)", "Missing binary operator: \n(1) [?] (2)"},
        {"\"a\" 1", "Missing binary operator: \n\"a\" [?] 1"},
        {"5 +", "Expression cannot end in a binary operation: [+]"},
        {"--5", "Invalid token in expression: [-]"},
        {"- 5", "Invalid token in expression: [-]"},
        {"1E+5", "Invalid token in expression: [1E]"},
        {"2x", "Invalid expression construction: \"2x\"."},
        {"5 $", "Invalid expression construction: \"5 $\"."},
        {"1e5", "Invalid token in expression: [1e]"},
        {"(1+2", "Missing ) in Expression"},
        {"(\"a)", "Missing \" in Expression"},
        {"max(1, 2", "Missing ) in Expression"},
        {"\"a\" - 1", "Operator '-' invalid for strings."},
        {"@dt(1/1/2020) + @dt(1/2/2020)", "Operator '+' invalid for dates."},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf(text), message);
    }
}

TEST(ExpressionEvaluationTest, RefusedConversionsFail) {
    // These texts parse but ask for a value that does not exist: ~(0-1) needs -1 as an unsigned
    // number, February has no 30th, and 3000000000 is above the 32-bit limit of 2147483647. Modulo
    // by zero raises, unlike division by zero, which gives infinity.
    for (const char* text : {"@dt(1/1/2020) + 1", "true && \"maybe\"", "~(0-1)", "5 % 0", "@dt(2/30/2020)",
                             "\"x\" * 2", "0x123456789", "cint(3000000000)"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(eval(text), game::GameError);
    }
}

TEST(ExpressionEvaluationTest, VariablesAreReadAtEachEvaluation) {
    ExpressionEval e;
    e.Expression("@(x) * 2 + @(my var)");
    // Variables that were never set count as zero in arithmetic.
    EXPECT_EQ(e.Evaluate(), Value(0.0));
    e.SetVariable("x", 4.0);
    e.SetVariable("my var", std::int32_t{1});
    EXPECT_EQ(e.Evaluate(), Value(9.0));
    e.SetVariable("x", 5.0);  // no new parse: groups and calls share the table
    EXPECT_EQ(e.Evaluate(), Value(11.0));
    e.ClearVariable("x");
    // Clearing x makes it count as zero again, so 0 * 2 + 1 remains.
    EXPECT_EQ(e.Evaluate(), Value(1.0));
    e.Expression("(@(x) + 1) * max(@(my var), 0)");
    e.SetVariable("x", 2.0);
    // Variables outlive a change of the text: my var is still 1, so the result is (2 + 1) * max(1,
    // 0) = 3.
    EXPECT_EQ(e.Evaluate(), Value(3.0));
}

TEST(ExpressionEvaluationTest, OperandsAreEvaluatedInOperatorOrder) {
    std::string order;
    ExpressionEval e;
    e.AdditionalFunction.attach([&](const FunctionEval&, AdditionalFunctionEventArgs& args) {
        order += args.Name();
        args.ReturnValue(1.0);
    });
    e.Expression("f(1)+g(2)*h(3)");
    EXPECT_EQ(e.Evaluate(), Value(2.0));
    // The product binds tighter, so g and h are called before f although f stands first in the
    // text.
    EXPECT_EQ(order, "ghf");
    order.clear();
    e.Expression("false && f(1)");
    EXPECT_EQ(e.Evaluate(), Value(false));
    EXPECT_EQ(order, "f");  // no short circuit
}

TEST(ExpressionEvaluationTest, FailedParseIsRetriedFromScratch) {
    ExpressionEval e("1 + (2");
    EXPECT_THROW(e.Evaluate(), ArgumentError);
    // The second call must fail like the first. If a failed parse were remembered as done, this
    // evaluation would work on half-built state.
    EXPECT_THROW(e.Evaluate(), ArgumentError);
    e.Expression("1 + (2)");
    EXPECT_EQ(e.Evaluate(), Value(3.0));
}

TEST(ExpressionEvaluationTest, TextFormsOfValues) {
    // Doubles are written with 15 significant digits, which turns 0.30000000000000004 into 0.3.
    // Plain notation covers 0.0001 and fifteen whole digits, and the exponent form takes over at
    // 0.00001 and 1e15. A span of one tick is 100 nanoseconds, hence seven decimals.
    const std::pair<Value, const char*> cases[] = {
        {Value(1e15), "1E+15"},
        {Value(123456789012345.0), "123456789012345"},
        {Value(0.00001), "1E-05"},
        {Value(0.0001), "0.0001"},
        {Value(0.1 + 0.2), "0.3"},
        {Value(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {Value(true), "True"},
        {Value(DateTime::fromParts(2020, 1, 2)), "01/02/2020 00:00:00"},
        {Value(TimeSpan{DateTime::TicksPerDay + 150 * DateTime::TicksPerMinute}), "1.02:30:00"},
        {Value(TimeSpan{-1}), "-00:00:00.0000001"},
        {Value(), ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.toText(), text);
}

TEST(ExpressionEvaluationTest, ConversionRules) {
    // Outer spaces, group commas and an exponent are all accepted in text read as a double:
    // -1234.5 times 10 is -12345.
    EXPECT_EQ(Value(" -1,234.5e1 ").toDouble(), -12345.0);
    EXPECT_THROW(Value("1.2.3").toDouble(), FormatError);
    EXPECT_THROW(Value("").toDouble(), FormatError);
    // Halves go to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4.
    EXPECT_EQ(Value(2.5).toInt32(), 2);
    EXPECT_EQ(Value(3.5).toInt64(), 4);
    EXPECT_EQ(Value(-2.5).toInt32(), -2);
    EXPECT_THROW(Value(-1.0).toUInt64(), FormatError);
    EXPECT_THROW(Value(std::nan("")).toInt32(), FormatError);
    EXPECT_THROW(Value(std::int64_t{1} << 40).toInt32(), FormatError);
    EXPECT_EQ(Value(" +42 ").toInt32(), 42);
    // Text read as an integer may not carry a fraction, even a zero one, although a double is
    // rounded.
    EXPECT_THROW(Value("4.0").toInt32(), FormatError);
    EXPECT_EQ(Value(" FALSE ").toBool(), false);
    EXPECT_THROW(Value("yes").toBool(), FormatError);
    EXPECT_EQ(Value().toDateTime(), DateTime{0});
    EXPECT_EQ(Value("01/02/2020 00:00:00").toDateTime(), DateTime::fromParts(2020, 1, 2));
    // A two-digit year 29 means 2029, whereas 99 in the results above means 1999.
    EXPECT_EQ(Value("1/2/29 12:05 am").toDateTime(), DateTime::fromParts(2029, 1, 2, 0, 5));
    EXPECT_THROW(Value(1.0).toDateTime(), FormatError);
}

TEST(ExpressionEvaluationTest, DeepNestingFailsInsteadOfOverflowingTheStack) {
    std::string deep(5000, '(');
    deep += "1";
    deep += std::string(5000, ')');
    // Nesting must end in an ordinary error before the call stack runs out. The limit itself is
    // not pinned: it lies somewhere between the 20 levels accepted below and the 5000 refused
    // here.
    EXPECT_THROW(eval(deep), ArgumentError);
    std::string calls;
    for (int i = 0; i < 5000; ++i) calls += "abs(";
    calls += "1" + std::string(5000, ')');
    EXPECT_THROW(eval(calls), ArgumentError);
    std::string fine = std::string(20, '(') + "1" + std::string(20, ')');
    EXPECT_EQ(eval(fine), Value(1.0));
}

TEST(ExpressionEvaluationTest, LongFlatExpressionsStayFast) {
    std::string sum = "1";
    // A long flat chain must not count as nesting, so the depth limit has to leave these 100000
    // additions alone.
    for (int i = 0; i < 100000; ++i) sum += "+1";
    EXPECT_EQ(eval(sum), Value(100001.0));
    // The quoted text is never closed and is full of escaped quotes, which would be very slow for
    // a scan that starts over at each quote.
    std::string quotes = "1 \"" + std::string(100000, 'a');
    for (int i = 0; i < 20000; ++i) quotes += "\\\"";
    // The message repeats the whole input, so only its fixed 33-character beginning is compared.
    EXPECT_EQ(errorOf(quotes).substr(0, 33), "Invalid expression construction: ");
}

}  // namespace

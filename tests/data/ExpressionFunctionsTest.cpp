/*
 * Pins the built-in functions, the handlers that are asked about unknown names, and the
 * replacement of calls inside ordinary text. Built-ins are reached through eval on complete
 * expressions. Handler and replacement cases also use ExpressionEval and FunctionEval objects,
 * since attached handlers and variables belong to the object and can change between evaluations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ExpressionTestSupport.h"
#include "base/Errors.h"
#include "data/ExpressionEvaluation.h"
#include "data/ExpressionFunctionEval.h"
#include "engine/Clock.h"

using namespace game::ExpressionEvaluation;

namespace {

DateTime date(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::fromParts(y, m, d, h, mi, s);
}

// max and min look at their first two arguments, so max(1, 5, 9) is 5. A blank argument counts as
// zero in sin( ), while sin() without one fails. A wrong argument count in iif, or a single
// argument in case, does not raise: the usage text becomes the result.
TEST(ExpressionFunctionsTest, BuiltinResults) {
    // Date steps stay within the calendar: a month after January 31 is February 29 in 2020, and
    // adddays rounds 1.5 to two whole days. Custom number patterns fill from the right, so 1234 in
    // "(###) ##" puts 34 in the last group and 12 in the brackets. The minus sign goes in front of
    // literal text, as in -[42].
    const std::pair<const char*, Value> cases[] = {
        {"max(2, 3)", 3.0},
        {"MAX(2, 3)", 3.0},
        {"max(1, 5, 9)", 5.0},
        {"min(4, -1)", -1.0},
        {"round(2.5)", 2.0},
        {"round(3.5)", 4.0},
        {"round(-2.5)", -2.0},
        {"round(0.125, 2)", 0.12},
        {"round(1.005, 15)", 1.005},
        {"sin( )", 0.0},
        {"e()", std::numbers::e},
        {"e(7)", std::numbers::e},
        {"pi()", std::numbers::pi},
        {"abs(-3) + sqrt(16) + ciel(1.2) + floor(-1.2)", 7.0},
        {"pow(2, 10)", 1024.0},
        {"log(8, 2)", 3.0},
        {"log10(1000)", 3.0},
        {"iif(1 > 0, 10, 20)", 10.0},
        {"iif(1 > 0, 10)", "Invalid Number of Parameters: iif(condition, val if true, val if false)"},
        {"iif(0, 1/0, 5)", 5.0},
        {"case(1 > 2, 10, \"else\", 20)", 20.0},
        {"case(1 < 2, 10, \"else\", 20)", 10.0},
        {"case(1 > 2, 10)", Value()},
        {"case()", Value()},
        {"case(1 > 2)", "Invalid Number of Parameters: case(condition, val, condition2, val2, ...)"},
        {"str(true)", "True"},
        {"str(1.5)", "1.5"},
        {"str(@(unset))", ""},
        {"monthname(1)", "January"},
        {"expr(\"1+2\")", 3.0},
        {"expr(str(2) + \"*3\")", 6.0},
        {"cint(2.5)", std::int32_t{2}},
        {"clong(\"-7\")", std::int64_t{-7}},
        {"cuint(7)", std::uint32_t{7}},
        {"culong(true)", std::uint64_t{1}},
        {"cdbl(\"1,000.5\")", 1000.5},
        {"addmonths(@dt(1/31/2020), 1)", date(2020, 2, 29)},
        {"addyears(@dt(2/29/2020), 1)", date(2021, 2, 28)},
        {"adddays(@dt(1/31/2020), 1.5)", date(2020, 2, 2)},
        {"addhours(@dt(1/1/2020), -1)", date(2019, 12, 31, 23)},
        {"addminutes(@dt(1/1/2020), 90) - @dt(1/1/2020)", TimeSpan{90 * DateTime::TicksPerMinute}},
        {"addseconds(@dt(1/1/2020), 61)", date(2020, 1, 1, 0, 1, 1)},
        {"cdatetime(\"2/3/2021 4:05:06 PM\")", date(2021, 2, 3, 16, 5, 6)},
        {"mindate()", DateTime{0}},
        {"maxdate() - addseconds(@dt(12/31/9999 23:59:59), 0)", TimeSpan{DateTime::TicksPerSecond - 1}},
        {"fmtnum(1234.5678, \"N2\")", "1,234.57"},
        {"fmtnum(1234.5, \"F0\")", "1234"},
        {"fmtnum(0.256, \"P1\")", "25.6 %"},
        {"fmtnum(1234.5, \"E2\")", "1.23E+003"},
        {"fmtnum(1234.5, \"\")", "1234.5"},
        {"fmtnum(1234567.891, \"#,##0.00\")", "1,234,567.89"},
        {"fmtnum(5, \"000\")", "005"},
        {"fmtnum(0.5, \"#.#\")", ".5"},
        {"fmtnum(-42, \"[0]\")", "-[42]"},
        {"fmtnum(0.25, \"0%\")", "25%"},
        {"fmtnum(1234, \"(###) ##\")", "(12) 34"},
        {"fmtdate(@dt(2/3/2021 16:05:06), \"yyyy-MM-dd HH:mm:ss\")", "2021-02-03 16:05:06"},
        {"fmtdate(@dt(2/3/2021 16:05:06), \"dddd, MMMM d, yy h:mm tt\")",
         "Wednesday, February 3, 21 4:05 PM"},
        {"fmtdate(@dt(2/3/2021), \"ddd MMM 'at' fff\")", "Wed Feb at 000"},
        {"fmtdate(@dt(2/3/2021), \"d\")", "02/03/2021"},
        {"fmtdate(@dt(2/3/2021), \"\")", "02/03/2021 00:00:00"},
    };
    // Sums in the table can be traced by hand: abs(-3) + sqrt(16) + ciel(1.2) + floor(-1.2) is 3 +
    // 4 + 2 - 2 = 7.
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(eval(text), expected);
    }
}

TEST(ExpressionFunctionsTest, FailingCalls) {
    // The digit count of round ends at 15, which the results above accept, so 16 and -1 are
    // refused. Dates may not leave the supported range in either direction. In case, "else" works
    // as a condition but other text such as "maybe" cannot be read as a boolean.
    for (const char* text :
         {"max(2)", "sin()", "round(1, 16)", "round(1, -1)", "monthname(13)", "monthname(0)",
          "addyears(@dt(1/1/9999), 1)", "adddays(mindate(), -1)", "adddays(1, 1)", "case(\"maybe\", 1)",
          "cuint(-1)", "fmtnum(1, \"Q\")", "max(1,"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(eval(text), game::GameError);
    }
    // A mathematically undefined result is NaN and not an error.
    EXPECT_TRUE(std::isnan(eval("sqrt(-1)").as<double>()));
}

TEST(ExpressionFunctionsTest, ArgumentsSplitOnlyAtTopLevelCommas) {
    // Commas inside quotes or inside a nested call do not separate arguments. The inner part is
    // max(1, 3) = 3, which is then joined to "a,b".
    EXPECT_EQ(eval("str(\"a,b\") + str(max(min(1, 2), 3))"), Value("a,b3"));
    EXPECT_EQ(eval("iif(true, \"x, \\\"y\\\", z\", 0)"), Value("x, \"y\", z"));
}

TEST(ExpressionFunctionsTest, UnknownNamesAskTheHandlersInOrder) {
    std::vector<std::string> seen;
    ExpressionEval e("myFunc(1 + 1, \"a\") + 1");
    // The handler receives evaluated arguments, so 1 + 1 arrives as the double 2.0. The name keeps
    // the spelling used in the text, although built-in names match in either case.
    e.AdditionalFunction.attach([&](const FunctionEval& sender, AdditionalFunctionEventArgs& args) {
        seen.push_back(args.Name());
        const auto params = args.GetParameters();
        ASSERT_TRUE(params);
        EXPECT_EQ(*params, (std::vector<Value>{2.0, "a"}));
        EXPECT_EQ(sender.Name(), "myFunc");
        args.ReturnValue(4.0);
    });
    const auto second =
        e.AdditionalFunction.attach([&](const FunctionEval&, AdditionalFunctionEventArgs& args) {
            // Handlers run in the order they were attached and share one args object. The second
            // one sees the 4 left by the first and makes it 5, and the + 1 in the expression gives
            // 6.
            args.ReturnValue(args.ReturnValue().toDouble() + 1);
        });
    EXPECT_EQ(e.Evaluate(), Value(6.0));
    EXPECT_EQ(seen, std::vector<std::string>{"myFunc"});

    e.AdditionalFunction.detach(second);
    e.AdditionalFunction.detach(second);  // not attached any more: no change
    e.Expression("(myFunc(2, \"a\"))");
    EXPECT_EQ(e.Evaluate(), Value(4.0));
    // A parsed group keeps the handlers it got when the text was parsed.
    e.AdditionalFunction.attach(second);
    // The parentheses make the call part of a group, so the handler attached after parsing is not
    // asked. With it the result would be 5.
    EXPECT_EQ(e.Evaluate(), Value(4.0));
}

TEST(ExpressionFunctionsTest, UnknownNameWithoutHandlerIsNothing) {
    EXPECT_EQ(eval("nosuch(1)"), Value());
    EXPECT_EQ(FunctionEval::Evaluate("nosuch()"), Value());
    bool asked = false;
    // An empty argument list reaches the handler as no parameters at all, so callers must test the
    // optional before using it. A handler that sets no return value leaves the result empty.
    EXPECT_EQ(FunctionEval::Evaluate("Other()",
                                     [&](const FunctionEval&, AdditionalFunctionEventArgs& args) {
                                         asked = !args.GetParameters().has_value() && args.Name() == "Other";
                                     }),
              Value());
    EXPECT_TRUE(asked);
}

TEST(ExpressionFunctionsTest, NowAndTodayFollowTheEngineClock) {
    auto& clock = engine::Clock::main();
    clock.useManualTime(1'600'000'000'000);  // 2020-09-13T12:26:40Z
    // The expected time is converted with the same local time rule, so the case holds in whatever
    // time zone the machine uses.
    const DateTime expected = DateTime::localFromUtcMilliseconds(1'600'000'000'000);
    EXPECT_EQ(eval("now()"), Value(expected));
    EXPECT_EQ(eval("today()"), Value(expected.date()));
    // The main clock is shared by the whole process, so a fixed time is set again for tests that
    // run later.
    clock.useManualTime(1767225600000);
}

TEST(ExpressionFunctionsTest, ReplaceSubstitutesCallsAndReferencesOnce) {
    FunctionEval f;
    f.SetVariable("lv", 3.0);
    f.Expression("cost max(1, 2) at @(lv) and max(1, 2)");
    // Calls and variable references are both replaced by the text form of their value, so the
    // double 2.0 appears as 2.
    EXPECT_EQ(f.Replace(), "cost 2 at 3 and 2");
    EXPECT_EQ(f.ReplaceEx(""), "");
    // In text an unset variable becomes nothing, whereas in arithmetic it counts as zero.
    EXPECT_EQ(f.ReplaceEx("@(none)!"), "!");
    EXPECT_THROW(FunctionEval::Replace("abs(1"), game::ArgumentError);

    // A value that holds its own call or reference is not searched again.
    int calls = 0;
    const auto selfReplicating = [&](const FunctionEval&, AdditionalFunctionEventArgs& args) {
        ++calls;
        args.ReturnValue("loop(1) loop(1)");
    };
    EXPECT_EQ(FunctionEval::Replace("a loop(1) b loop(1)", selfReplicating),
              "a loop(1) loop(1) b loop(1) loop(1)");
    // Equal call texts are evaluated once and the result is put in each place. A handler with side
    // effects therefore runs once here, not twice.
    EXPECT_EQ(calls, 1);
    f.SetVariable("me", "@(me)");
    EXPECT_EQ(f.ReplaceEx("<@(me)>"), "<@(me)>");
}

}  // namespace

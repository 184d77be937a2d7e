/*
 * Checks how a failed server response turns into a message for the player, and how formulas from
 * data tables are evaluated. The act and code of a response form a text key such as function_7_2,
 * and the text found there is filled with the response's parameters and shown in a window or as a
 * toast. Formulas either have their parameters substituted and go to the expression evaluator, or
 * are looked up in a JSON table. The response cases share process-wide logging, texts and
 * listeners, which the fixture sets up and clears.
 */
#include "data/HelperFormulas.h"

#include <gtest/gtest.h>

#include "data/HelperTimeTexts.h"

#include <map>

#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "helpers/HelperUtils.h"
#include "protocol/codec/envelopes.h"
#include "support/TestServices.h"

using namespace game;

namespace {

// Collects every toast in a list, so a case can tell whether a message went to the toast, to the
// window or nowhere.
class HelperFormulasResponseErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Logging has to be on because some cases read the captured lines. The console is switched
        // off to keep the expected failures out of the test output.
        Logger::logEnable = true;
        engine::Debug::setConsoleEnabled(false);
        Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), toast);
        setText("ui_makesure", "OK");
    }
    void TearDown() override {
        Logger::logEnable = false;
        Localization::Set("", Localization::Dictionary{});
        // The toast listener captures this fixture, so it must be gone from Messenger before the
        // fixture is destroyed.
        Messenger::Cleanup();
    }
    // The whole dictionary is handed over again on each call, so earlier entries such as
    // ui_makesure stay in place.
    void setText(const std::string& key, const std::string& text) {
        texts[key] = text;
        Localization::Set("en", texts);
    }

    static protocol::ResponseBase response(int act, int code, std::vector<std::string> params = {}) {
        protocol::ResponseBase r;
        // The cast lets a case use any number as the command, such as 1234, whether or not the
        // enum names it.
        r.set_act(static_cast<protocol::Commands>(act));
        r.set_code(code);
        r.params() = std::move(params);
        return r;
    }

    TestServices world;  // every service absent: no UI
    Localization::Dictionary texts;
    std::vector<std::string> toasts;
    Callback<std::string> toast = [this](std::string text) { toasts.push_back(std::move(text)); };
};

TEST_F(HelperFormulasResponseErrorTest, UntranslatedKeyIsLoggedAndShowsNothing) {
    // Held by reference, so that windows opened later in the test show up in it.
    const auto& windows = world.fake<UiService, fakes::Ui>().informs;
    engine::LogCapture logs;
    HelperUtils::hlpResponseError(response(1234, 5), true);
    HelperUtils::hlpResponseError(response(1234, 5), false);
    EXPECT_TRUE(
        logs.contains("<color=white>[ Server Got Failure] code id = 5, msgKey = function_1234_5</color>"));
    // Both the modal and the toast form log the missing text, once per call.
    EXPECT_EQ(logs.count("No text for the server failure function_1234_5"), 2u);
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(HelperFormulasResponseErrorTest, ModalShowsTheTextInTheInformWindow) {
    const auto& windows = world.fake<UiService, fakes::Ui>().informs;
    setText("function_1234_5", "Try again later");
    HelperUtils::hlpResponseError(response(1234, 5), true);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].msgText, "Try again later");
    EXPECT_EQ(windows[0].btnText, "OK");
    EXPECT_EQ(windows[0].uiOrder, -1);
    EXPECT_TRUE(windows[0].isUseAnimat);
    EXPECT_FALSE(windows[0].isCloseBtn);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(HelperFormulasResponseErrorTest, ParamsFillTheTextAndTheToastCarriesIt) {
    setText("function_7_2", "Not enough {0}");
    // The text names only {0}, so the extra argument "x" is dropped without an error.
    HelperFormulas::hlpResponseError(response(7, 2, {"gold", "x"}), false);
    EXPECT_EQ(toasts, std::vector<std::string>{"Not enough gold"});
}

TEST_F(HelperFormulasResponseErrorTest, ModalWithoutWindowFallsBackToTheToast) {
    setText("function_7_3", "Server busy");
    // No UI templates to build a window from.
    const std::string assets = engine::Application::streamingAssetsPath();
    // The path is process-wide. It is put back before the check so that later cases find their
    // templates again.
    engine::Application::setStreamingAssetsPath("/nonexistent");
    HelperFormulas::hlpResponseError(response(7, 3), true);
    engine::Application::setStreamingAssetsPath(assets);
    EXPECT_EQ(toasts, std::vector<std::string>{"Server busy"});
}

TEST_F(HelperFormulasResponseErrorTest, EmptyTextShowsNothingAndMissingArgumentsStayUnfilled) {
    setText("function_7_4", "");
    setText("function_7_5", "{0} and {1}");
    engine::LogCapture logs;
    HelperFormulas::hlpResponseError(response(7, 4), false);
    // An empty translation still logs the failure, but there is nothing to show the player.
    EXPECT_TRUE(logs.contains("msgKey = function_7_4"));
    EXPECT_TRUE(toasts.empty());
    // A server text may name more placeholders than it sends arguments: the rest stays as it is.
    HelperFormulas::hlpResponseError(response(7, 5, {"one"}), false);
    EXPECT_EQ(toasts, std::vector<std::string>{"one and {1}"});
}

TEST(FillPlaceholdersTest, FillsOnlyPlaceholdersWithAnArgument) {
    // The second argument looks like a placeholder on purpose: a fill that went over its own
    // output again would not stop at the text {1}.
    const std::vector<std::string> args{"a", "{1}"};
    const std::pair<const char*, const char*> cases[] = {
        {"{0}-{1}-{2}", "a-{1}-{2}"},  // an argument is never read as a pattern itself
        {"{ {x} {0", "{ {x} {0"},      // broken or foreign braces stay
        {"{{0}}", "{a}"},              // no escapes: the inner placeholder is filled
        {"100%{0}", "100%a"},
    };
    for (const auto& [pattern, filled] : cases) EXPECT_EQ(fillPlaceholders(pattern, args), filled) << pattern;
}

TEST(HelperFormulasTest, ExpressionFormSubstitutesParameters) {
    // The parameter is pasted in as text, giving 30*2+1 = 61.
    EXPECT_EQ(HelperUtils::hlpExpression("TIME*2+1", {{"TIME", "30"}}), 61.0);
    // A name inside a longer one is left to the longer one, in either order.
    EXPECT_EQ(HelperFormulas::hlpExpression("LVMAX-LV", {{"LV", "2"}, {"LVMAX", "5"}}), 3.0);
    EXPECT_EQ(HelperFormulas::hlpExpression("LVMAX-LV", {{"LVMAX", "9"}, {"LV", "2"}}), 7.0);
    // A value is not searched for later names.
    EXPECT_EQ(HelperFormulas::substituteParameters("A+B", {{"A", "B"}, {"B", "1"}}), "B+1");
    // Names are matched anywhere, even between other letters, so a parameter name must not occur
    // by chance inside other words of a formula.
    EXPECT_EQ(HelperFormulas::substituteParameters("xLVy", {{"LV", "3"}}), "x3y");
}

TEST(HelperFormulasTest, ExpressionFormRaises) {
    // The result has to be a double. A comparison gives a boolean and an empty text an integer,
    // and both are refused instead of being converted. Errors from the evaluator itself, as for "5
    // 6", pass through unchanged.
    EXPECT_THROW(HelperFormulas::hlpExpression(std::nullopt, {}), ArgumentError);
    EXPECT_THROW(HelperFormulas::hlpExpression("LV > 1", {{"LV", "2"}}), FormatError);  // a boolean
    EXPECT_THROW(HelperFormulas::hlpExpression("", {}), FormatError);                   // the integer 0
    EXPECT_THROW(HelperFormulas::hlpExpression("5 6", {}), ArgumentError);
}

TEST(HelperFormulasTest, TableFormLooksUpTheFirstParameter) {
    const std::string table = R"({"LV": {"1": 10, "2": "25"}, "P": 3})";
    // The first parameter's name picks the inner object and its value picks the entry: LV, then
    // "2", gives "25", which is read as 25. The second parameter plays no part, so the order of
    // the list matters.
    EXPECT_EQ(HelperFormulas::hlpExpression(table, {{"LV", "2"}, {"P", "1"}}), 25.0);
    // A missing entry, an unknown name and an empty parameter list all give 0 instead of an error.
    EXPECT_EQ(HelperFormulas::hlpExpression(table, {{"LV", "3"}}), 0.0);
    EXPECT_EQ(HelperFormulas::hlpExpression(table, {{"Z", "1"}}), 0.0);
    EXPECT_EQ(HelperFormulas::hlpExpression(table, {}), 0.0);
    // P exists but holds a plain number where an object of entries is needed, and that raises. So
    // do malformed JSON and an entry that is not a number.
    EXPECT_THROW(HelperFormulas::hlpExpression(table, {{"P", "1"}}), FormatError);
    EXPECT_THROW(HelperFormulas::hlpExpression("1+{2", {{"P", "1"}}), FormatError);
    EXPECT_THROW(HelperFormulas::hlpExpression(R"({"LV": {"1": "ten"}})", {{"LV", "1"}}), FormatError);
}

TEST(HelperFormulasTest, RawResultKeepsItsKind) {
    using ExpressionEvaluation::Value;
    // This form hands back the evaluator's value as it is, so a boolean is a valid result here,
    // although hlpExpression refuses it.
    EXPECT_EQ(HelperFormulas::hlpGetRresultWithFormula("2 < 3"), Value(true));
    EXPECT_EQ(HelperFormulas::hlpGetRresultWithFormula("\"a\" + 1"), Value("a1"));
    EXPECT_EQ(HelperFormulas::hlpGetRresultWithFormula("1*1"), Value(1.0));
}

TEST(HelperFormulasTest, ConfigurationFormulasUseTheEvaluator) {
    namespace json = boost::json;
    json::object rows;
    const json::object values = json::parse(R"({"battle.winning.num": "NUM/2", "power.buy.discount": 100,
        "power.upadd.cost": "TIMES*10+5", "user.lvupexp": {"1": 100}, "gameplay.config": {"legionBattleRoomIds": []}})")
                                    .as_object();
    // Each setting becomes a row with its key repeated as the id, whether the value is a formula
    // text, a number or an object.
    for (const auto& m : values) rows[m.key()] = {{"id", m.key()}, {"value", m.value()}};
    DataConfig config;
    config.jsdInit("config", rows);

    std::int32_t discount = 0;
    EXPECT_EQ(config.dtcGetBattleWinningNum(5), 2);  // 2.5 truncated
    // TIMES is 3, so the price is 3*10+5 = 35. The discount comes back through the second
    // argument.
    EXPECT_EQ(config.dtcGetBuyPowerPrice(3, discount), 35);
    EXPECT_EQ(discount, 100);
}

TEST(HelperFormulasTest, NonFiniteResultsReadAsTheConversionsWriteThem) {
    const HelperFormulas::FormulaParams zero{{"X", "0"}};
    struct Case {
        const char* formula;
        // A null pointer means that the formula has no parameters to substitute.
        const HelperFormulas::FormulaParams* params;
        double value;
    } cases[] = {{"1/X", &zero, INFINITY},
                 {"-1/X", &zero, -INFINITY},
                 {"X/X", &zero, NAN},
                 {"1.0/0", nullptr, INFINITY}};
    for (const auto& c : cases)
        EXPECT_EQ(HelperFormulas::evaluateDataFormula(c.formula, c.params), HelperUtils::hlpTextForm(c.value))
            << c.formula;
    // The loop only compares two functions with each other and would still pass if both changed
    // alike, so one literal spelling is fixed here.
    EXPECT_EQ(HelperFormulas::evaluateDataFormula("1/X", &zero), "Infinity");
}

}  // namespace

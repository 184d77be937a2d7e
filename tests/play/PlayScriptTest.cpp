/*
 * Checks how PlayScript turns a JSON file into a flat list of steps and how it refuses a bad one.
 * The helper steps wraps step lines into a file, and refusal gives the error text or an empty one.
 * The tests follow three concerns: where the fields of a step end up, which values are refused and
 * with which line, and how far repeats may unroll.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/PlayScript.h"

namespace game {
namespace {

// The error a file is refused with; empty when it parses.
std::string refusal(const std::string& file) {
    // Only PlayScriptError counts as a refusal; another exception passes through and fails the
    // test.
    try {
        PlayScript::parse(file);
        return {};
    } catch (const PlayScriptError& error) {
        return error.what();
    }
}

std::string steps(const std::string& lines) {
    return "{\"steps\": [\n" + lines + "\n]}";
}

TEST(PlayScript, ReadsTheScreenSteps) {
    const PlayScript script = PlayScript::parse(steps(
        R"(  {"do": "open-window", "name": "ShopWindow", "params": {"shoptype": "CONSUME", "tab": 2}},
  {"do": "wait", "for": "window", "name": "ShopWindow"},
  {"do": "expect", "window": "SignInBigWindow", "panel": "GaragePanel", "loading": false},
  {"do": "expect", "object": "UIRoot/Canvas/WT_WINDOW/W/Name", "text": "abc", "active": true,
   "interactable": false},
  {"do": "type", "path": "UIRoot/Canvas/WT_WINDOW/W/Name", "text": "héllo"},
  {"do": "screenshot", "file": "garage.png"})"));
    ASSERT_EQ(script.steps.size(), 6u);
    const PlayStep& open = script.steps[0];
    EXPECT_EQ(open.action, "open-window");
    // text is shared between the actions: the window name here, what to wait for in a wait, the
    // typed words in a type step and the file name in a screenshot.
    EXPECT_EQ(open.text, "ShopWindow");
    // Params keep the order of the file and become texts, so the number 2 turns into "2".
    const std::vector<std::pair<std::string, std::string>> params{{"shoptype", "CONSUME"}, {"tab", "2"}};
    EXPECT_EQ(open.params, params);
    EXPECT_EQ(open.line, 2);
    EXPECT_EQ(script.steps[1].text, "window");
    // "for" goes into text, and the remaining field becomes a condition to match.
    ASSERT_EQ(script.steps[1].matches.size(), 1u);
    EXPECT_EQ(script.steps[1].matches[0].field, "name");
    ASSERT_EQ(script.steps[2].matches.size(), 3u);
    EXPECT_EQ(script.steps[2].matches[2].field, "loading");
    // The value keeps its type: false is compared as a boolean, not as the text "false".
    EXPECT_EQ(*script.steps[2].matches[2].equals, PlayValue(false));
    EXPECT_EQ(script.steps[3].object, "UIRoot/Canvas/WT_WINDOW/W/Name");
    // "object" names the target and is no condition, which leaves text, active and interactable.
    EXPECT_EQ(script.steps[3].matches.size(), 3u);
    EXPECT_EQ(script.steps[4].path, "UIRoot/Canvas/WT_WINDOW/W/Name");
    EXPECT_EQ(script.steps[4].text, "héllo");
    EXPECT_EQ(script.steps[5].text, "garage.png");
    EXPECT_EQ(script.steps[5].line, 8);
}

// A bad step, field or number is refused before anything runs, naming the line where it stands.
TEST(PlayScript, RefusesBadStepsAndNumbersNamingTheLine) {
    struct Case {
        std::string lines, expected;
    };
    const Case cases[] = {
        {R"(  {"do": "ready"},
  {"do": "open-window"})",
         "line 3: \"name\" is missing"},
        {R"(  {"do": "open-window", "name": "../../etc/passwd"})",
         "line 2: \"../../etc/passwd\" is no window name (letters, digits, _)"},
        {R"(  {"do": "open-window", "name": "ShopWindow", "params": "CONSUME"})",
         "line 2: \"params\" takes an object"},
        {R"(  {"do": "open-window", "name": "ShopWindow", "params": {"a": [1]}})",
         "line 2 params a: a number, a text or true/false is needed"},
        {R"(  {"do": "open-window", "name": "ShopWindow", "tab": 1})",
         "line 2: \"open-window\" takes no \"tab\""},
        {R"(  {"do": "open-part", "name": "../Panel/AccessoryContentPart"})",
         "line 2: \"../Panel/AccessoryContentPart\" is no window name (letters, digits, _)"},
        {R"(  {"do": "recycle-accessories", "ids": []})",
         "line 2: \"recycle-accessories\" needs a list of \"ids\""},
        {R"(  {"do": "type", "path": "UIRoot/Canvas/Name"})", "line 2: \"text\" is missing"},
        {R"(  {"do": "type", "text": "x"})", "line 2: \"path\" is missing"},
        {R"(  {"do": "screenshot"})", "line 2: \"file\" is missing"},
        {R"(  {"do": "screenshot", "file": ""})", "line 2: \"file\" is empty"},
        {R"(  {"do": "snapshot", "file": "a.png"})", "line 2: no step \"snapshot\""},
        {R"(  {"do": "repeat", "times": 1e10, "steps": [{"do": "ready"}]})",
         "line 2: \"times\" 10000000000 is outside 0..10000 or no whole number"},
        {R"(  {"do": "repeat", "times": -1, "steps": [{"do": "ready"}]})",
         "line 2: \"times\" -1 is outside 0..10000 or no whole number"},
        {R"(  {"do": "repeat", "times": 1.5, "steps": [{"do": "ready"}]})",
         "line 2: \"times\" 1.5 is outside 0..10000 or no whole number"},
        {R"(  {"do": "repeat", "times": "2", "steps": [{"do": "ready"}]})",
         "line 2: \"times\" takes a whole number"},
        {R"(  {"do": "seed", "value": -1})",
         "line 2: \"value\" -1 is outside 0..18446744073709551615 or no whole number"},
        {R"(  {"do": "seed", "value": 4.5})",
         "line 2: \"value\" 4.5 is outside 0..18446744073709551615 or no whole number"},
        {R"(  {"do": "seed", "value": 1e30})",
         "line 2: \"value\" 1e+30 is outside 0..18446744073709551615 or no whole number"},
        {R"(  {"do": "seed"})", "line 2: \"value\" is missing"},
        {R"(  {"do": "repeat", "times": 2, "steps": [
    {"do": "type", "path": "a"}
  ]})",
         "line 3: \"text\" is missing"},
    };
    // The whole message is compared, so a change of wording has to be made here too.
    for (const Case& c : cases) EXPECT_EQ(refusal(steps(c.lines)), c.expected) << c.lines;
}

TEST(PlayScript, TakesTheWholeRangeOfSeeds) {
    const PlayScript script = PlayScript::parse(steps(R"(  {"do": "seed", "value": 18446744073709551615},
  {"do": "seed", "value": 0},
  {"do": "seed", "value": 1e19})"));
    ASSERT_EQ(script.steps.size(), 3u);
    // This is 2 to the power of 64 less 1, the largest seed. A double would round it up by one and
    // a signed 64-bit number cannot hold it, so it has to be read as an unsigned integer.
    EXPECT_EQ(script.steps[0].seed, 18446744073709551615ull);
    EXPECT_EQ(script.steps[1].seed, 0u);
    // Written with an exponent, yet a whole number within the range, so it is accepted. It lies
    // above the signed 64-bit limit of about 9.2e18.
    EXPECT_EQ(script.steps[2].seed, 10000000000000000000ull);
}

// Repeats unroll to at most kMostSteps steps; a nested repeat is counted before it grows, and repeats
// of nothing cost nothing.
TEST(PlayScript, CapsTheStepsThatRepeatsUnrollTo) {
    const std::string ready = R"({"do": "ready"})";
    const auto nested = [&](int outer, int inner, const std::string& block) {
        return steps("  {\"do\": \"repeat\", \"times\": " + std::to_string(outer) +
                     ", \"steps\": [\n    {\"do\": \"repeat\", \"times\": " + std::to_string(inner) +
                     ", \"steps\": [" + block + "]}\n  ]}");
    };
    // 10 times 10000 is exactly 100000: the cap itself is still allowed.
    EXPECT_EQ(PlayScript::parse(nested(10, 10000, ready)).steps.size(), PlayScript::kMostSteps);
    EXPECT_EQ(refusal(nested(10000, 10000, ready)),
              "line 2: the file comes to more than 100000 steps with its repeats");
    EXPECT_EQ(refusal(nested(11, 10000, ready)),
              "line 2: the file comes to more than 100000 steps with its repeats");
    // 10000 times 10000 rounds of an empty block still come to 0 steps, so the cap counts steps
    // and not rounds.
    EXPECT_TRUE(PlayScript::parse(nested(10000, 10000, "")).steps.empty());
    // One step past the cap after a full repeat.
    EXPECT_EQ(refusal(steps("  {\"do\": \"repeat\", \"times\": 10000, \"steps\": [" + ready + "," + ready +
                            "," + ready + "," + ready + "," + ready + "," + ready + "," + ready + "," +
                            ready + "," + ready + "," + ready + "]},\n  " + ready)),
              "line 3: the file comes to more than 100000 steps with its repeats");
    // Deeper nesting than the JSON reader takes is refused, not followed.
    std::string deep = ready;
    // Each round wraps the text once more, and 64 rounds nest 128 levels of objects and arrays.
    // Unrolled, the doubling would come to 2 to the power of 64 steps.
    for (int i = 0; i < 64; ++i) deep = "{\"do\": \"repeat\", \"times\": 2, \"steps\": [" + deep + "]}";
    // Only the refusal matters here; its wording is left open.
    EXPECT_NE(refusal("{\"steps\": [" + deep + "]}"), "");
}

}  // namespace
}  // namespace game

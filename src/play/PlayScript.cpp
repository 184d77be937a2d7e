/*
 * Turns the text of a play file into one flat list of steps, and holds the value and text helpers
 * that go with play values and events. The parser builds a tree, each object in it is paired with
 * the line its brace opens on, and the step reader passes each entry to play::readStep and unrolls
 * repeats as it goes. A last pass over the unrolled list checks that the set times never run
 * backwards. A failure on the way is thrown as PlayScriptError, so a caller gets a whole script or
 * none.
 */
#include "play/PlayScript.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>

#include "play/PlayParse.h"

namespace game {
namespace {

namespace json = boost::json;

// The line of each object of a file, found by where its value stands in the parsed tree.
using Lines = std::map<const json::object*, int>;

// The line each '{' outside a text opens on, in the order of the text: the order in which a walk of
// the parsed tree meets the objects.
std::vector<int> braceLines(const std::string& text) {
    std::vector<int> lines;
    int line = 1;
    bool inText = false, escaped = false;
    for (const char c : text) {
        if (c == '\n') ++line;
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{') {
            lines.push_back(line);
        }
    }
    return lines;
}

// An object is added before its members are visited, which is the order of the opening braces,
// because Boost.JSON keeps the members of a parsed object in file order. The pointers lead into
// the tree and hold only while it stays in place.
void walkObjects(const json::value& v, std::vector<const json::object*>& out) {
    if (v.is_object()) {
        out.push_back(&v.as_object());
        for (const auto& [key, value] : v.as_object()) walkObjects(value, out);
    } else if (v.is_array()) {
        for (const json::value& e : v.as_array()) walkObjects(e, out);
    }
}

// Empty when the two orders do not pair up (a repeated key drops an object from the tree).
Lines objectLines(const json::value& root, const std::string& text) {
    std::vector<const json::object*> objects;
    walkObjects(root, objects);
    const std::vector<int> lines = braceLines(text);
    Lines out;
    // With an empty map the steps go on being read, but messages name them by number and their
    // line stays 0.
    if (objects.size() != lines.size()) return out;
    for (std::size_t i = 0; i < objects.size(); ++i) out[objects[i]] = lines[i];
    return out;
}

int lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

std::string tooMany(const std::string& where) {
    return where + ": the file comes to more than " + std::to_string(PlayScript::kMostSteps) +
           " steps with its repeats";
}

// Appends to `out` and calls itself for the block of a repeat. The step number starts again at 1
// in each nested list, so it is the weaker name for a step, used when no line is known.
void readSteps(const json::value& list, std::vector<PlayStep>& out, const Lines& lines) {
    if (!list.is_array()) throw PlayScriptError("\"steps\" is a list");
    int n = 0;
    for (const json::value& entry : list.as_array()) {
        ++n;
        if (!entry.is_object()) throw PlayScriptError("step " + std::to_string(n) + ": not an object");
        const json::object& o = entry.as_object();
        const auto found = lines.find(&o);
        const int line = found != lines.end() ? found->second : 0;
        const std::string where = line ? "line " + std::to_string(line) : "step " + std::to_string(n);
        // For a repeat this checks the keys and returns early; "times" and "steps" are read below.
        PlayStep step = play::readStep(o, line, where);
        if (step.action != "repeat") {
            if (out.size() >= PlayScript::kMostSteps) throw PlayScriptError(tooMany(where));
            out.push_back(std::move(step));
            continue;
        }
        // Without "times" the block runs once. A "times" of 0 is accepted: the block is still read
        // and checked, but adds no steps.
        const std::uint64_t times =
            o.contains("times") ? play::wholeIn(o, "times", PlayScript::kMostRepeats, where) : 1;
        const json::value* steps = o.if_contains("steps");
        if (!steps) throw PlayScriptError(where + ": \"repeat\" needs \"steps\"");
        // The block is read once and then copied, so a nested repeat is counted before anything grows.
        std::vector<PlayStep> block;
        readSteps(*steps, block, lines);
        // Dividing the room left avoids a product that could overflow: with 99990 steps in `out`
        // and a block of 3, 10 / 3 gives 3, so 3 rounds pass and 4 are refused. The empty block is
        // tested first to keep zero out of the division, and `out` never exceeds the limit, so the
        // subtraction cannot wrap.
        if (!block.empty() && times > (PlayScript::kMostSteps - out.size()) / block.size())
            throw PlayScriptError(tooMany(where));
        // Each copy keeps the line it was read from, so a step names the same line in every round.
        for (std::uint64_t i = 0; i < times; ++i) out.insert(out.end(), block.begin(), block.end());
    }
}

constexpr std::string_view kRobot = "robot";

}  // namespace

// Texts and booleans give no number: true is not taken as 1, nor "5" as 5.
std::optional<double> numberOf(const PlayValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

// Doubles are written with six significant digits, so 0.1234567 becomes "0.123457"; the text is
// for reading and does not always give the same double back.
std::string textOf(const PlayValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return fmt::format("{:g}", *d);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return std::get<std::string>(v);
}

// The digits must run to the end of the text: "robot3" gives 3, while "robot", "robot3x",
// "robot-1" and a number too large for the type give 0. "robot0" gives 0 as well, which is why 0
// can mean "no robot".
std::size_t robotNumber(const std::string& text) {
    if (!text.starts_with(kRobot)) return 0;
    std::size_t n = 0;
    const char* digits = text.data() + kRobot.size();
    const auto [end, error] = std::from_chars(digits, text.data() + text.size(), n);
    return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

std::string colourText(int r, int g, int b) {
    return fmt::format("#{:02x}{:02x}{:02x}", r, g, b);
}

// The first field of that name wins. The pointer leads into `fields` and holds until that list
// changes.
const PlayValue* PlayEvent::field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

// A "damage" event with the fields of=12 and hp=3.5 reads "damage of=12 hp=3.5".
std::string PlayEvent::text() const {
    std::string out = kind;
    for (const auto& [key, value] : fields) out += " " + key + "=" + textOf(value);
    return out;
}

std::string PlayStep::where() const {
    return line ? "line " + std::to_string(line) : std::string("a step");
}

PlayScript PlayScript::parse(const std::string& text) {
    boost::system::error_code ec;
    json::stream_parser parser;
    // The count of characters consumed places a syntax error on its line. finish() then reports a
    // text that ends in the middle of a value.
    const std::size_t read = parser.write_some(text.data(), text.size(), ec);
    if (!ec) parser.finish(ec);
    if (ec)
        throw PlayScriptError("line " + std::to_string(lineOf(text, read)) + ": no JSON (" + ec.message() +
                              ")");
    const json::value root = parser.release();
    if (!root.is_object()) throw PlayScriptError("line 1: the file is no JSON object");
    PlayScript script;
    script.timeout = play::numberIn(root.as_object(), "timeout", script.timeout, "the file");
    if (const json::value* from = root.as_object().if_contains("from")) {
        if (!from->is_string() || from->as_string() != "login")
            throw PlayScriptError("line 1: \"from\" is \"login\" or absent");
        script.from = "login";
    }
    if (const json::value* echo = root.as_object().if_contains("echo-log")) {
        if (!echo->is_bool()) throw PlayScriptError("line 1: \"echo-log\" is true or false");
        script.echoLog = echo->as_bool();
    }
    const json::value* steps = root.as_object().if_contains("steps");
    if (!steps) throw PlayScriptError("the file has no \"steps\"");
    // The map is keyed by addresses inside `root`, so the tree must stay alive and unmoved until
    // the steps are read.
    readSteps(*steps, script.steps, objectLines(root, text));
    // Steps without a time are skipped and equal times pass. The check sees the unrolled list, so
    // a block with steps at 1 and 2 that runs twice gives 1, 2, 1 and is refused.
    std::optional<double> lastAt;
    for (const PlayStep& step : script.steps) {
        if (!step.at) continue;
        if (lastAt && *step.at < *lastAt)
            throw PlayScriptError(step.where() + ": at " + fmt::format("{:g}", *step.at) +
                                  " s comes before the previous step's " + fmt::format("{:g}", *lastAt) +
                                  " s");
        lastAt = step.at;
    }
    return script;
}

}  // namespace game

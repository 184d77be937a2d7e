/*
 * Plays a JSON script of steps against the running client and decides whether it passed or failed.
 * PlayScript::parse turns the text into a flat list of checked steps, so mistakes in the script
 * surface before anything is played. During play, game events, log lines and the traffic that
 * NetTap copies become PlayEvents in one list; waits search that list, while expectations compare
 * a snapshot of the present state. PlayRunner::start must come first, then each update gathers
 * what is new and runs steps until one is not yet done. PlayTanks keeps the positions from which
 * moves, drives and volleys are worked out.
 */
#include "startup/PlayRunner.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "base/Services.h"
#include "battle/flow/ai/AITankPlayer.h"
#include "battle/flow/cameras/CameraSmoothFollow.h"
#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/Entity.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankPlayer.h"
#include "battle/tanks/model/TankRender.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "core/ProperyCacheConfig.h"
#include "engine/Animator.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputAxes.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/Vibration.h"
#include "engine/render/Material.h"
#include "engine/ui/Input.h"
#include "net/GameNet.h"
#include "net/OfflinePackage.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolEnum.h"
#include "protocol/codec/commands.h"
#include "protocol/room/RoomRecordMerge.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "resources/PaperdollCaster.h"
#include "services/ModuleServices.h"
#include "services/room_team/RMKillMsg.h"
#include "services/room_team/RoomTeam.h"
#include "startup/BattleMinimapHost.h"
#include "startup/GameFrameManager.h"
#include "startup/GameManager.h"
#include "startup/PlayCapture.h"
#include "startup/PlayMinimapState.h"
#include "ui/PropertyBindCacheMgr.h"

namespace game {
namespace {

namespace json = boost::json;
using protocol::Commands;
using State = RoomCaster::RoomState;

// Used when an "expect" step gives no "within" of its own.
constexpr double kExpectSeconds = 3;  // how long an expectation may take to hold
constexpr double kRoomInRepeat = 2;   // the battle scene repeats room-in until it is in
constexpr std::int64_t kSeedFrameCycle = 60;
// On the manual clock: 30 s of 0.02 s frames, well after any login, and itself a multiple of 60.
constexpr std::int64_t kManualSeedFrameCycle = 1500;
// The chassis angle that sendMove puts in its reports, whichever way the tank is moved.
constexpr float kHeading = 90;
// "drive": the longest report the room takes however short the time since the last, and the speed of a
// tank whose record names none.
constexpr float kMaxStride = 1.5f;
constexpr float kDriveSpeed = 5;
// A tank this near its target counts as there; drive also uses it to snap the last stride onto the
// exact point.
constexpr float kArrived = 0.01f;
constexpr const char* kArrival = "message";  // the kind of the tap's events
constexpr const char* kSent = "sent";        // and of what the client sent through it

// The clock that note and the battle-length measurement read. The time handed to start must come
// from the same clock, because note subtracts it from this one.
double seconds() {
    return engine::Engine::current().clock().realtimeSinceStartup();
}

// Can be null, so callers that may run without a player check it; run does so before any step
// starts.
RoomTeam* services() {
    return RoomTeam::of(Player::current());
}

// Only whole and fractional numbers count: a bool gives nullopt, so matches compares it as text
// instead of treating true as 1.
std::optional<double> numberOf(const PlayValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

// The form used both for printing and for comparing values that are not both numbers. A double is
// cut to six significant digits, so 12.3456789 becomes "12.3457", while a whole number keeps all
// its digits.
std::string textOf(const PlayValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return fmt::format("{:g}", *d);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return std::get<std::string>(v);
}

// Turns one JSON value into a value that events can be matched against. Null, lists and objects
// are refused, with `where` opening the message so the writer of the script can find the place.
PlayValue valueOf(const json::value& v, const std::string& where) {
    if (v.is_int64()) return v.as_int64();
    if (v.is_uint64()) return static_cast<std::int64_t>(v.as_uint64());
    if (v.is_double()) return v.as_double();
    if (v.is_bool()) return v.as_bool();
    if (v.is_string()) return std::string(v.as_string());
    throw PlayScriptError(where + ": a number, a text or true/false is needed");
}

// A missing key quietly gives the fallback, but a key with the wrong type throws, so a mistyped
// value cannot pass as the default.
double numberIn(const json::object& o, const char* key, double fallback, const std::string& where) {
    const json::value* v = o.if_contains(key);
    if (!v) return fallback;
    if (!v->is_number()) throw PlayScriptError(where + ": \"" + key + "\" takes a number");
    return v->to_number<double>();
}

// Returns empty text for a key that is missing but not required, which callers read as "not
// given".
std::string textIn(const json::object& o, const char* key, const std::string& where, bool required) {
    const json::value* v = o.if_contains(key);
    if (!v) {
        if (required) throw PlayScriptError(where + ": \"" + key + "\" is missing");
        return {};
    }
    if (v->is_string()) return std::string(v->as_string());
    // Whole numbers are taken as text too, so an id may be written 12 or "12" in the script.
    if (v->is_int64()) return std::to_string(v->as_int64());
    throw PlayScriptError(where + ": \"" + key + "\" takes a text");
}

// The keys each action takes besides "do" and "within"; "wait" and "expect" take any other key as a
// match on a value.
const std::map<std::string, std::vector<std::string>>& actions() {
    // The table readStep checks a step against. A new step needs its name and keys here, its
    // fields read in readStep and a branch in run; without the branch it parses and then fails
    // when its turn comes.
    static const std::map<std::string, std::vector<std::string>> known{
        {"team", {"type", "bigtype"}},
        {"ready", {}},
        {"match", {}},
        {"connect", {}},
        {"room-in", {"after-others"}},
        {"room-in-finished", {}},
        {"move", {"dx", "dy", "dz"}},
        {"cheat", {"jump", "fire-as"}},
        {"fire", {}},
        {"hit", {"targets"}},
        {"volley", {"aim", "weapon"}},
        {"forge-hit", {"shot", "targets"}},
        {"use", {"item", "id"}},
        {"reborn", {}},
        {"leave", {"quit"}},
        {"hold-room-in", {}},
        {"wait", {"for", "seconds", "only"}},
        {"expect", {"of", "object"}},
        {"repeat", {"times", "steps"}},
        {"axis", {"axis", "value"}},
        {"key", {"key"}},
        {"touch", {"down", "move", "up", "click"}},
        {"fire-button", {"down"}},
        {"teleport", {"dx", "dz"}},
        {"enter-local-room", {"room"}},
        {"drive", {"x", "z"}},
        {"capture-markers", {}},
        {"take-pic", {}},
        {"aim", {"tank"}},
        {"seed", {"value"}},
    };
    return known;
}

// The line of each object of a file, found by where its value stands in the parsed tree.
using Lines = std::map<const json::object*, int>;

// Declared ahead because a "repeat" makes readStep call back into readSteps for its inner list.
void readSteps(const json::value& list, std::vector<PlayStep>& out, const Lines& lines);

// The line each '{' outside a text opens on, in the order of the text: the order in which a walk of
// the parsed tree meets the objects.
std::vector<int> braceLines(const std::string& text) {
    std::vector<int> lines;
    int line = 1;
    // Braces inside a text must not count, and a text ends only at a quote that is not escaped. In
    // "a\"{" the backslash marks the next quote as part of the text, so the brace after it is
    // still skipped.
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

// Puts a parent in the list before its children and follows the members in their stored order,
// which is the order in which their opening braces stand in the file.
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
    // Pairing by position works only when both lists have the same length. With one object
    // missing, later objects would be given wrong lines, so none is given and messages fall back
    // to step numbers.
    if (objects.size() != lines.size()) return out;
    // Keyed by the object's address, so the map is good only while the parsed tree stays where it
    // is.
    for (std::size_t i = 0; i < objects.size(); ++i) out[objects[i]] = lines[i];
    return out;
}

int lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

constexpr std::string_view kRobot = "robot";

// The n of a text "robotN" (n from 1); 0 for any other text.
std::size_t robotNumber(const std::string& text) {
    if (!text.starts_with(kRobot)) return 0;
    std::size_t n = 0;
    const char* digits = text.data() + kRobot.size();
    const auto [end, error] = std::from_chars(digits, text.data() + text.size(), n);
    // The number must reach the end of the text: "robot2" gives 2, while "robot2x" and a bare
    // "robot" give 0.
    return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

// A tank the script names: "self", "enemy", "robotN" (the room's n-th computer tank by id) or an id.
std::string tankIn(const std::string& text, const std::string& where) {
    // Checks the form only. The text itself is returned, because the ids behind these names are
    // known only once the room is running; idOf looks them up then.
    if (text == "self" || text == "enemy" || robotNumber(text) > 0) return text;
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw PlayScriptError(where + ": \"" + text + "\" names no tank (self, enemy, robotN or an id)");
    return text;
}

// Reads one step, checks it as far as the script alone allows and appends it to `out`. Errors are
// thrown here so that a script with a mistake stops before play, not halfway through a battle.
void readStep(const json::object& o, std::vector<PlayStep>& out, const Lines& lines, int n) {
    PlayStep step;
    // The line stays unset when objectLines could not pair the objects; the step's number in its
    // list then names it in messages.
    if (const auto found = lines.find(&o); found != lines.end()) step.line = found->second;
    const std::string where = step.line ? step.where() : "step " + std::to_string(n);
    step.action = textIn(o, "do", where, true);
    const auto known = actions().find(step.action);
    if (known == actions().end()) throw PlayScriptError(where + ": no step \"" + step.action + "\"");
    // These two steps take free keys as conditions on values; for the others an unknown key is an
    // error, which catches misspellings.
    const bool matching = step.action == "wait" || step.action == "expect";
    for (const auto& [key, value] : o) {
        const std::string k(key);
        if (k == "do" || k == "within" || k == "at") continue;
        // A step's own keys are sorted out before conditions are made, so "object" in an "expect"
        // is always the step's setting and cannot be used as a value to match.
        if (std::find(known->second.begin(), known->second.end(), k) != known->second.end()) continue;
        if (!matching) throw PlayScriptError(where + ": \"" + step.action + "\" takes no \"" + k + "\"");
        PlayStep::Match match;
        match.field = k;
        if (value.is_object()) {
            // A missing bound is open: {"min": 1} accepts 1 and above. Both bounds are set even if
            // only one was written, and that is how matches tells a range from an exact value.
            match.min = numberIn(value.as_object(), "min", -INFINITY, where);
            match.max = numberIn(value.as_object(), "max", INFINITY, where);
        } else {
            match.equals = valueOf(value, where + " " + k);
        }
        step.matches.push_back(std::move(match));
    }
    // Left unset when not given, so that update and run can tell "no limit named" from a limit of
    // zero.
    if (o.contains("within")) step.within = numberIn(o, "within", 0, where);
    if (o.contains("at")) step.at = numberIn(o, "at", 0, where);
    if (step.action == "repeat") {
        const int times = static_cast<int>(numberIn(o, "times", 1, where));
        const json::value* steps = o.if_contains("steps");
        if (!steps) throw PlayScriptError(where + ": \"repeat\" needs \"steps\"");
        // The repetition is unrolled while parsing: "times": 3 with two inner steps adds six steps
        // to the list, and 0 adds none. The play itself therefore knows no loops, and the repeat
        // step is not added.
        for (int i = 0; i < times; ++i) readSteps(*steps, out, lines);
        return;
    }
    if (step.action == "team") {
        step.text = textIn(o, "type", where, true);
        if (o.contains("bigtype")) step.bigtype = textIn(o, "bigtype", where, true);
    } else if (step.action == "move") {
        step.dx = static_cast<float>(numberIn(o, "dx", 0, where));
        step.dy = static_cast<float>(numberIn(o, "dy", 0, where));
        step.dz = static_cast<float>(numberIn(o, "dz", 0, where));
    } else if (step.action == "cheat") {
        step.jump = static_cast<float>(numberIn(o, "jump", 0, where));
        step.fireAs = textIn(o, "fire-as", where, false);
        // Called only for its check; the text is kept as written and resolved when the step runs.
        if (!step.fireAs.empty()) tankIn(step.fireAs, where);
        // Exactly one of the two must be given. With neither, both sides are true; with both, both
        // sides are false; either way they are equal and the step is refused.
        if ((step.jump == 0) == step.fireAs.empty())
            throw PlayScriptError(where + ": \"cheat\" takes one of \"jump\" and \"fire-as\"");
    } else if (step.action == "hit") {
        const json::value* targets = o.if_contains("targets");
        if (!targets || !targets->is_array())
            throw PlayScriptError(where + ": \"hit\" needs a list of \"targets\"");
        for (const json::value& t : targets->as_array())
            step.targets.push_back(tankIn(textOf(valueOf(t, where)), where));
    } else if (step.action == "volley") {
        if (o.contains("aim")) step.aim = tankIn(textIn(o, "aim", where, true), where);
        step.weapon = textIn(o, "weapon", where, false);
    } else if (step.action == "forge-hit") {
        step.shot = textIn(o, "shot", where, true);
        const json::value* targets = o.if_contains("targets");
        if (!targets || !targets->is_array())
            throw PlayScriptError(where + ": \"forge-hit\" needs a list of \"targets\"");
        for (const json::value& t : targets->as_array())
            step.targets.push_back(tankIn(textOf(valueOf(t, where)), where));
    } else if (step.action == "wait") {
        step.text = textIn(o, "for", where, false);
        step.seconds = numberIn(o, "seconds", 0, where);
        // Anything but a plain true leaves the wait in its tolerant form.
        if (const json::value* only = o.if_contains("only")) step.only = only->is_bool() && only->as_bool();
        // The same either-or test as for "cheat": a wait lasts until an event or for a time, and
        // zero or negative seconds count as not given.
        if (step.text.empty() == (step.seconds <= 0))
            throw PlayScriptError(where + ": \"wait\" takes one of \"for\" and \"seconds\"");
    } else if (step.action == "expect") {
        // Without "of" the expectation is about the player's own tank.
        step.text = o.contains("of") ? tankIn(textIn(o, "of", where, true), where) : "self";
        step.object = textIn(o, "object", where, false);
    } else if (step.action == "axis") {
        step.axis = textIn(o, "axis", where, true);
        if (step.axis != "Horizontal" && step.axis != "Vertical")
            throw PlayScriptError(where + ": no axis \"" + step.axis + "\" (Horizontal or Vertical)");
        // Required explicitly, since numberIn would otherwise read a forgotten value as 0, the
        // same as letting the axis go.
        if (!o.contains("value")) throw PlayScriptError(where + ": \"value\" is missing");
        const double value = numberIn(o, "value", 0, where);
        if (!(value >= -1 && value <= 1))
            throw PlayScriptError(where + ": the value " + fmt::format("{:g}", value) + " is outside -1..1");
        step.value = static_cast<float>(value);
    } else if (step.action == "key") {
        step.key = textIn(o, "key", where, true);
        // Looked up here only to refuse unknown names; the name is stored and looked up again when
        // the key is pressed.
        if (engine::ui::keyByName(step.key) == engine::ui::Key::None)
            throw PlayScriptError(where + ": no key \"" + step.key + "\"");
    } else if (step.action == "touch") {
        for (const char* phase : {"down", "move", "up", "click"})
            if (o.contains(phase)) {
                // A second phase found in the same step is an error, because one step makes one
                // input event.
                if (!step.touch.empty()) throw PlayScriptError(where + ": \"touch\" takes one phase");
                step.touch = phase;
            }
        if (step.touch.empty())
            throw PlayScriptError(where +
                                  ": \"touch\" takes one of \"down\", \"move\", \"up\" and \"click\"");
        if (step.touch == "click") {
            // A click carries the text of its target instead of a point.
            step.path = textIn(o, "click", where, true);
        } else {
            // The phase name doubles as the key that was just found, so the lookup cannot miss.
            const json::value& at = o.at(step.touch);
            if (!at.is_array() || at.as_array().size() != 2 || !at.as_array()[0].is_number() ||
                !at.as_array()[1].is_number())
                throw PlayScriptError(where + ": \"" + step.touch + "\" takes a point [x, y]");
            step.touchX = static_cast<float>(at.as_array()[0].to_number<double>());
            step.touchY = static_cast<float>(at.as_array()[1].to_number<double>());
        }
    } else if (step.action == "fire-button") {
        const json::value* down = o.if_contains("down");
        if (!down || !down->is_bool())
            throw PlayScriptError(where + ": \"fire-button\" takes \"down\": true or false");
        step.down = down->as_bool();
    } else if (step.action == "teleport") {
        step.dx = static_cast<float>(numberIn(o, "dx", 0, where));
        step.dz = static_cast<float>(numberIn(o, "dz", 0, where));
    } else if (step.action == "drive") {
        // Both coordinates are demanded because a missing one would become 0, which is itself a
        // valid place to drive to.
        for (const char* key : {"x", "z"})
            if (!o.contains(key)) throw PlayScriptError(where + ": \"drive\" needs \"" + key + "\"");
        step.toX = static_cast<float>(numberIn(o, "x", 0, where));
        step.toZ = static_cast<float>(numberIn(o, "z", 0, where));
    } else if (step.action == "enter-local-room") {
        step.text = textIn(o, "room", where, true);
    } else if (step.action == "aim") {
        step.aim = tankIn(textIn(o, "tank", where, true), where);
    } else if (step.action == "seed") {
        if (!o.contains("value")) throw PlayScriptError(where + ": \"value\" is missing");
        step.seed = static_cast<std::uint64_t>(numberIn(o, "value", 0, where));
    } else if (step.action == "room-in") {
        // Kept optional: without it run does not wait for the other members at all.
        if (o.contains("after-others")) step.othersWait = numberIn(o, "after-others", 0, where);
    } else if (step.action == "leave") {
        if (const json::value* quit = o.if_contains("quit")) {
            if (!quit->is_bool()) throw PlayScriptError(where + ": \"quit\" takes true or false");
            step.quit = quit->as_bool();
        }
    } else if (step.action == "use") {
        step.text = textIn(o, "item", where, true);
        if (o.contains("id")) step.itemId = textIn(o, "id", where, true);
    }
    out.push_back(std::move(step));
}

void readSteps(const json::value& list, std::vector<PlayStep>& out, const Lines& lines) {
    if (!list.is_array()) throw PlayScriptError("\"steps\" is a list");
    // Numbering starts anew in each list, so in a "repeat" it counts the inner steps from 1.
    int n = 0;
    for (const json::value& entry : list.as_array()) {
        ++n;
        if (!entry.is_object()) throw PlayScriptError("step " + std::to_string(n) + ": not an object");
        readStep(entry.as_object(), out, lines, n);
    }
}

// These names are what an "expect" compares its "state" key with, so a changed name breaks scripts
// that use it.
const char* stateName(State s) {
    switch (s) {
        case State::NONE:
            return "NONE";
        case State::WAIT_DISTRIBUTE:
            return "WAIT_DISTRIBUTE";
        case State::WAIT_IN:
            return "WAIT_IN";
        case State::IN:
            return "IN";
        case State::OVER:
            return "OVER";
        case State::INVALID:
            return "INVALID";
    }
    return "?";
}

}  // namespace

// Two hex digits for each part, padded with a zero: 255, 128, 0 gives "#ff8000".
std::string colourText(int r, int g, int b) {
    return fmt::format("#{:02x}{:02x}{:02x}", r, g, b);
}

// Returns the first field of that name, or null; matches takes null as a failed condition. The
// pointer is good only while the event stays unchanged in place.
const PlayValue* PlayEvent::field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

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
    // The count of characters taken in is kept because, on an error, lineOf turns it into the line
    // to report.
    const std::size_t read = parser.write_some(text.data(), text.size(), ec);
    // Tells the parser that no more text follows, so a file that breaks off in the middle of a
    // value is an error too.
    if (!ec) parser.finish(ec);
    if (ec)
        throw PlayScriptError("line " + std::to_string(lineOf(text, read)) + ": no JSON (" + ec.message() +
                              ")");
    const json::value root = parser.release();
    if (!root.is_object()) throw PlayScriptError("line 1: the file is no JSON object");
    PlayScript script;
    // The script's default passes through as the fallback, so a file without "timeout" keeps it.
    script.timeout = numberIn(root.as_object(), "timeout", script.timeout, "the file");
    const json::value* steps = root.as_object().if_contains("steps");
    if (!steps) throw PlayScriptError("the file has no \"steps\"");
    // The line map points into `root`, which therefore has to outlive this call.
    readSteps(*steps, script.steps, objectLines(root, text));
    std::optional<double> lastAt;
    for (const PlayStep& step : script.steps) {
        if (!step.at) continue;
        // Steps run strictly in list order, so a time earlier than one before it could not be
        // kept. Equal times are fine. This runs on the unrolled list: inner steps at 1 and 2
        // repeated twice give 1, 2, 1, 2, which is refused.
        if (lastAt && *step.at < *lastAt)
            throw PlayScriptError(step.where() + ": at " + fmt::format("{:g}", *step.at) +
                                  " s comes before the previous step's " + fmt::format("{:g}", *lastAt) +
                                  " s");
        lastAt = step.at;
    }
    return script;
}

// ---- the room's tanks

void PlayTanks::create(const std::shared_ptr<protocol::RoomTank>& tank) {
    // Enters a tank at the last point of its record, or at the default position when the record
    // has none. A tank already known by that id is replaced and gets a new origin.
    if (!tank) return;
    Tank t;
    const auto points = protocol::RoomRecordMerge::movePoints(*tank, {});
    if (!points.empty()) {
        t.x = points.back().pose.x;
        t.y = points.back().pose.y;
        t.z = points.back().pose.z;
    }
    // The origin is fixed here; place and addMovePoints change only the current position, so "dx"
    // and "dz" in events measure the whole way from this spot.
    t.originX = t.x;
    t.originZ = t.z;
    tanks_[tank->id()] = t;
}

PlayTanks::Tank* PlayTanks::tank(std::int64_t id) {
    const auto it = tanks_.find(id);
    return it == tanks_.end() ? nullptr : &it->second;
}

const PlayTanks::Tank* PlayTanks::tank(std::int64_t id) const {
    const auto it = tanks_.find(id);
    return it == tanks_.end() ? nullptr : &it->second;
}

// Moves a known tank to the last point of the record without touching its origin. A null record,
// an unknown tank or a record without points changes nothing.
void PlayTanks::place(const std::shared_ptr<protocol::RoomTank>& tank) {
    Tank* t = tank ? this->tank(tank->id()) : nullptr;
    if (!t) return;
    const auto points = protocol::RoomRecordMerge::movePoints(*tank, {t->x, t->y, t->z});
    if (!points.empty()) {
        t->x = points.back().pose.x;
        t->y = points.back().pose.y;
        t->z = points.back().pose.z;
    }
}

void PlayTanks::born(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& tank) {
    // Nothing is noted for a tank that was not entered by create first, so a script sees these
    // births only for tanks it can also ask about.
    if (!this->tank(id) || !tank) return;
    place(tank);
    runner_.note({"born", {{"id", id}, {"hp", std::int64_t{tank->curHealthpoint()}}}});
}

void PlayTanks::addMovePoints(std::int64_t id, const std::shared_ptr<protocol::RoomTank>& received) {
    Tank* t = tank(id);
    if (!t || !received) return;
    // The position known before the call is passed in once for the whole batch. Every point is
    // then taken and noted in turn, so a wait can catch a place the tank only passed through, and
    // the last point stays as its position.
    for (const auto& point : protocol::RoomRecordMerge::movePoints(*received, {t->x, t->y, t->z})) {
        t->x = point.pose.x;
        t->y = point.pose.y;
        t->z = point.pose.z;
        runner_.note({"move-point",
                      {{"id", id},
                       {"x", double{t->x}},
                       {"z", double{t->z}},
                       {"dx", double{t->x - t->originX}},
                       {"dz", double{t->z - t->originZ}}}});
    }
}

void PlayTanks::destroy(std::int64_t id) {
    // Noted only if the tank was known, so a second removal of the same id makes no second event.
    if (tanks_.erase(id)) runner_.note({"gone", {{"id", id}}});
}

// ---- the tap

NetTap::NetTap() {
    // The network takes plain function pointers, so the static onMessage has no object of its own
    // and finds the tap through this pointer.
    current_ = this;
}

NetTap::~NetTap() {
    // A tap made later may have taken the place already; it must not be cut off when the older one
    // goes.
    if (current_ == this) current_ = nullptr;
}

std::int64_t NetTap::startNet(const NetCallbacks& callbacks, const std::string& clientPublicIP, bool isIPV6,
                              int platform) {
    // Stored before the network starts, so that a message arriving at once already finds where it
    // has to go on to.
    forward_ = callbacks;
    NetCallbacks tapped = callbacks;
    // Only the message callback is replaced; the others reach the client's own functions directly.
    tapped.onMessage = &NetTap::onMessage;
    return net_.startNet(tapped, clientPublicIP, isIPV6, platform);
}

void NetTap::onMessage(long long fromPeerNetId, long long uid, int cmd, const unsigned char* data,
                       int dataLen, long long occurredTime, long long currentTime) {
    if (NetTap* self = current_) {
        {
            // The lock covers only the copying. The client's handler below may send a request in
            // answer, and sendMsg takes the same lock, so holding it during the handler would
            // block the thread on itself.
            std::lock_guard<std::mutex> hold(self->lock_);
            self->arrived_.emplace_back(
                cmd, std::string(reinterpret_cast<const char*>(data),
                                 data && dataLen > 0 ? static_cast<std::size_t>(dataLen) : 0));
        }
        // The client gets the message with its arguments unchanged, after the copy is stored.
        if (self->forward_.onMessage)
            self->forward_.onMessage(fromPeerNetId, uid, cmd, data, dataLen, occurredTime, currentTime);
    }
}

std::vector<std::pair<int, std::string>> NetTap::take() {
    std::lock_guard<std::mutex> hold(lock_);
    // Empties the list in the same locked step that reads it, so each message is handed out once.
    return std::exchange(arrived_, {});
}

void NetTap::sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                     int dataLength, bool reliable, bool broadcast, bool useTimestamp) {
    using C = Commands;
    const auto command = static_cast<C>(cmd);
    // As if lost on the way: the battle scene asks again until it is in.
    if (command == C::MSG_ROOM_IN && holdRoomIn_) {
        // Keeps the time of the first held request only; zero means none has been held yet.
        // othersEntered measures its waiting time from here.
        if (!firstHeldMs_) firstHeldMs_ = HelperConversions::hlpGetMilliseconds();
        return;
    }
    // Only these four requests are copied for the script, with the time of sending; they still go
    // on to the network below, like the rest.
    if (command == C::MSG_ROOM_FIRE || command == C::MSG_ROOM_HIT || command == C::MSG_ROOM_TRIGGER ||
        command == C::MSG_ROOM_MOVE) {
        std::lock_guard<std::mutex> hold(lock_);
        sent_.push_back({cmd,
                         std::string(reinterpret_cast<const char*>(data),
                                     data && dataLength > 0 ? static_cast<std::size_t>(dataLength) : 0),
                         HelperConversions::hlpGetMilliseconds()});
    }
    net_.sendMsg(toPeerNetId, uid, cmd, data, dataLength, reliable, broadcast, useTimestamp);
}

void NetTap::holdRoomIn(bool on) {
    holdRoomIn_ = on;
    // Cleared both when the hold begins and when it ends, so that a new hold does not count time
    // from an earlier one.
    firstHeldMs_ = 0;
}

std::vector<NetTap::Sent> NetTap::takeSent() {
    std::lock_guard<std::mutex> hold(lock_);
    return std::exchange(sent_, {});
}

// ---- the runner

PlayRunner::PlayRunner(PlayScript script, std::function<void(const std::string&)> print, Options options)
    : script_(std::move(script)), print_(std::move(print)), options_(options), tanks_(*this) {
    // From the start: what the enter-game logs comes before the steps do.
    if (options_.watchLog)
        logListener_ = engine::Debug::addListener([this](std::string_view message, engine::LogType) {
            // Shares logged_ with takeLog. The listener only stores the line; it becomes an event
            // in the next update, in step with the others.
            std::lock_guard<std::mutex> hold(logLock_);
            logged_.emplace_back(message);
        });
    onFront_ = [this](std::shared_ptr<protocol::RoomTank> tank, std::int64_t) {
        // The tank has to be entered first, because the event reports the position that create
        // worked out.
        tanks_.create(tank);
        if (const auto* t = tank ? tanks_.tank(tank->id()) : nullptr)
            note({"tank", {{"id", tank->id()}, {"x", double{t->x}}, {"z", double{t->z}}}});
    };
    onEnter_ = [this](std::shared_ptr<protocol::RoomTank> tank, std::int64_t) {
        tanks_.create(tank);
        if (tank) note({"enter", {{"id", tank->id()}}});
    };
    // "side" is the player's team and "members" the number of users in the room at that moment;
    // without services both are 0.
    onInit_ = [this] {
        const auto* s = services();
        note({"room-in",
              {{"members", static_cast<std::int64_t>(s ? s->room.users.ids().size() : 0)},
               {"side", s ? s->room.RumGetPlayerTeamId() : std::int64_t{0}}}});
    };
    onRealStart_ = [this] {
        // Kept so that the end of the battle can report how long it lasted.
        realStart_ = seconds();
        note({"real-start", {{"endtime", services() ? services()->room.roomEndTime : std::int64_t{0}}}});
    };
    onFire_ = [this](std::int64_t shooter, std::vector<std::shared_ptr<protocol::RoomBullet>> bullets,
                     std::string) {
        note({"fire", {{"shooter", shooter}, {"bullets", static_cast<std::int64_t>(bullets.size())}}});
    };
    onDamage_ = [this](std::int64_t target, std::int64_t shooter, std::int32_t harm, std::int32_t hp,
                       bool critical) {
        note({"damage",
              {{"target", target},
               {"shooter", shooter},
               {"harm", std::int64_t{harm}},
               {"hp", std::int64_t{hp}},
               {"critical", critical}}});
    };
    // "us" is read from the room as it stands when the event is handled, not from the kill
    // message.
    onKill_ = [this](RMKillMsg kill) {
        note({"kill",
              {{"killer", kill.killerId},
               {"killed", kill.killedId},
               {"score", std::int64_t{kill.killscor}},
               {"us", std::int64_t{services() ? services()->room.usScore : 0}}}});
    };
    // A tank (re)born into the battle, online or in a local room.
    onBorn_ = [this](std::int64_t id) { note({"born", {{"id", id}}}); };
    // A bullet back in its pool; loaded shells that never flew carry no id.
    onBulletHit_ = [this](std::string id) {
        // An empty id is passed over, so the count of "bullet-hit" events in expect covers only
        // bullets that carry one.
        if (!id.empty()) note({"bullet-hit", {{"id", std::move(id)}}});
    };
    // A sound a scene object's trigger or the battle asked for, by its key.
    onSound_ = [this](std::string key, std::shared_ptr<engine::AudioClip>, bool, bool, bool) {
        note({"sound", {{"key", std::move(key)}}});
    };
    // "after" gives the seconds since the real start, or -1 when that start was not seen. A start
    // at 12.0 and an end at 72.5 give 60.5.
    onOver_ = [this](std::int64_t mvp) {
        const auto* s = services();
        note({"over",
              {{"mvp", mvp},
               {"us", std::int64_t{s ? s->room.usScore : 0}},
               {"them", std::int64_t{s ? s->room.themScore : 0}},
               {"after", realStart_ ? seconds() - *realStart_ : -1.0}}});
    };
}

PlayRunner::~PlayRunner() {
    // The handlers hold a pointer to this object, so they have to be taken off before its members
    // go.
    listen(false);
    if (logListener_) engine::Debug::removeListener(logListener_);
}

void PlayRunner::listen(bool on) {
    // Repeated calls with the same value do nothing, so no handler is registered twice and the
    // destructor may call this even if the run was not started.
    if (on == listening_) return;
    listening_ = on;
    using E = GameEvents;
    listenGameEvent(on, E::EVT_BATTLE_CREAT_FRONT_TANK, onFront_);
    listenGameEvent(on, E::EVT_BATTLE_ENTER, onEnter_);
    listenGameEvent(on, E::EVT_ROOM_INIT_FINISHED, onInit_);
    listenGameEvent(on, E::EVT_BATTLE_REAL_START, onRealStart_);
    listenGameEvent(on, E::EVT_BATTLE_FIRE, onFire_);
    listenGameEvent(on, E::EVT_BATTLE_DAMAGE_UPDATE, onDamage_);
    listenGameEvent(on, E::EVT_BATTLE_KILL, onKill_);
    listenGameEvent(on, E::EVT_BATTLE_BORN, onBorn_);
    listenGameEvent(on, E::EVT_BATTLE_OVER, onOver_);
    listenGameEvent(on, E::EVT_BATTLE_BULLET_HIT, onBulletHit_);
    listenGameEvent(on, E::EVT_AUDIO_PLAY, onSound_);
}

// Needs a current player with a user, because the gains in expect are measured against the
// experience and money read here.
void PlayRunner::start(double now) {
    // Until this is set, started_ is negative; update does nothing and note prints the time as 0.
    started_ = now;
    const auto& user = Player::current()->user;
    expAtStart_ = user->exp();
    dollarAtStart_ = user->dollar();
    // A millisecond reading from the clock the tap uses, so that takeSent can give the times of
    // requests relative to the start.
    startMs_ = HelperConversions::hlpGetMilliseconds();
    listen(true);
    // No battle screen hosts the minimap yet: the run does it as that screen would.
    auto* host = engine::GameObject::Create("BattleMinimapHost");
    // The steps cross from the garage into a battle scene, and without this the host would go when
    // the scene changes.
    engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<BattleMinimapHost>();
    print_(fmt::format("playing {} steps as {} (id {}, exp {}, dollar {})", script_.steps.size(),
                       user->name(), user->id(), expAtStart_, dollarAtStart_));
}

// Gives 0 while no user is known, which callers use like any other id; lookups by it are then
// expected to find nothing.
std::int64_t PlayRunner::selfId() const {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

std::int64_t PlayRunner::enemyId() const {
    const auto* s = services();
    if (!s) return 0;
    // The first member on another side is "the enemy". With several opponents the order of the
    // entries decides, so scripts that need a particular one should use an id or robotN.
    const std::int64_t side = s->room.RumGetPlayerTeamId();
    for (const auto& [id, member] : s->room.users.entries())
        if (member->teamid() != side) return id;
    return 0;
}

void PlayRunner::note(PlayEvent event) {
    print_(fmt::format("[{:.2f}] {}", started_ < 0 ? 0 : seconds() - started_, event.text()));
    // The wait cursors are positions in this list, so events are appended and must keep their
    // places; taking one out would make a wait skip or repeat events.
    events_.push_back(std::move(event));
}

void PlayRunner::fail(const std::string& why) {
    // Names the step that was running, or gives the bare reason once the steps are used up. The
    // status set next ends the loop in update, so callers only have to return.
    failure_ = step_ < script_.steps.size() ? script_.steps[step_].where() + ": " + why : why;
    status_ = Status::Failed;
}

// Compares the current frame with the one last seen, so a frame that lasts many updates is noted
// once. An empty key is remembered but not noted, so entering the same frame again after a gap
// makes a new event.
void PlayRunner::watchFrame() {
    auto* manager = GameManager::instance;
    auto* frames = manager ? manager->gmmGetGameFrameMgr() : nullptr;
    const std::string now = frames ? frames->gfmGetCurFrameKey() : std::string();
    if (now == frame_) return;
    frame_ = now;
    if (!now.empty()) note({"frame", {{"name", now}}});
}

void PlayRunner::takeLog() {
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> hold(logLock_);
        // Taken out under the lock and noted after it is released. If printing an event wrote to
        // the log, the listener would need this lock again.
        lines.swap(logged_);
    }
    for (std::string& line : lines) note({"log", {{"text", std::move(line)}}});
}

// Turns the copied messages into "message" events, adding fields for the commands scripts look at.
// Some also update the runner's own record of tank positions.
void PlayRunner::takeArrivals() {
    for (auto& [cmd, body] : net_.take()) {
        const auto command = static_cast<Commands>(cmd);
        PlayEvent e{kArrival, {{"cmd", std::string(protocol::enumName(command))}}};
        if (command == Commands::MSG_ROOM_EXCEPTION) {
            const auto refused = decodeBody<protocol::RoomExceptionResponse>(Bytes(body.begin(), body.end()));
            e.fields.emplace_back("code", std::int64_t{refused->code()});
        }
        // The damage as the room decided it, also for a tank this client shows no entity of.
        if (command == Commands::MSG_ROOM_HIT) {
            const auto hit = decodeBody<protocol::RoomHitBroadcast>(Bytes(body.begin(), body.end()));
            // Only the first entry of the broadcast is shown, so a hit on several tanks is noted
            // with one target.
            if (hit && !hit->hitBroadcasts().empty() && hit->hitBroadcasts().front()) {
                e.fields.emplace_back("target", hit->hitBroadcasts().front()->targetid());
                e.fields.emplace_back("hp", std::int64_t{hit->hitBroadcasts().front()->targethp()});
            }
        }
        // The room server's correction of the player's moves puts the runner's own tank back.
        if (command == Commands::MSG_ROOM_MOVE) {
            try {
                const auto back = decodeBody<protocol::RoomMoveResponse>(Bytes(body.begin(), body.end()));
                if (PlayTanks::Tank* own = tanks_.tank(selfId())) {
                    // Later moves and drives start from this record; without the update they would
                    // go on from a place the server has refused.
                    own->x = back->x();
                    own->y = back->y();
                    own->z = back->z();
                    // An event of its own, noted before the "message" event of the same command. A
                    // wait for it uses the general cursor, not the one for messages.
                    note({"correction",
                          {{"x", double{own->x}},
                           {"z", double{own->z}},
                           {"dx", double{own->x - own->originX}}}});
                }
            } catch (const std::exception& error) {
                // An unreadable body is only printed; the plain message event is still noted
                // below, and the run goes on.
                print_(std::string("a move correction that cannot be read: ") + error.what());
            }
        }
        if (command == Commands::MSG_ROOM_TEAM_CAPTURE_BROADCAST) addCaptureOwners(body, e);
        // Whose move the room relayed, and where to.
        if (command == Commands::MSG_ROOM_MOVE_BROADCAST) {
            const auto moved = decodeBody<protocol::RoomMoveBroadcast>(Bytes(body.begin(), body.end()));
            if (moved && !moved->tanks().empty() && moved->tanks().front()) {
                const auto& tank = *moved->tanks().front();
                e.fields.emplace_back("id", tank.id());
                // The last point is where the move ends; a relayed tank without points gets an id
                // but no coordinates, so a condition on "x" does not match it.
                if (!tank.movePoint().empty() && tank.movePoint().back()) {
                    e.fields.emplace_back("x", double{tank.movePoint().back()->x()});
                    e.fields.emplace_back("z", double{tank.movePoint().back()->z()});
                }
            }
        }
        // Who left and who drives the computer tanks they drove.
        if (command == Commands::MSG_ROOM_OUT_BROADCAST) {
            const auto out = decodeBody<protocol::RoomOutBroadcast>(Bytes(body.begin(), body.end()));
            e.fields.emplace_back("userid", out->userid());
            e.fields.emplace_back("control", out->control());
        }
        // A birth puts the tank where the room chose.
        if (command == Commands::MSG_ROOM_BORN) {
            const auto born = decodeBody<protocol::RoomBornBroadcast>(Bytes(body.begin(), body.end()));
            // Every tank in the broadcast is moved, but its origin stays: "dx" still counts from
            // where it first entered.
            if (born)
                for (const auto& tank : born->tank()) tanks_.place(tank);
        }
        // Noted last, once the fields are complete, because the event is printed and moved into
        // the list here.
        note(std::move(e));
    }
}

// What the client itself asked of the room: a volley, a hit report, a pick-up or a move, with what it
// named.
void PlayRunner::takeSent() {
    for (auto& [cmd, body, ms] : net_.takeSent()) {
        const auto command = static_cast<Commands>(cmd);
        PlayEvent e{kSent, {{"cmd", std::string(protocol::enumName(command))}}};
        // If a body cannot be read, the fields gathered so far are kept and the event is still
        // noted, so counts of sent requests stay right.
        try {
            const Bytes bytes(body.begin(), body.end());
            if (command == Commands::MSG_ROOM_FIRE) {
                const auto fire = decodeBody<protocol::RoomFireRequest>(bytes);
                e.fields.emplace_back("shooter", fire->fireid());
                e.fields.emplace_back("bullets", static_cast<std::int64_t>(fire->bullets().size()));
            } else if (command == Commands::MSG_ROOM_HIT) {
                const auto hit = decodeBody<protocol::RoomHitRequest>(bytes);
                e.fields.emplace_back("bullet", hit->bulletid().value_or(""));
                e.fields.emplace_back("targets", static_cast<std::int64_t>(hit->targetid().size()));
                // Shows the first target only, while "targets" gives their number; a report
                // without targets has no "target" field.
                if (!hit->targetid().empty()) e.fields.emplace_back("target", hit->targetid().front());
                e.fields.emplace_back("hitid", hit->hitid());
            } else if (command == Commands::MSG_ROOM_TRIGGER) {
                const auto take = decodeBody<protocol::RoomTriggerRequest>(bytes);
                e.fields.emplace_back("guid", take->guid());
                e.fields.emplace_back("id", take->id().value_or(""));
            } else if (command == Commands::MSG_ROOM_MOVE) {
                // When it went, by the clock that spaces the reports, in seconds since the start.
                const auto move = decodeBody<protocol::RoomMoveRequest>(bytes);
                if (move->moveidSpecified()) e.fields.emplace_back("moveid", move->moveid());
                // With a start at 10000 ms, a move sent at 12500 ms gives 2.5.
                e.fields.emplace_back("at", static_cast<double>(ms - startMs_) / 1000.0);
            }
        } catch (const std::exception& error) {
            print_(std::string("a sent request that cannot be read: ") + error.what());
        }
        note(std::move(e));
    }
}

// Turns the names a script may use into ids just before comparing. Numbers and bools pass
// unchanged, and in other texts {self} and {enemy} are filled in.
std::optional<PlayValue> PlayRunner::resolve(const PlayValue& value) const {
    if (const auto* s = std::get_if<std::string>(&value)) {
        if (*s == "self") return selfId();
        if (*s == "enemy") return enemyId();
        if (const std::size_t n = robotNumber(*s)) return robotId(n);
        return withIds(*s);
    }
    return value;
}

std::string PlayRunner::withIds(std::string text) const {
    for (const auto& [name, id] :
         {std::pair{std::string("{self}"), selfId()}, std::pair{std::string("{enemy}"), enemyId()}})
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), std::to_string(id));
    return text;
}

// Looks the name up anew on each call, so "enemy" or "robot2" follows the room's members as they
// change during the run.
std::int64_t PlayRunner::idOf(const std::string& tank) const {
    if (tank == "self") return selfId();
    if (tank == "enemy") return enemyId();
    if (const std::size_t n = robotNumber(tank)) return robotId(n);
    return std::stoll(tank);  // a whole number, as the script was checked to give
}

// Whether another member's entry has come, or `seconds` have passed since the client's first held
// room-in: then it was connected too late to hear of entries before it.
bool PlayRunner::othersEntered(double seconds) const {
    // Goes through all events since the run began, so an entry that came before this step also
    // counts.
    const bool heard = std::any_of(events_.begin(), events_.end(), [](const PlayEvent& e) {
        const PlayValue* cmd = e.field("cmd");
        return e.kind == kArrival && cmd && textOf(*cmd) == "MSG_ROOM_IN_BROADCAST";
    });
    const std::int64_t held = net_.firstHeldRoomInMs();
    // Zero means no room-in has been held yet, and the time limit does not start before that. With
    // 1.5 seconds, the wait is over 1500 ms after the first held request.
    return heard || (held && HelperConversions::hlpGetMilliseconds() - held >= std::llround(seconds * 1000));
}

std::int64_t PlayRunner::robotId(std::size_t n) const {
    const auto* s = services();
    if (!s) return 0;
    // A computer tank is a member that a client drives for it.
    std::vector<std::int64_t> robots;
    for (const auto& [id, member] : s->room.users.entries())
        if (member && member->controlby() > 0) robots.push_back(id);
    // Sorted so that a number means the same tank whatever order the room keeps its members in.
    std::sort(robots.begin(), robots.end());
    // The number counts from 1: with ids 30, 7 and 12, robot1 is 7 and robot2 is 12, while robot4
    // gives 0.
    return n <= robots.size() ? robots[n - 1] : 0;
}

// Every condition has to hold, and a field the event lacks counts as failed. An empty list matches
// any event, so a wait without conditions takes the next one of its kind.
bool PlayRunner::matches(const PlayEvent& event, const std::vector<PlayStep::Match>& matches) const {
    for (const PlayStep::Match& m : matches) {
        const PlayValue* got = event.field(m.field);
        if (!got) return false;
        const auto number = numberOf(*got);
        // A range needs a number, so a text or a bool fails it; both bounds are included.
        if (m.min || m.max) {
            if (!number || *number < m.min.value_or(-INFINITY) || *number > m.max.value_or(INFINITY))
                return false;
            continue;
        }
        const PlayValue want = *resolve(*m.equals);
        const auto wanted = numberOf(want);
        // Two numbers are equal within 0.001, which absorbs the rounding of single-precision
        // positions: 1.5 matches 1.5004. Other pairs are compared as text, so the text "5" also
        // matches the number 5.
        if (number && wanted) {
            if (std::fabs(*number - *wanted) > 1e-3) return false;
        } else if (textOf(*got) != textOf(want)) {
            return false;
        }
    }
    return true;
}

// Looks for the next event of the awaited kind that meets the conditions. It starts after the last
// match rather than at the beginning of the step, so an event that came while an earlier step was
// running is still found.
bool PlayRunner::waitFor(const PlayStep& step) {
    // What the tap sees comes before the services handle it, so the arrivals keep an order of their own.
    // So do the requests the client sent, noted once per update.
    std::size_t& cursor = step.text == kArrival ? arrivalCursor_ : step.text == kSent ? sentCursor_ : cursor_;
    for (std::size_t i = cursor; i < events_.size(); ++i) {
        const PlayEvent& e = events_[i];
        if (e.kind != step.text) continue;
        if (matches(e, step.matches)) {
            // Moves past the match and everything before it. After a wait has taken a kill at
            // position 8, a damage event at position 6 can no longer be waited for. Without a
            // match the cursor stays, and the next update searches again from the same place.
            cursor = i + 1;
            return true;
        }
        // With "only", the first event of this kind must be the right one; events of other kinds
        // are still passed over.
        if (step.only) {
            fail("\"" + e.text() + "\" came before the awaited " + step.text);
            return false;
        }
    }
    return false;
}

// What a scene object shows: whether it is there and active, where it stands and faces (and how far that
// is from where the tank entered the room and from where the room's records last put it: room-in, a
// birth or the moves handed to the runner), and what an entity on it wears and how its chassis looks.
static void objectState(const std::string& name, const PlayTanks::Tank* tank, PlayEvent& now) {
    engine::GameObject* go = engine::GameObject::Find(name);
    now.fields.emplace_back("found", go != nullptr);
    // A missing object leaves just "found" as false, so a condition on its position or looks fails
    // instead of comparing with zeros.
    if (!go) return;
    now.fields.emplace_back("active", go->activeInHierarchy());
    const glm::vec3 at = go->transform()->position();
    const float yaw = go->transform()->eulerAngles().y;
    now.fields.emplace_back("x", double{at.x});
    now.fields.emplace_back("y", double{at.y});
    now.fields.emplace_back("z", double{at.z});
    now.fields.emplace_back("yaw", double{yaw});
    if (tank) {
        // Two distances: "dx" and "dz" from where the tank entered, "record-dx" and "record-dz"
        // from where the records last put it. Entered at x 10, recorded at 14 and shown at 14.5
        // gives 4.5 and 0.5.
        now.fields.emplace_back("dx", double{at.x - tank->originX});
        now.fields.emplace_back("dz", double{at.z - tank->originZ});
        now.fields.emplace_back("record-dx", double{at.x - tank->x});
        now.fields.emplace_back("record-dz", double{at.z - tank->z});
    }
    if (auto* entity = go->GetComponent<Entity>()) {
        now.fields.emplace_back("hidden", entity->isHideModel());
        // Whether this client runs the computer tank's intelligence.
        if (const auto* computer = dynamic_cast<const AITankPlayer*>(entity))
            now.fields.emplace_back("ai", computer->mAIEnable);
        std::vector<std::string> shown;
        if (const auto* paperdoll = entity->chmGetPaperdollHandle())
            for (const auto& recorded : paperdoll->modelPathToPartId())
                if (const std::string* path = paperdoll->spdGetModelPath(recorded.second))
                    shown.push_back(*path);
        // Sorted and freed of repeats so that the joined text depends only on which models are
        // worn, not on the order they were put on. A script can then compare it with one fixed
        // text.
        std::sort(shown.begin(), shown.end());
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        std::string models;
        for (const std::string& path : shown) models += (models.empty() ? "" : ",") + path;
        now.fields.emplace_back("models", models);
    }
    const auto* chassis = go->GetComponentInChildren<ChassisController>();
    if (!chassis) return;
    // The paint and tint as the first paintable material shows them.
    if (const auto* render = chassis->tankRender.get(); render && !render->detailKeys.empty())
        if (const auto found = render->materialMap.find(render->detailKeys.front());
            found != render->materialMap.end() && found->second) {
            // A paint given by name; one given as the image itself is left out.
            const std::string paint = found->second->GetTexture("_Detail");
            // Requires printable ASCII in every character, so that raw image bytes do not end up
            // in the printed output.
            if (std::all_of(paint.begin(), paint.end(),
                            [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
                now.fields.emplace_back("paint", paint);
            // Only the red part of the colour is given.
            now.fields.emplace_back("tint", double{found->second->GetColor("_Color").r});
        }
    if (const auto* animator = chassis->ChassisAnimator.get())
        now.fields.emplace_back("animation", animator->currentState());
}

// Collects the present state into one event and tests it with the same matches as a wait. On
// failure `unmet` receives the whole state, so the message can show what was there instead of only
// that something differed.
bool PlayRunner::expect(const PlayStep& step, std::string& unmet) const {
    const auto* s = services();
    const auto& user = Player::current()->user;
    // The tank the tank-related values are about; room-wide values do not depend on it.
    const std::int64_t of = idOf(step.text);
    PlayEvent now{"state", {}};
    now.fields.emplace_back("state", std::string(stateName(RoomCaster::roomState)));
    now.fields.emplace_back("level", engine::SceneManager::loadedSceneName());
    // Whether what the player sends goes to the local room instead of the servers.
    const GameNet* net = GameNet::instance();
    now.fields.emplace_back("offline", net && net->userOfflineSend);
    // Without services these fields are left out rather than set to 0, so conditions on them fail.
    if (s) {
        now.fields.emplace_back("members", static_cast<std::int64_t>(s->room.users.ids().size()));
        std::int64_t enemies = 0;
        for (const auto& [id, member] : s->room.users.entries())
            if (member->teamid() != s->room.RumGetPlayerTeamId()) ++enemies;
        now.fields.emplace_back("enemies", enemies);
        now.fields.emplace_back("us", std::int64_t{s->room.usScore});
        now.fields.emplace_back("them", std::int64_t{s->room.themScore});
        now.fields.emplace_back("mvp", s->room.mvpUserId);
        // The player's own experience as the room's end gave it.
        if (s->room.rod) now.fields.emplace_back("over-exp", s->room.rod->exp);
        // "hp" and "turret" exist only while the room has a tank for this id.
        if (const auto tank = s->room.rmGetTank(of)) {
            now.fields.emplace_back("hp", std::int64_t{tank->curHealthpoint()});
            now.fields.emplace_back("turret", tank->turretEquipno());
        }
    }
    if (ModuleServices* modules = ModuleServices::current()) {
        // The numbers of the player's items, in order.
        std::vector<std::string> numbers;
        for (const auto& item : modules->itmHandle.itmGetItems())
            if (item && item->itemno()) numbers.push_back(*item->itemno());
        // Put in order so that a script can compare the whole inventory with one text. An item
        // owned in several records appears as often as it has records.
        std::sort(numbers.begin(), numbers.end());
        std::string items;
        for (const std::string& n : numbers) items += (items.empty() ? "" : ",") + n;
        now.fields.emplace_back("items", items);
    }
    // What came back refused, the volleys the room relayed and the bullets that went back to their pools.
    const auto count = [this](const char* kind, const char* cmd) {
        // Counts over the whole run, not from a wait's cursor: a script that fired twice before
        // and once after a wait sees 3. A null `cmd` counts every event of the kind.
        return static_cast<std::int64_t>(
            std::count_if(events_.begin(), events_.end(), [&](const PlayEvent& e) {
                const PlayValue* c = e.field("cmd");
                return e.kind == kind && (!cmd || (c && textOf(*c) == cmd));
            }));
    };
    now.fields.emplace_back("refusals", count(kArrival, "MSG_ROOM_EXCEPTION"));
    now.fields.emplace_back("bullet-hits", count("bullet-hit", nullptr));
    now.fields.emplace_back("fires", count("fire", nullptr));
    now.fields.emplace_back("sent-fires", count(kSent, "MSG_ROOM_FIRE"));
    now.fields.emplace_back("sent-hits", count(kSent, "MSG_ROOM_HIT"));
    now.fields.emplace_back("sent-pickups", count(kSent, "MSG_ROOM_TRIGGER"));
    bool stealth = false;
    PropertyBindCacheMgr::Get(std::string(ProperyCacheConfig::BATTLE_PLAYER_IS_STEALTH), stealth);
    now.fields.emplace_back("battle_player_is_stealth", stealth);
    if (EntityManager* registry = EntityManager::instance())
        now.fields.emplace_back("entities", static_cast<std::int64_t>(registry->getAllEntities().size()));
    if (!step.object.empty()) {
        // Works on a copy, since the step is constant and is tried again on later updates. With
        // the id 42, "Tank{id}" looks for "Tank42"; only the first {id} is replaced.
        std::string name = step.object;
        if (const auto at = name.find("{id}"); at != std::string::npos)
            name.replace(at, 4, std::to_string(of));
        // For a tank the runner has no record of, null is passed and the distance fields are left
        // out.
        objectState(name, tanks_.tank(of), now);
    }
    // The screen is drawn only for a step that looks at it.
    const bool pixel = std::any_of(step.matches.begin(), step.matches.end(),
                                   [](const PlayStep::Match& m) { return m.field == "marker-pixel"; });
    addMinimapState(of, pixel, now);
    addCaptureState(now);
    now.fields.emplace_back("vibrations", std::int64_t{engine::Vibration::count()});
    // The gain since start, not the total, so a script does not depend on the account it is played
    // with.
    now.fields.emplace_back("exp-gain", user->exp() - expAtStart_);
    now.fields.emplace_back("dollar-gain", user->dollar() - dollarAtStart_);
    if (matches(now, step.matches)) {
        print_("held: " + now.text());  // what the run saw, for whoever reads its output
        return true;
    }
    // Kept for the caller, which fails the step only after its time has run out; until then an
    // unmet state simply means trying again.
    unmet = now.text();
    return false;
}

// Reports a position for the own tank without changing the runner's record of it; callers decide
// whether the record follows.
void PlayRunner::sendMove(const Pose& pose) {
    auto report = std::make_shared<protocol::RoomMoveRequest>();
    report->set_moveid(selfId());
    report->set_x(pose.x);
    report->set_y(pose.y);
    report->set_z(pose.z);
    report->set_chassisAngle(kHeading);
    report->set_turretAngle(0);
    report->set_gunAngle(0);
    // As the tanks report: unreliable and time-stamped.
    GameNet::instance()->SvcNetSend(Commands::MSG_ROOM_MOVE, report, 0, false, true);
}

// Toward the point at the tank's speed, one report a frame, each short enough for the room's move check
// however long the frame took; done once the tank stands there.
bool PlayRunner::drive(const PlayStep& step) {
    PlayTanks::Tank* own = tanks_.tank(selfId());
    if (!own) {
        fail("no tank of its own to drive");
        return false;
    }
    const glm::vec2 at(own->x, own->z), to(step.toX, step.toZ);
    const float left = glm::distance(at, to);
    // Already there: nothing is sent and the step is done.
    if (left <= kArrived) return true;
    const auto record = services()->room.rmGetTank(selfId());
    // The speed in the room's record counts if it is above zero; otherwise the fallback is used.
    const float speed = record && record->speed() > 0 ? record->speed() : kDriveSpeed;
    const auto frame = static_cast<float>(engine::Engine::current().clock().deltaTime());
    // The smallest of the way left, the cap and the way the speed allows. At speed 5 a frame of
    // 0.02 s gives 0.1, while a frame of 0.5 s would give 2.5 and is cut to 1.5. A long frame
    // therefore makes the drive take longer instead of making a jump.
    const float stride = std::min({left, kMaxStride, speed * frame});
    // A frame that took no time gives no way to go, so no report is sent and the step is tried
    // again.
    if (!(stride > 0)) return false;
    // When what would be left is within kArrived, the target itself is taken. That makes the exact
    // comparison at the end reliable, which a sum of rounded strides would not be.
    const glm::vec2 next = left - stride <= kArrived ? to : at + (to - at) * (stride / left);
    own->x = next.x;
    // The second part of the plane vector is the scene's z; the height stays as it was.
    own->z = next.y;
    sendMove({own->x, own->y, own->z});
    return next == to;
}

// Sends one bullet with a fresh id built from the player's own id and turret, even if `as` names
// another tank as the shooter.
void PlayRunner::fire(std::int64_t as) {
    auto& room = services()->room;
    // Read from the room once and then kept, because a hit report sent later names the same
    // equipment.
    if (turret_.empty())
        if (const auto tank = room.rmGetTank(selfId())) turret_ = tank->turretEquipno();
    const std::string shot = protocol::ShotIdCounter::process().next(selfId(), turret_);
    auto bullet = std::make_shared<protocol::RoomBullet>();
    bullet->set_id(shot);
    bullet->set_equipno(turret_);
    room.sevRoomFireRequest({bullet}, as);
    // A shot under another tank's name is not remembered, so a following "hit" still reports the
    // last shot of the player's own.
    if (as == selfId()) lastShot_ = shot;
}

void PlayRunner::hit(const std::vector<std::string>& targets) {
    auto& room = services()->room;
    BulletHitRequire hit;
    // Refers to the latest shot that fire or volley remembered, so a "hit" step belongs after one
    // of them.
    hit.bulletid = lastShot_;
    hit.equipno = turret_;
    hit.roomid = room.roomId.value_or("");
    // The room's time, not the local clock, goes into the report.
    hit.hittime = room.rmGetCurSevRmTime();
    hit.shooterid = selfId();
    for (const std::string& t : targets) hit.targetid.push_back(idOf(t));
    room.sevRoomHitRequest(hit, 0);
}

// A volley at a tank: one bullet aimed from the own tank at it, named after the weapon.
void PlayRunner::volley(const PlayStep& step) {
    auto& room = services()->room;
    if (turret_.empty())
        if (const auto tank = room.rmGetTank(selfId())) turret_ = tank->turretEquipno();
    // Without a weapon in the step the turret is used, both in the shot id and as the bullet's
    // equipment.
    const std::string weapon = step.weapon.empty() ? turret_ : step.weapon;
    const std::string shot = protocol::ShotIdCounter::process().next(selfId(), weapon);
    auto bullet = std::make_shared<protocol::RoomBullet>();
    bullet->set_id(shot);
    bullet->set_equipno(weapon);
    // The direction taken when there is no target, or when no direction to it can be worked out.
    glm::vec3 direction(1, 0, 0);
    const PlayTanks::Tank* own = tanks_.tank(selfId());
    const PlayTanks::Tank* target = step.aim.empty() ? nullptr : tanks_.tank(idOf(step.aim));
    // A tank without a record leaves the bullet without a target id and flying in the default
    // direction; the volley is still sent.
    if (target) {
        bullet->set_targetid(idOf(step.aim));
        // The shot is aimed in the plane only. From (0, 0) to (3, 4) it gives (0.6, 0, 0.8). Two
        // tanks on the same spot are ruled out by the condition, because a vector of length zero
        // cannot be normalized.
        if (own && (target->x != own->x || target->z != own->z))
            direction = glm::normalize(glm::vec3(target->x - own->x, 0, target->z - own->z));
    }
    bullet->set_direction(protocol::RoomVectors::fromScene(direction));
    room.sevRoomFireRequest({bullet}, selfId());
    // Remembered so that a following "hit" step reports this bullet.
    lastShot_ = shot;
}

// A hit report of a shot this client may not report for.
void PlayRunner::forgeHit(const PlayStep& step) {
    auto& room = services()->room;
    BulletHitRequire hit;
    // The script writes the shot id itself and may use {self} or {enemy} in it, since the ids are
    // not known beforehand.
    hit.bulletid = withIds(step.shot);
    const auto parts = protocol::ShotId::split(hit.bulletid);
    // An id that does not split into its parts is still sent, with an empty equipment number.
    hit.equipno = parts ? parts->equipno : std::string();
    hit.roomid = room.roomId.value_or("");
    hit.hittime = room.rmGetCurSevRmTime();
    hit.shooterid = selfId();
    for (const std::string& t : step.targets) hit.targetid.push_back(idOf(t));
    room.sevRoomHitRequest(hit, 0);
}

// Carries out a step and returns true once it is done. False means it is called again on a later
// update, unless fail has set the status, so a branch that sends a request guards it with `first`
// or with a time of its own.
bool PlayRunner::run(const PlayStep& step, double now) {
    RoomTeam* s = services();
    // Not a failure: the step waits for the services until its own limit or the script's timeout
    // ends it.
    if (!s) return false;
    // Read only after the services are known to exist; taken earlier, the mark would be used up
    // and the step's request would not be sent.
    const bool first = std::exchange(firstRun_, false);
    const std::string& a = step.action;
    if (a == "team") {
        if (first) s->team.sevCreateTeamRequest(step.text, step.bigtype);
        // Done when the room's answer has made the player leader of a team with an id, not when
        // the request has gone out.
        return s->team.leader() == selfId() && !s->team.requireTeamId().empty();
    }
    if (a == "ready") {
        if (first) s->team.sevPrepareTeamRequest(1);
        return s->team.isPrepare(selfId());
    }
    if (a == "match") {
        if (first) s->team.sevMateTeamRequest();
        // Either sign is enough: the room state has left NONE, or a room server has been assigned.
        return RoomCaster::roomState != State::NONE || s->room.hasRoomServer();
    }
    if (a == "enter-local-room") {
        if (first) {
            // As the room list enters a local room: the room id, then the offline match.
            OfflinePackage::enterLocalRoomId = step.text;
            s->team.sevTurEnterSceneRequest();
            OfflinePackage::enterLocalRoomId.clear();
            // The state is read right after the request, so the local room has to start within
            // that call; otherwise the step fails at once.
            if (RoomCaster::roomState == State::NONE) fail("the local room " + step.text + " did not start");
        }
        return RoomCaster::roomState != State::NONE;
    }
    if (a == "seed") {
        // On a frame whose count is a multiple of 60, so that the work done every second, third or tenth
        // frame falls on the same frames after it in every run; the draws from here on start from the seed,
        // whatever was drawn before. On the manual clock the seeded part of a run also starts at the same
        // clock reading, whatever the login took: timers kept as single-precision times round differently
        // from another starting time, and a check due exactly on a frame then passes a frame or two later.
        const engine::Clock& clock = engine::Clock::main();
        const bool manual = clock.source() == engine::Clock::Source::Manual;
        // Until such a frame comes, the step stays open: from frame 1510 on the manual clock it
        // waits until 3000, and on the other clock until 1560.
        if (clock.frameCount() % (manual ? kManualSeedFrameCycle : kSeedFrameCycle) != 0) return false;
        engine::Random::current().seed(step.seed);
        return true;
    }
    if (a == "connect") {
        if (first) GameNet::instance()->ConnectToRoomServer();
        return GameNet::instance()->isRoomServerConnect();
    }
    if (a == "room-in") {
        if (step.othersWait && net_.holdingRoomIn() && !othersEntered(*step.othersWait)) return false;
        // The hold has to end before the request below, or the tap would drop that one as well.
        net_.holdRoomIn(false);
        if (RoomCaster::roomState == State::IN) return true;
        // Sent again every two seconds until the room state is IN. The time of the next request is
        // kept outside the step, because run returns between tries.
        if (now >= nextRoomIn_) {
            s->room.sevRoomInRequest();
            nextRoomIn_ = now + kRoomInRepeat;
        }
        return false;
    }
    if (a == "room-in-finished") {
        // Done as soon as it is sent; a script that needs the answer has to wait for it in a step
        // of its own.
        s->room.sevRoomInFinishedRequest();
        return true;
    }
    PlayTanks::Tank* own = tanks_.tank(selfId());
    if (a == "move" || (a == "cheat" && step.jump != 0)) {
        if (!own) {
            fail("no tank of its own to move");
            return false;
        }
        // Starts from the runner's record. For a "cheat" the three differences are zero, so only
        // the jump is added.
        Pose pose{own->x + step.dx, own->y + step.dy, own->z + step.dz};
        if (a == "move") {
            // The record follows the move, so steps add up: two moves with "dx": 1 report x + 1
            // and then x + 2.
            own->x = pose.x, own->y = pose.y, own->z = pose.z;
        } else {
            pose.x += step.jump;  // reported, not taken: the server is to correct it
        }
        sendMove(pose);
        return true;
    }
    if (a == "cheat") {
        fire(idOf(step.fireAs));
        return true;
    }
    if (a == "axis") {
        engine::InputAxes::setAxis(step.axis, step.value);
        return true;
    }
    if (a == "key") {
        engine::ui::Input::current().key(engine::ui::keyByName(step.key));
        return true;
    }
    if (a == "touch") {
        auto& input = engine::ui::Input::current();
        // The point of a "down", "move" or "up"; a click does not use it and names its target by
        // text.
        const glm::vec2 at{step.touchX, step.touchY};
        if (step.touch == "down") {
            input.pointerDown(at);
        } else if (step.touch == "move") {
            input.pointerMove(at);
        } else if (step.touch == "up") {
            input.pointerUp(at);
        } else {
            engine::ui::InputEvent click;
            click.kind = engine::ui::InputEvent::Kind::Click;
            click.text = step.path;
            input.push(std::move(click));
        }
        return true;
    }
    if (a == "fire-button" || a == "teleport") {
        // The current avatar may be missing or of another kind; the cast gives null in both cases
        // and the step fails.
        auto* tank = dynamic_cast<TankPlayer*>(PlayerAvatar::current());
        if (!tank) {
            fail("no tank of its own in the battle");
            return false;
        }
        if (a == "teleport") {
            engine::Transform* body = tank->transform();
            // Moves the scene object only. The runner's record stays behind, so "record-dx" in an
            // "expect" shows the shift until the record changes.
            body->setPosition(body->position() + glm::vec3(step.dx, 0, step.dz));
        } else if (step.down) {
            tank->tnkPlyFireStart();  // as the fire button's press
        } else if (tank->fireHandle) {
            tank->fireHandle->fireStopRequest();  // and its release
        }
        return true;
    }
    if (a == "aim") {
        // As a drag on the battle screen would, until that screen exists: the follow camera turns to
        // face the tank, and the turret follows the camera.
        EntityManager* registry = EntityManager::instance();
        const Entity* target = registry ? registry->getEntity(idOf(step.aim)) : nullptr;
        CameraSmoothFollow* follow = CameraSmoothFollow::instance;
        // The objects are needed in this very update; the step does not wait for them to appear,
        // so a script should aim only when the battle is up.
        if (!target || !follow || !follow->CameraPoint) {
            fail("no follow camera or no tank " + step.aim + " to aim at");
            return false;
        }
        // From the camera's point to the target. Only x and z go into the angle: a target straight
        // along +x gives 90 degrees, one along +z gives 0.
        const glm::vec3 along =
            target->transform()->position() - follow->CameraPoint->transform()->position();
        follow->lastQuaternion =
            engine::Transform::fromEuler({0, glm::degrees(std::atan2(along.x, along.z)), 0});
        return true;
    }
    if (a == "drive") return drive(step);
    if (a == "capture-markers") {
        std::string why;
        if (!makeCaptureMarkers(why)) fail(why);
        // The status is asked because a failure above must not count as a finished step.
        return status_ == Status::Running;
    }
    if (a == "take-pic") {
        takeSharePicture();
        return true;
    }
    if (a == "fire") {
        fire(selfId());
        return true;
    }
    if (a == "hit") {
        hit(step.targets);
        return true;
    }
    if (a == "volley") {
        volley(step);
        return true;
    }
    if (a == "forge-hit") {
        forgeHit(step);
        return true;
    }
    if (a == "use") {
        // As the item buttons do: the request names the player's item record of that number.
        std::string id = step.itemId;
        if (id.empty())
            if (ModuleServices* modules = ModuleServices::current())
                if (const auto item = modules->itmHandle.itmGetItem(step.text)) id = item->id().value_or("");
        // The item number is sent along with the id, so the room gets both even when they are the
        // same text.
        s->room.sevRoomUseItemRequest(id.empty() ? step.text : id, step.text, false, 0, 0, 0);
        return true;
    }
    if (a == "reborn") {
        s->room.sevRoomRebornRequest();
        return true;
    }
    // Tested before the plain "leave" below, which would otherwise take both forms.
    if (a == "leave" && step.quit) {
        // As the battle's quit: the room is asked to let the player out, and its answer takes the
        // player back to the garage.
        if (first) s->room.sevRoomOutRequest();
        // Stays open until the room's answer has brought the state back to NONE, so that later
        // steps do not start inside the old room.
        return RoomCaster::roomState == State::NONE;
    }
    if (a == "leave") {
        // As the result window's exit: the player leaves the room and goes back to the garage.
        s->room.rmMemberLeave(selfId(), false);
        // Done at once, since this way out does not wait for an answer.
        return true;
    }
    if (a == "hold-room-in") {
        // Until the file's own room-in: so that the others enter first.
        net_.holdRoomIn(true);
        return true;
    }
    // A timed wait counts from the step's first update, not from the end of the last event.
    if (a == "wait") return step.text.empty() ? now - stepStart_ >= step.seconds : waitFor(step);
    if (a == "expect") {
        std::string unmet;
        if (expect(step, unmet)) return true;
        // The state is checked on each update until the time is over, so a value that becomes
        // right after one second passes. With the default limit the step fails at the first update
        // three seconds or more after its start.
        if (now - stepStart_ >= step.within.value_or(kExpectSeconds)) fail("expected otherwise: " + unmet);
        return false;
    }
    // Reached only by a step that the table of actions knows and this function has no branch for.
    fail("no step " + a);
    return false;
}

PlayRunner::Status PlayRunner::update(double now) {
    // Once the run has passed or failed, further calls only return the result.
    if (status_ != Status::Running || started_ < 0) return status_;
    // Events are gathered before the steps run, so a wait already sees what came in since the last
    // update. Arrivals are taken before sent requests, and each kind has its own cursor.
    takeLog();
    if (options_.watchFrames) watchFrame();
    takeArrivals();
    takeSent();
    // Several steps may finish within one update; the loop stops at the first that is not done. A
    // step that just sends something lets the next one start at once.
    while (status_ == Status::Running && step_ < script_.steps.size()) {
        const PlayStep& step = script_.steps[step_];
        // A step with a time waits for it.
        if (!stepStarted_ && step.at && now - started_ < *step.at) break;
        if (!stepStarted_) {
            stepStarted_ = true;
            // Set once for each step, so run sends the step's opening request a single time
            // although it is called again and again.
            firstRun_ = true;
            stepStart_ = now;
            print_(fmt::format("[{:.2f}] step {}: {} {}", now - started_, step_ + 1, step.action, step.text));
        }
        if (!run(step, now)) {
            if (status_ != Status::Running) break;
            // "expect" is left out because it checks its own limit in run and can say which state
            // it found. With "within": 5, another step fails at the first update more than five
            // seconds after its start.
            if (step.within && now - stepStart_ > *step.within && step.action != "expect")
                fail(fmt::format("step {} ({} {}) took longer than {} s", step_ + 1, step.action, step.text,
                                 *step.within));
            else if (now - started_ > script_.timeout)
                fail(fmt::format("time-out at step {} ({} {})", step_ + 1, step.action, step.text));
            break;
        }
        // The next step gets its own start time and first call, because the mark is cleared along
        // with the move onward.
        ++step_;
        stepStarted_ = false;
    }
    // A script without steps passes on its first update.
    if (status_ == Status::Running && step_ == script_.steps.size()) status_ = Status::Passed;
    // Printed once, because the check at the top returns early on later calls.
    if (status_ == Status::Failed) print_("failed: " + failure_);
    return status_;
}

}  // namespace game

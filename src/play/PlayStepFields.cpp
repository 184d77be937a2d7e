/*
 * Turns one JSON object of a play file into a PlayStep and throws PlayScriptError, led by the
 * caller's `where`, on what does not fit. The action and its keys are first checked against a
 * table, then the keys common to all actions are read, and then a branch for the action reads and
 * checks its own arguments. Tank names, keys and window names are checked here but stay text in
 * the step. The table only admits a key; a branch has to read it, so a new argument needs both.
 */
#include <fmt/format.h>
#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include "engine/ui/Input.h"
#include "play/PlayParse.h"

namespace game::play {
namespace {

namespace json = boost::json;

// The JSON kind decides the alternative: 5 becomes an integer and 5.0 a double. Null, lists and
// objects throw.
PlayValue valueOf(const json::value& v, const std::string& where) {
    if (v.is_int64()) return v.as_int64();
    if (v.is_uint64()) return static_cast<std::int64_t>(v.as_uint64());
    if (v.is_double()) return v.as_double();
    if (v.is_bool()) return v.as_bool();
    if (v.is_string()) return std::string(v.as_string());
    throw PlayScriptError(where + ": a number, a text or true/false is needed");
}

}  // namespace

// The fallback stands in for an absent key only; a key that is there with another kind of value,
// null included, throws.
double numberIn(const json::object& o, const char* key, double fallback, const std::string& where) {
    const json::value* v = o.if_contains(key);
    if (!v) return fallback;
    if (!v->is_number()) throw PlayScriptError(where + ": \"" + key + "\" takes a number");
    return v->to_number<double>();
}

std::uint64_t wholeIn(const json::object& o, const char* key, std::uint64_t most, const std::string& where) {
    const json::value* v = o.if_contains(key);
    if (!v) throw PlayScriptError(where + ": \"" + key + "\" is missing");
    if (!v->is_number()) throw PlayScriptError(where + ": \"" + key + "\" takes a whole number");
    // Stays empty for a negative or fractional number, so those and values above `most` end in the
    // same error below.
    std::optional<std::uint64_t> n;
    if (v->is_uint64()) {
        n = v->as_uint64();
    } else if (v->is_int64()) {
        // A number counts as whole by its value, not its spelling: 1e3 arrives as a double and is
        // read as 1000, while 2.5 is refused. The upper bound is strict because 2^64 itself does
        // not fit, and converting it would be undefined.
        if (v->as_int64() >= 0) n = static_cast<std::uint64_t>(v->as_int64());
    } else if (const double d = v->as_double(); d >= 0 && d < 0x1p64 && std::floor(d) == d) {
        n = static_cast<std::uint64_t>(d);
    }
    // The message shows the value as it was read: for "garage" with a most of 3, a 4 gives "4 is
    // outside 0..3 or no whole number".
    if (!n || *n > most)
        throw PlayScriptError(where + ": \"" + key + "\" " +
                              (n ? std::to_string(*n) : textOf(valueOf(*v, where))) + " is outside 0.." +
                              std::to_string(most) + " or no whole number");
    return *n;
}

namespace {

// `required` asks only that the key is there; an empty text passes, and callers that cannot use
// one check for it themselves. An integer is taken as its digits, so an id may stand without
// quotes: 42 reads as "42".
std::string textIn(const json::object& o, const char* key, const std::string& where, bool required) {
    const json::value* v = o.if_contains(key);
    if (!v) {
        if (required) throw PlayScriptError(where + ": \"" + key + "\" is missing");
        return {};
    }
    if (v->is_string()) return std::string(v->as_string());
    if (v->is_int64()) return std::to_string(v->as_int64());
    throw PlayScriptError(where + ": \"" + key + "\" takes a text");
}

// The keys each action takes besides "do" and "within"; "wait" and "expect" take any other key as a
// match on a value.
const std::map<std::string, std::vector<std::string>>& actions() {
    // Built on the first call and shared after that. An empty list means the action takes the
    // common keys alone. For "wait" and "expect" the listed keys are the ones that are not
    // matches, so an event value called "seconds" cannot be matched by a "wait".
    static const std::map<std::string, std::vector<std::string>> known{
        {"team", {"type", "bigtype", "join"}},
        {"kick", {"member"}},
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
        {"leave", {"quit", "garage"}},
        {"hold-room-in", {"held"}},
        {"wait", {"for", "seconds", "only"}},
        {"expect", {"of", "object"}},
        {"repeat", {"times", "steps"}},
        {"axis", {"axis", "value"}},
        {"key", {"key"}},
        {"touch", {"down", "move", "up", "click"}},
        {"fire-button", {"down"}},
        {"teleport", {"dx", "dz"}},
        {"stall", {"seconds"}},
        {"enter-local-room", {"room"}},
        {"drive", {"x", "z"}},
        {"capture-markers", {}},
        {"take-pic", {}},
        {"app-pause", {"paused"}},
        {"platform-login", {}},
        {"aim", {"tank", "away"}},
        {"seed", {"value"}},
        {"open-window", {"name", "params"}},
        {"open-part", {"name"}},
        {"recycle-accessories", {"ids"}},
        {"type", {"path", "text"}},
        {"screenshot", {"file"}},
    };
    return known;
}

// A window the file names: letters, digits and "_" only, as the window manager's names are.
std::string windowIn(const json::object& o, const std::string& where) {
    const std::string name = textIn(o, "name", where, true);
    // The empty name is tested apart because all_of is true for an empty range. The characters are
    // taken as unsigned char since isalnum is undefined for negative values, which the bytes of
    // non-ASCII letters can have. The name later becomes part of a template path, so "/" and "."
    // must not get through.
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
    if (!plain) throw PlayScriptError(where + ": \"" + name + "\" is no window name (letters, digits, _)");
    return name;
}

// A tank the script names: "self", "enemy", "robotN" (the room's n-th computer tank by id) or an id.
std::string tankIn(const std::string& text, const std::string& where) {
    // The text is returned unchanged, whichever form it has. "robot0" has no robot number, so it
    // falls through to the id test and throws there.
    if (text == "self" || text == "enemy" || robotNumber(text) > 0) return text;
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be the number: "12" passes and "12x" is refused, although from_chars
    // alone would accept its leading digits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw PlayScriptError(where + ": \"" + text + "\" names no tank (self, enemy, robotN or an id)");
    return text;
}

}  // namespace

PlayStep readStep(const json::object& o, int line, const std::string& where) {
    PlayStep step;
    step.line = line;
    step.action = textIn(o, "do", where, true);
    const auto known = actions().find(step.action);
    if (known == actions().end()) throw PlayScriptError(where + ": no step \"" + step.action + "\"");
    const bool matching = step.action == "wait" || step.action == "expect";
    // Runs before the arguments are read, so a misspelt key is an error instead of a silent
    // default. In "wait" and "expect" an unlisted key becomes a match instead.
    for (const auto& [key, value] : o) {
        const std::string k(key);
        if (k == "do" || k == "within" || k == "at") continue;
        if (std::find(known->second.begin(), known->second.end(), k) != known->second.end()) continue;
        if (!matching) throw PlayScriptError(where + ": \"" + step.action + "\" takes no \"" + k + "\"");
        PlayStep::Match match;
        match.field = k;
        // An object stands for a range and anything else for equality: {"min": 10} gives 10 to
        // infinity. A match therefore has either both bounds or `equals`, never a mix.
        if (value.is_object()) {
            match.min = numberIn(value.as_object(), "min", -INFINITY, where);
            match.max = numberIn(value.as_object(), "max", INFINITY, where);
        } else {
            match.equals = valueOf(value, where + " " + k);
        }
        step.matches.push_back(std::move(match));
    }
    // Both stay empty when absent, which keeps "not given" apart from 0.
    if (o.contains("within")) step.within = numberIn(o, "within", 0, where);
    if (o.contains("at")) step.at = numberIn(o, "at", 0, where);
    if (step.action == "repeat") return step;  // its steps are read by the caller
    if (step.action == "team") {
        step.join = o.contains("join") && o.at("join").is_bool() && o.at("join").as_bool();
        // The type may be left out only when joining, since a new team needs one. Without
        // "bigtype" the step keeps its default "TEAM".
        step.text = textIn(o, "type", where, !step.join);
        if (o.contains("bigtype")) step.bigtype = textIn(o, "bigtype", where, true);
    } else if (step.action == "move") {
        step.dx = static_cast<float>(numberIn(o, "dx", 0, where));
        step.dy = static_cast<float>(numberIn(o, "dy", 0, where));
        step.dz = static_cast<float>(numberIn(o, "dz", 0, where));
    } else if (step.action == "cheat") {
        step.jump = static_cast<float>(numberIn(o, "jump", 0, where));
        step.fireAs = textIn(o, "fire-as", where, false);
        // Called for its check alone; the text is already stored.
        if (!step.fireAs.empty()) tankIn(step.fireAs, where);
        // The left side is true without a jump and the right side without a "fire-as", so they are
        // equal when both or neither are given, and both cases throw. A jump of 0 counts as none.
        if ((step.jump == 0) == step.fireAs.empty())
            throw PlayScriptError(where + ": \"cheat\" takes one of \"jump\" and \"fire-as\"");
    } else if (step.action == "kick") {
        step.kick = textIn(o, "member", where, false);
        // The member may be left out; the step then carries an empty text.
        if (!step.kick.empty() && step.kick != "leader" && step.kick != "self")
            throw PlayScriptError(where + ": \"kick\" names \"leader\" or \"self\"");
    } else if (step.action == "hit") {
        const json::value* targets = o.if_contains("targets");
        if (!targets || !targets->is_array())
            throw PlayScriptError(where + ": \"hit\" needs a list of \"targets\"");
        // Each target goes through its text form, so 17 and "17" name the same tank. An empty list
        // is accepted.
        for (const json::value& t : targets->as_array())
            step.targets.push_back(tankIn(textOf(valueOf(t, where)), where));
    } else if (step.action == "volley") {
        // An empty `aim` or `weapon` marks an argument that was not given, so the tank check runs
        // only when the key is there.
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
        if (const json::value* only = o.if_contains("only")) step.only = only->is_bool() && only->as_bool();
        // Throws when both or neither are given: "for" with 2 seconds makes both sides false, and
        // a bare "wait" makes both true. A time of 0 or less counts as not given.
        if (step.text.empty() == (step.seconds <= 0))
            throw PlayScriptError(where + ": \"wait\" takes one of \"for\" and \"seconds\"");
    } else if (step.action == "expect") {
        // Without "of" the player's own tank is looked at.
        step.text = o.contains("of") ? tankIn(textIn(o, "of", where, true), where) : "self";
        step.object = textIn(o, "object", where, false);
    } else if (step.action == "axis") {
        step.axis = textIn(o, "axis", where, true);
        if (step.axis != "Horizontal" && step.axis != "Vertical")
            throw PlayScriptError(where + ": no axis \"" + step.axis + "\" (Horizontal or Vertical)");
        if (!o.contains("value")) throw PlayScriptError(where + ": \"value\" is missing");
        const double value = numberIn(o, "value", 0, where);
        // Tested as a double before it is narrowed to float. The negated form also refuses NaN,
        // for which both comparisons are false.
        if (!(value >= -1 && value <= 1))
            throw PlayScriptError(where + ": the value " + fmt::format("{:g}", value) + " is outside -1..1");
        step.value = static_cast<float>(value);
    } else if (step.action == "key") {
        step.key = textIn(o, "key", where, true);
        // The lookup only proves that the name is known; the step keeps the name, not the key.
        if (engine::ui::keyByName(step.key) == engine::ui::Key::None)
            throw PlayScriptError(where + ": no key \"" + step.key + "\"");
    } else if (step.action == "touch") {
        // The loop goes on after the first hit so that a second phase in the same step is noticed:
        // "down" together with "up" throws.
        for (const char* phase : {"down", "move", "up", "click"})
            if (o.contains(phase)) {
                if (!step.touch.empty()) throw PlayScriptError(where + ": \"touch\" takes one phase");
                step.touch = phase;
            }
        if (step.touch.empty())
            throw PlayScriptError(where +
                                  ": \"touch\" takes one of \"down\", \"move\", \"up\" and \"click\"");
        if (step.touch == "click") {
            step.path = textIn(o, "click", where, true);
        } else {
            // The loop above found this key, so at() cannot throw. A point is exactly two numbers:
            // [640, 360] sets touchX to 640 and touchY to 360.
            const json::value& at = o.at(step.touch);
            if (!at.is_array() || at.as_array().size() != 2 || !at.as_array()[0].is_number() ||
                !at.as_array()[1].is_number())
                throw PlayScriptError(where + ": \"" + step.touch + "\" takes a point [x, y]");
            step.touchX = static_cast<float>(at.as_array()[0].to_number<double>());
            step.touchY = static_cast<float>(at.as_array()[1].to_number<double>());
        }
    } else if (step.action == "fire-button") {
        const json::value* down = o.if_contains("down");
        // There is no default here: a missing "down" is refused just like one that is not a
        // boolean.
        if (!down || !down->is_bool())
            throw PlayScriptError(where + ": \"fire-button\" takes \"down\": true or false");
        step.down = down->as_bool();
    } else if (step.action == "stall") {
        step.seconds = numberIn(o, "seconds", 0, where);
        // A missing "seconds" reads as 0 and is caught by the lower bound; 5 itself still passes.
        if (!(step.seconds > 0 && step.seconds <= 5))
            throw PlayScriptError(where + ": \"stall\" takes \"seconds\" above 0, at most 5");
    } else if (step.action == "app-pause") {
        const json::value* paused = o.if_contains("paused");
        if (!paused || !paused->is_bool())
            throw PlayScriptError(where + ": \"app-pause\" takes \"paused\": true or false");
        step.down = paused->as_bool();
    } else if (step.action == "hold-room-in") {
        const json::value* held = o.if_contains("held");
        if (held && !held->is_bool()) throw PlayScriptError(where + ": \"held\" takes true or false");
        // A bare "hold-room-in" holds; letting go takes "held": false.
        step.down = !held || held->as_bool();
    } else if (step.action == "teleport") {
        step.dx = static_cast<float>(numberIn(o, "dx", 0, where));
        step.dz = static_cast<float>(numberIn(o, "dz", 0, where));
    } else if (step.action == "drive") {
        // Both coordinates are demanded because 0 is a valid place: a default would turn a
        // forgotten key into a drive to another point.
        for (const char* key : {"x", "z"})
            if (!o.contains(key)) throw PlayScriptError(where + ": \"drive\" needs \"" + key + "\"");
        step.toX = static_cast<float>(numberIn(o, "x", 0, where));
        step.toZ = static_cast<float>(numberIn(o, "z", 0, where));
    } else if (step.action == "enter-local-room") {
        step.text = textIn(o, "room", where, true);
    } else if (step.action == "aim") {
        step.aim = tankIn(textIn(o, "tank", where, true), where);
        if (const json::value* away = o.if_contains("away")) {
            if (!away->is_bool()) throw PlayScriptError(where + ": \"away\" takes true or false");
            step.away = away->as_bool();
        }
    } else if (step.action == "seed") {
        // The whole unsigned range is allowed, and integers above the signed maximum are read
        // exactly because wholeIn takes them in unsigned form.
        step.seed = wholeIn(o, "value", std::numeric_limits<std::uint64_t>::max(), where);
    } else if (step.action == "room-in") {
        // Left empty without the key, so a wait of 0 seconds differs from no wait given.
        if (o.contains("after-others")) step.othersWait = numberIn(o, "after-others", 0, where);
    } else if (step.action == "leave") {
        if (const json::value* quit = o.if_contains("quit")) {
            if (!quit->is_bool()) throw PlayScriptError(where + ": \"quit\" takes true or false");
            step.quit = quit->as_bool();
        }
        // wholeIn has limited the value to 0..3 by the time of the cast, so the narrowing loses
        // nothing.
        if (o.contains("garage")) step.garage = static_cast<int>(wholeIn(o, "garage", 3, where));
    } else if (step.action == "open-window") {
        step.text = windowIn(o, where);
        if (const json::value* params = o.if_contains("params")) {
            if (!params->is_object()) throw PlayScriptError(where + ": \"params\" takes an object");
            // Values are flattened to text, so 5 and "5" give the same parameter, and the pairs
            // keep the order of the file. A nested object or list throws, with the parameter's
            // name in the message.
            for (const auto& [key, value] : params->as_object())
                step.params.emplace_back(key, textOf(valueOf(value, where + " params " + std::string(key))));
        }
    } else if (step.action == "open-part") {
        step.text = windowIn(o, where);
    } else if (step.action == "recycle-accessories") {
        const json::value* ids = o.if_contains("ids");
        // Unlike the targets of "hit", an empty list is refused. The ids are not tank names, so
        // they are stored as text without the tank check.
        if (!ids || !ids->is_array() || ids->as_array().empty())
            throw PlayScriptError(where + ": \"recycle-accessories\" needs a list of \"ids\"");
        for (const json::value& id : ids->as_array()) step.targets.push_back(textOf(valueOf(id, where)));
    } else if (step.action == "type") {
        // Both keys must be there, but "text" may be empty.
        step.path = textIn(o, "path", where, true);
        step.text = textIn(o, "text", where, true);
    } else if (step.action == "screenshot") {
        step.text = textIn(o, "file", where, true);
        // Needed on top of textIn, which accepts an empty text as long as the key is present.
        if (step.text.empty()) throw PlayScriptError(where + ": \"file\" is empty");
    } else if (step.action == "use") {
        step.text = textIn(o, "item", where, true);
        if (o.contains("id")) step.itemId = textIn(o, "id", where, true);
    }
    // Actions without a branch, such as "ready", "fire" or "reborn", arrive here with the common
    // fields and defaults alone.
    return step;
}

}  // namespace game::play

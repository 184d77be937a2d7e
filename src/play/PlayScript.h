#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

using PlayValue = std::variant<std::int64_t, double, std::string, bool>;

// One thing the player saw, in arrival order: a kind ("frame", "damage", "message", ...) and its values.
struct PlayEvent {
    std::string kind;
    std::vector<std::pair<std::string, PlayValue>> fields;
    const PlayValue* field(const std::string& name) const;
    std::string text() const;
};

// A colour (components 0 to 255) as play files write it: "#rrggbb".
std::string colourText(int r, int g, int b);

// A play file that cannot be read or names a step or a value the runner does not know; the text names
// the line of the step.
class PlayScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One step of a play file, as read: the action and its arguments. `repeat` is unrolled when the file is
// read, to at most `PlayScript::kMostSteps` steps in all.
struct PlayStep {
    struct Match {
        std::string field;
        std::optional<PlayValue> equals;  // "self", "enemy" and "robotN" stand for those tanks' ids
        std::optional<double> min, max;
    };
    std::string action;
    std::string text;  // the room type of "team", the event kind of "wait", the item of "use", the room of
                       // "enter-local-room", the window of "open-window", the text of "type", the file
                       // of "screenshot"
    std::vector<std::pair<std::string, std::string>> params;  // "open-window": its open parameters
    std::string bigtype = "TEAM";
    bool join = false;   // "team": the team of the last invitation is joined instead of a new one made
    std::string kick;    // "kick": the member asked out ("leader" or "self")
    std::string itemId;  // "use": the id the request names; empty: the player's item of that number
    std::string object;  // "expect": a scene object whose state joins the values; "{id}" is the tank's id
    double seconds = 0;  // "wait" for a time
    float dx = 0, dy = 0, dz = 0;
    float toX = 0, toZ = 0;  // "drive": the point of the level driven to
    float jump = 0;
    std::string axis;                  // "axis": "Horizontal" or "Vertical"
    float value = 0;                   // "axis": held until the next step for that axis
    std::string key;                   // "key"
    std::string touch;                 // "touch": "down", "move", "up" or "click"
    float touchX = 0, touchY = 0;      // "touch" down, move and up: screen pixels
    std::string path;                  // "touch" click and "type": the object path
    bool down = false;                 // "fire-button": pressed (true) or released; "app-pause": paused;
                                       // "hold-room-in": held (true) or let go
    std::optional<double> at;          // seconds from the start of the run before the step runs
    std::string fireAs;                // "cheat": a fire that names another tank
    std::vector<std::string> targets;  // "hit", "forge-hit"
    std::string aim, weapon;           // "volley": the tank aimed at and the weapon named (the turret's);
                                       // "aim": the tank the camera turns to
    std::string shot;                  // "forge-hit": the shot id, "{self}" and "{enemy}" standing for ids
    std::vector<Match> matches;        // "wait" for an event, "expect"
    bool only = false;                 // "wait": another event of that kind first fails the step
    bool away = false;                 // "aim": the camera turns its back to the tank
    std::optional<double> within;      // seconds for this step
    std::uint64_t seed = 0;            // "seed": the engine's random numbers start anew from it
    bool quit = false;                 // "leave": by the room's leave request, as the battle's quit does
    std::optional<int> garage;         // "leave": what the result window tells the garage (IsGoGar 0-3)
    std::optional<double> othersWait;  // "room-in": seconds a held one waits for the others' entry
    int line = 0;                      // where the step stands in its file; 0 when unknown
    std::string where() const;         // "line N" or "a step"
};

// The steps of a play file and the whole time it may take.
struct PlayScript {
    static constexpr std::uint64_t kMostRepeats = 10000;  // the "times" of one "repeat"
    static constexpr std::size_t kMostSteps = 100000;     // the steps of a file, its repeats unrolled
    double timeout = 60;
    // Where the steps start: "" once logged in with the player's services there, "login" at the login
    // screen, before any login.
    std::string from;
    // Whether the engine's log lines are printed as they come; waits for a log line see them either way.
    bool echoLog = true;
    std::vector<PlayStep> steps;
    // Raises PlayScriptError.
    static PlayScript parse(const std::string& json);
};

// A value as play files and the runner's lines write it, and as a number where it is one.
std::string textOf(const PlayValue& v);
std::optional<double> numberOf(const PlayValue& v);

// The n of a text "robotN" (n from 1); 0 for any other text.
std::size_t robotNumber(const std::string& text);

}  // namespace game

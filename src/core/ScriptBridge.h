#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// A value crossing into or out of the script machine.
using ScriptValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using ScriptValues = std::vector<ScriptValue>;

// Calls script functions by dotted name ("GameSetting.Init"). The Lua bridge installs the handler when
// the script machine starts and removes it when it closes; until then there is nothing to call and
// `call` answers nullopt.
class ScriptBridge {
public:
    using Handler = std::function<ScriptValues(std::string_view function, const ScriptValues& args)>;

    static void setHandler(Handler handler);
    static bool available();

    // The function's results, or nullopt when no script machine is running.
    static std::optional<ScriptValues> call(std::string_view function, const ScriptValues& args = {});

    // First result read as a bool / text; `fallback` when there is no machine or no such result.
    static bool callBool(std::string_view function, const ScriptValues& args, bool fallback);
    static std::string callString(std::string_view function, const ScriptValues& args, std::string fallback);
};

}  // namespace game

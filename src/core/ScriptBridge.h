#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/ScriptMachine.h"

namespace game {

// Calls script functions by dotted name ("GameSetting.Init") on the script machine of the running
// engine's services. Without a running engine, or while the machine does not run, there is nothing to
// call and `call` answers nullopt.
class ScriptBridge {
public:
    static bool available();

    // The function's results, or nullopt when no script machine is running.
    static std::optional<ScriptValues> call(std::string_view function, const ScriptValues& args = {});

    // First result read as a bool / text; `fallback` when there is no machine or no such result.
    static bool callBool(std::string_view function, const ScriptValues& args, bool fallback);
    static std::string callString(std::string_view function, const ScriptValues& args, std::string fallback);
};

}  // namespace game

// Any text is a play file: it parses into steps within the caps on repeats and steps, or is refused with
// the play file error, never a crash, a runaway unrolling or undefined behaviour.
#include <string>

#include "FuzzTarget.h"
#include "play/PlayScript.h"

FUZZ_TARGET(play_script) {
    try {
        const auto script = game::PlayScript::parse(std::string(reinterpret_cast<const char*>(data), size));
        if (script.steps.size() > game::PlayScript::kMostSteps) __builtin_trap();
    } catch (const game::PlayScriptError&) {
    }
    return 0;
}

/*
 * Looks up the script machine through the running engine's services on each call and keeps no
 * pointer to it, so an engine or machine that stops is noticed at the next call. The typed calls
 * go through `call` and read the first result.
 */
#include "core/ScriptBridge.h"

#include "base/Services.h"

namespace game {
namespace {

ScriptMachine* machine() {
    auto* engine = engine::Engine::currentOrNull();
    // An engine without a script machine (a tool's, a test's) has no scripts to call.
    return engine ? engine->facility<Services>().find<ScriptMachine>() : nullptr;
}

}  // namespace

bool ScriptBridge::available() {
    auto* m = machine();
    return m && m->running();
}

std::optional<ScriptValues> ScriptBridge::call(std::string_view function, const ScriptValues& args) {
    auto* m = machine();
    if (!m || !m->running()) return std::nullopt;
    return m->call(function, args);
}

bool ScriptBridge::callBool(std::string_view function, const ScriptValues& args, bool fallback) {
    auto results = call(function, args);
    // An empty list means the call returned no values, which also yields the fallback.
    if (!results || results->empty()) return fallback;
    // The type must match exactly: an integer 1 gives the fallback, not true.
    if (auto* b = std::get_if<bool>(&results->front())) return *b;
    return fallback;
}

std::string ScriptBridge::callString(std::string_view function, const ScriptValues& args,
                                     std::string fallback) {
    auto results = call(function, args);
    if (!results || results->empty()) return fallback;
    if (auto* s = std::get_if<std::string>(&results->front())) return *s;
    return fallback;
}

}  // namespace game

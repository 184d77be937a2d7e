#include "core/ScriptBridge.h"

namespace game {
namespace {
ScriptBridge::Handler& handler() {
    static ScriptBridge::Handler h;
    return h;
}
}  // namespace

void ScriptBridge::setHandler(Handler h) { handler() = std::move(h); }

bool ScriptBridge::available() { return static_cast<bool>(handler()); }

std::optional<ScriptValues> ScriptBridge::call(std::string_view function, const ScriptValues& args) {
    if (!handler()) return std::nullopt;
    return handler()(function, args);
}

bool ScriptBridge::callBool(std::string_view function, const ScriptValues& args, bool fallback) {
    auto results = call(function, args);
    if (!results || results->empty()) return fallback;
    if (auto* b = std::get_if<bool>(&results->front())) return *b;
    return fallback;
}

std::string ScriptBridge::callString(std::string_view function, const ScriptValues& args, std::string fallback) {
    auto results = call(function, args);
    if (!results || results->empty()) return fallback;
    if (auto* s = std::get_if<std::string>(&results->front())) return *s;
    return fallback;
}

}  // namespace game

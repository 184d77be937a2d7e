#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// A value crossing into or out of the script machine.
using ScriptValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using ScriptValues = std::vector<ScriptValue>;

// The script machine (the Lua bridge) as the layers below it use it.
class ScriptMachine {
public:
    static constexpr const char* kServiceName = "script machine";
    virtual ~ScriptMachine() = default;

    // Whether a machine runs that script functions can be called on.
    virtual bool running() const = 0;
    // Calls a script function by dotted name ("GameSetting.Init"); nullopt when no machine runs.
    virtual std::optional<ScriptValues> call(std::string_view function, const ScriptValues& args) = 0;
    // Registers the Lua manager ("LuaManager") and the panel manager ("PanelManager") in the script
    // framework's manager registry.
    virtual void registerManagers() = 0;
    // The loader's script start: the registered Lua manager mounts the script bundles (once; a running
    // machine keeps the ones it has), requires "LuaEntry" and calls "GameSetting.Init" with the platform
    // configuration. False when no Lua manager is registered.
    virtual bool startWithAssetBundles(const std::vector<std::string>& bundleNames,
                                       const std::string& platformConfig) = 0;
    // LuaManager::LuaGC and LuaManager::Close.
    virtual void collectGarbage() = 0;
    virtual void close() = 0;
};

}  // namespace game

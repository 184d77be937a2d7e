#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "lua/LuaValue.h"

struct lua_State;

namespace game {

class LuaLoader;
class LuaLooper;

// Owns the one Lua state: opens the native modules the scripts use, binds the script-facing classes,
// mounts the script bundles, runs the looper's frame events and calls script functions by dotted name
// ("LuaUIManager.Open") or by reference. A call before `InitStart` or after `Close` does nothing and
// gives the empty result without a log. A script that fails to load or raises is logged with its
// traceback and the function's name, and the caller gets the empty result.
class LuaManager : public engine::Component {
public:
    static constexpr std::string_view kName = "LuaManager";

    LuaManager();
    ~LuaManager() override;

    // Starts the bridge once with the script bundles to mount, in order.
    void InitStart(const std::vector<std::string>& bundleNames);
    // Loads a module through require; later requires reuse its value.
    void Require(std::string_view module);
    // Loads and runs a script file ("Main" or "ui/Main") through the loader.
    void DoFile(std::string_view file);
    // Runs "Main.lua", then its global function "Main".
    void StartMain();

    // The function's results, or nothing when there is no state or no such function.
    std::optional<LuaValues> CallFunction(std::string_view name, const LuaValues& args);
    // Every argument is pushed, a null one as nil.
    template <class... A>
    void CallFunctionP(std::string_view name, const A&... args) {
        callByName(name, LuaValues{LuaValue(args)...}, 0);
    }
    // The reference stays the caller's.
    template <class... A>
    void CallFunctionP(const std::shared_ptr<LuaFunction>& function, const A&... args) {
        callByRef(function, LuaValues{LuaValue(args)...}, 0);
    }
    // The argument is pushed only when it is not null; the first result read as a boolean.
    bool CallFunctionPRetBool(std::string_view name, const LuaValue& arg = {});
    bool CallFunctionPRetBool(const std::shared_ptr<LuaFunction>& function, const LuaValue& arg = {});
    // Only the non-null arguments are pushed, in order; the first result read as a table.
    std::shared_ptr<LuaTable> CallFunctionPRetLuaTablle(std::string_view name, const LuaValue& a1 = {},
                                                        const LuaValue& a2 = {}, const LuaValue& a3 = {},
                                                        const LuaValue& a4 = {}, const LuaValue& a5 = {},
                                                        const LuaValue& a6 = {});
    // Only the non-null arguments are pushed; the first result converted to T (bool, a number type or
    // text; any other T gives its default). The by-reference form releases the reference.
    template <class T>
    T CallFunctionPRet(std::string_view name, const LuaValue& a1 = {}, const LuaValue& a2 = {},
                       const LuaValue& a3 = {}) {
        return resultAs<T>(callForFirst(name, nullptr, nonNull({a1, a2, a3})), name);
    }
    template <class T>
    T CallFunctionPRet(const std::shared_ptr<LuaFunction>& function, const LuaValue& a1 = {},
                       const LuaValue& a2 = {}, const LuaValue& a3 = {}) {
        auto result = callForFirst({}, function, nonNull({a1, a2, a3}));
        if (function) function->Release();
        return resultAs<T>(std::move(result), "function reference");
    }

    // A call in the script bridge's terms: the function's results as plain values (references and
    // records as nil), empty when it did not run.
    ScriptValues callScript(std::string_view function, const ScriptValues& args);
    // The start-up's part: every script bundle of the asset folder, then "LuaEntry" and
    // "GameSetting.Init" with the platform configuration text (the version check's reply).
    void startWithAssetBundles(const std::string& platformConfig);
    // The same with the script bundles the loader's asset list names.
    void startWithAssetBundles(const std::vector<std::string>& bundleNames,
                               const std::string& platformConfig);

    // A full garbage collection, when the state exists. Also run when a level has loaded.
    void LuaGC();
    // Destroys the looper and the state; nothing restarts the bridge afterwards.
    void Close();

    bool running() const;
    lua_State* state() const;
    const LuaLoader* loader() const { return loader_.get(); }
    const std::weak_ptr<LuaStateHandle>& handle() const { return weakHandle_; }

    // Calls by name and by reference with the arguments as given; the results, or nothing when the call
    // did not run (no state, no function, a script error).
    std::optional<LuaValues> callByName(std::string_view name, const LuaValues& args, int results);
    // "Module:method": the module's function called with the module table first.
    std::optional<LuaValues> callMethodByName(std::string_view name, std::size_t colon, const LuaValues& args,
                                              int results);
    std::optional<LuaValues> callByRef(const std::shared_ptr<LuaFunction>& function, const LuaValues& args,
                                       int results);
    // Calls the function that is on top of the stack; `what` names it in the logs.
    std::optional<LuaValues> callTop(std::string_view what, const LuaValues& args, int results);

    void OnLevelWasLoaded(std::string_view levelName) override;
    void OnDestroy() override;

    // A result converted to T (bool, a number type or text; other types give their default). A result of
    // another kind is logged and gives the default.
    template <class T>
    static T resultAs(std::optional<LuaValue> result, std::string_view what) {
        if (!result) return T{};
        if constexpr (std::same_as<T, bool>) {
            if (const auto* b = result->as<bool>()) return *b;
            if (result->isNil()) return false;
            logWrongResult(what, "a boolean");
        } else if constexpr (std::is_arithmetic_v<T>) {
            if constexpr (std::integral<T>)
                if (const auto* i = result->as<std::int64_t>()) return static_cast<T>(*i);
            if (const auto n = result->number()) return static_cast<T>(*n);
            logWrongResult(what, "a number");
        } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::optional<std::string>>) {
            if (const auto* s = result->as<std::string>()) return *s;
            if (result->isNil()) return T{};
            logWrongResult(what, "a text");
        }
        return T{};
    }

private:
    static LuaValues nonNull(std::initializer_list<LuaValue> args);
    std::optional<LuaValue> callForFirst(std::string_view name, const std::shared_ptr<LuaFunction>& function,
                                         const LuaValues& args);
    static void logWrongResult(std::string_view what, std::string_view expected);

    void openModules();
    void installLoader();

    std::shared_ptr<LuaStateHandle> handle_;
    std::weak_ptr<LuaStateHandle> weakHandle_;
    std::unique_ptr<LuaLoader> loader_;
    engine::Ref<LuaLooper> loop_;
};

}  // namespace game

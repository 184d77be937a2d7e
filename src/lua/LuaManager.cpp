/*
 * Owns the scripts' Lua state from opening to closing and carries calls between native code and
 * scripts. InitStart must come first: it opens the state, narrows the standard libraries, points
 * require at the mounted bundles and adds the looper that fires the frame events. Calls by name or
 * by reference put one function on the Lua stack and end in callTop, which runs it protected, logs
 * an error and removes what the call used. Before InitStart and after Close these calls return
 * nothing, because no state is running.
 */
#include "lua/LuaManager.h"

#include <lua.hpp>

#include <algorithm>

#include "base/Services.h"
#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "lua/LuaBindings.h"
#include "lua/LuaLoader.h"
#include "lua/LuaLooper.h"
#include "lua/LuaRuntime.h"
#include "lua/ScriptClasses.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lpeg(lua_State* L);
int luaopen_bit(lua_State* L);
}

namespace game {
namespace {

// Message handler for lua_pcall. It runs before the failed call's stack is unwound, so the trace
// shows where the error arose; an error object that is not a string is first turned into text.
int traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    luaL_traceback(L, L, message ? message : luaL_tolstring(L, 1, nullptr), 1);
    return 1;
}

// The searcher of require: a module "a.b.c" is the asset "c.lua.bytes" of the bundle "lua_a_b".
int bundleSearcher(lua_State* L) {
    const auto* loader = static_cast<const LuaLoader*>(lua_touserdata(L, lua_upvalueindex(1)));
    const char* name = luaL_checkstring(L, 1);
    int status = LUA_ERRFILE;
    {
        std::string path(name);
        std::replace(path.begin(), path.end(), '.', '/');
        const auto [bundle, asset] = LuaLoader::locate(path);
        if (const auto bytes = loader->ReadFile(path)) {
            // The "@" marks the chunk name as a file name in error messages, and "t" refuses
            // precompiled chunks.
            status = luaL_loadbufferx(L, bytes->data(), bytes->size(), ("@" + path + ".lua").c_str(), "t");
        } else {
            // A string instead of a loader function tells require to go on; it puts these texts
            // into its own error when no searcher succeeds.
            lua_pushstring(L, ("\n\tno asset '" + asset + "' in a mounted bundle '" + bundle + "'").c_str());
            return 1;
        }
    }
    // lua_error does not return and may jump past C++ destructors, so the strings above live in an
    // inner block that has already ended.
    if (status != LUA_OK) return lua_error(L);
    // The second result is passed by require to the chunk as an extra argument.
    lua_pushstring(L, name);
    return 2;
}

}  // namespace

LuaManager::LuaManager() = default;
LuaManager::~LuaManager() {
    Close();
}

bool LuaManager::running() const {
    return handle_ && handle_->L;
}

lua_State* LuaManager::state() const {
    return running() ? handle_->L : nullptr;
}

void LuaManager::InitStart(const std::vector<std::string>& bundleNames) {
    // A repeated call while open does nothing. Close resets the loader, so a call after it builds
    // a new state.
    if (loader_ && handle_) return;
    loader_ = std::make_unique<LuaLoader>(engine::Application::streamingAssetsPath());
    handle_ = std::make_shared<LuaStateHandle>();
    weakHandle_ = handle_;
    handle_->L = luaL_newstate();
    lua_State* L = handle_->L;
    luaL_openlibs(L);
    openModules();
    // Needs loader_ to exist already, because the searcher stores its pointer.
    installLoader();
    lua_settop(L, 0);
    LuaBindings::bindAll(L);
    if (auto* classes = Services::current().find<ScriptClasses>()) classes->bindClasses(L);
    LuaRuntime::open(L);
    Logger::Log("LuaState ready", "white");
    // Mounting after the searcher is installed is fine, as it asks the loader anew at each
    // require.
    for (const auto& name : bundleNames) loader_->AddBundle(name);
    if (auto* object = gameObject()) {
        loop_ = object->AddComponent<LuaLooper>();
        loop_->setManager(this);
    }
}

void LuaManager::openModules() {
    lua_State* L = handle_->L;
    // No raw sockets, no commands of the system and no native code loaded at run time.
    lua_getglobal(L, "os");
    lua_pushnil(L);
    lua_setfield(L, -2, "execute");
    lua_pop(L, 1);
    lua_getglobal(L, "io");
    lua_pushnil(L);
    lua_setfield(L, -2, "popen");
    lua_pop(L, 1);
    lua_getglobal(L, "package");
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "cpath");
    lua_pop(L, 1);
    // Files are read only through the loader and Util; neither compiles binary chunks.
    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");

    // The final 0 enters the module in package.loaded for require without making it a global.
    luaL_requiref(L, "lpeg", luaopen_lpeg, 0);
    lua_pop(L, 1);
    // The scripts' 32-bit operations ("bit.band", ...), also a global as they call it.
    luaL_requiref(L, "bit", luaopen_bit, 1);
    lua_pop(L, 1);
    luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
    // Called directly, the open function leaves its module table on this stack, and lua_setfield
    // then moves it into package.loaded.
    luaopen_cjson(L);
    lua_setfield(L, -2, "cjson");
    luaopen_cjson_safe(L);
    lua_setfield(L, -2, "cjson.safe");
    lua_pop(L, 1);
}

void LuaManager::installLoader() {
    lua_State* L = handle_->L;
    // package.searchers = { preload, bundles }: the file and C searchers go.
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "searchers");
    // The old list's first entry, the preload searcher, moves into a new table that replaces the
    // whole list.
    lua_rawgeti(L, -1, 1);
    lua_newtable(L);
    lua_insert(L, -2);
    lua_rawseti(L, -2, 1);
    // The closure holds a bare pointer, so the loader must outlive the state; Close resets it only
    // after lua_close.
    lua_pushlightuserdata(L, loader_.get());
    lua_pushcclosure(L, bundleSearcher, 1);
    lua_rawseti(L, -2, 2);
    // The stack is now package, old list, new list, so -3 is package.
    lua_setfield(L, -3, "searchers");
    lua_pop(L, 2);
}

void LuaManager::Require(std::string_view module) {
    lua_State* L = state();
    if (!L) return;
    lua_getglobal(L, "require");
    callTop("require " + std::string(module), {LuaValue(module)}, 0);
}

void LuaManager::DoFile(std::string_view file) {
    lua_State* L = state();
    if (!L) return;
    std::string path(file);
    // The suffix is removed so that the chunk name below does not end in ".lua.lua"; locate() adds
    // it again for the asset.
    if (path.ends_with(".lua")) path.resize(path.size() - 4);
    const auto bytes = loader_->ReadFile(path);
    if (!bytes) {
        engine::Debug::LogError("LuaException: cannot open " + std::string(file));
        return;
    }
    if (luaL_loadbufferx(L, bytes->data(), bytes->size(), ("@" + path + ".lua").c_str(), "t") != LUA_OK) {
        engine::Debug::LogError("LuaException: " + std::string(file) + ": " + lua_tostring(L, -1));
        lua_pop(L, 1);
        return;
    }
    // The chunk runs on each call, as nothing is entered in package.loaded the way require does.
    callTop(file, {}, 0);
}

void LuaManager::StartMain() {
    DoFile("Main.lua");
    CallFunctionP("Main");
}

// Expects the function on top of the stack and takes it off on every path. A negative `results`
// asks for all results. Returns nothing after an error, but an empty list when the call succeeded
// without results, so callers can tell the two apart.
std::optional<LuaValues> LuaManager::callTop(std::string_view what, const LuaValues& args, int results) {
    lua_State* L = handle_->L;
    const int base = lua_gettop(L);  // the function
    lua_pushcfunction(L, traceback);
    // The handler goes below the function: with the function at index 3, the handler takes 3 and
    // the function moves to 4. Results later start at 4, and settop(2) clears everything.
    lua_insert(L, base);
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 8)) {
        lua_settop(L, base - 1);
        engine::Debug::LogError("LuaException: " + std::string(what) + ": too many arguments");
        return std::nullopt;
    }
    for (const auto& arg : args) luavalue::push(L, arg);
    const int status = lua_pcall(L, static_cast<int>(args.size()), results < 0 ? LUA_MULTRET : results, base);
    if (status != LUA_OK) {
        const char* message = lua_tostring(L, -1);
        // Copied before settop, since the message may be collected once it leaves the stack.
        const std::string text = message ? message : "(error object is not a string)";
        lua_settop(L, base - 1);
        engine::Debug::LogError("LuaException: " + std::string(what) + ": " + text);
        return std::nullopt;
    }
    LuaValues out;
    // Values that refer to Lua objects get the weak handle, so they do not keep the state alive.
    for (int i = base + 1; i <= lua_gettop(L); ++i) out.push_back(luavalue::read(L, i, weakHandle_));
    lua_settop(L, base - 1);
    return out;
}

// Follows a dotted name from the global table: "UpdateBeat.Fire" fetches UpdateBeat, then its
// field Fire. Each round replaces the parent table with the value found, so just one value is left
// on the stack.
std::optional<LuaValues> LuaManager::callByName(std::string_view name, const LuaValues& args, int results) {
    lua_State* L = state();
    if (!L) return std::nullopt;
    lua_pushglobaltable(L);
    std::size_t start = 0;
    while (true) {
        const auto dot = name.find('.', start);
        const std::string_view part =
            name.substr(start, dot == std::string_view::npos ? name.npos : dot - start);
        if (!lua_istable(L, -1)) break;
        lua_pushlstring(L, part.data(), part.size());
        // A raw read runs no metamethods, so script code cannot raise an error here, outside the
        // protected call.
        lua_rawget(L, -2);
        lua_remove(L, -2);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        // Tried only after the dotted walk found no function; "Shop:Open" is then split at its
        // last colon, index 4.
        if (const auto colon = name.rfind(':'); colon != std::string_view::npos)
            return callMethodByName(name, colon, args, results);
        engine::Debug::LogError("[Lua] function not found: " + std::string(name));
        return std::nullopt;
    }
    return callTop(name, args, results);
}

std::optional<LuaValues> LuaManager::callMethodByName(std::string_view name, std::size_t colon,
                                                      const LuaValues& args, int results) {
    // "Module:method" is the script's method form: the module table goes first.
    lua_State* L = state();
    const std::string table(name.substr(0, colon));
    lua_getglobal(L, table.c_str());
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        engine::Debug::LogError("[Lua] function not found: " + std::string(name));
        return std::nullopt;
    }
    const std::string method(name.substr(colon + 1));
    // Unlike the dotted walk this honours __index, so methods inherited through a metatable are
    // found.
    lua_getfield(L, -1, method.c_str());
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 2);
        engine::Debug::LogError("[Lua] function not found: " + std::string(name));
        return std::nullopt;
    }
    lua_insert(L, -2);  // the function below its table
    LuaValues withSelf;
    withSelf.reserve(args.size());
    // Takes the table off the stack into the registry, leaving the function on top as callTop
    // expects. The table then returns as the first argument.
    const int self = luaL_ref(L, LUA_REGISTRYINDEX);
    withSelf.emplace_back(std::make_shared<LuaTable>(weakHandle_, self));
    withSelf.insert(withSelf.end(), args.begin(), args.end());
    return callTop(name, withSelf, results);
}

std::optional<LuaValues> LuaManager::callByRef(const std::shared_ptr<LuaFunction>& function,
                                               const LuaValues& args, int results) {
    if (!running() || !function || !function->pushInto(handle_->L)) return std::nullopt;
    return callTop("function reference", args, results);
}

// Drops nil arguments and closes the gaps: {1, nil, 3} reaches the script as 1, 3.
LuaValues LuaManager::nonNull(std::initializer_list<LuaValue> args) {
    LuaValues out;
    for (const auto& a : args)
        if (!a.isNil()) out.push_back(a);
    return out;
}

std::optional<LuaValue> LuaManager::callForFirst(std::string_view name,
                                                 const std::shared_ptr<LuaFunction>& function,
                                                 const LuaValues& args) {
    // A given function takes precedence over the name. One result is requested, so a function that
    // returns nothing yields nil, while a failed call yields no value.
    auto results = function ? callByRef(function, args, 1) : callByName(name, args, 1);
    if (!results || results->empty()) return std::nullopt;
    return std::move(results->front());
}

void LuaManager::logWrongResult(std::string_view what, std::string_view expected) {
    engine::Debug::LogError("LuaException: " + std::string(what) + ": the result is not " +
                            std::string(expected));
}

bool LuaManager::CallFunctionPRetBool(std::string_view name, const LuaValue& arg) {
    return resultAs<bool>(callForFirst(name, nullptr, nonNull({arg})), name);
}

bool LuaManager::CallFunctionPRetBool(const std::shared_ptr<LuaFunction>& function, const LuaValue& arg) {
    if (!function) return false;
    return resultAs<bool>(callForFirst({}, function, nonNull({arg})), "function reference");
}

std::shared_ptr<LuaTable> LuaManager::CallFunctionPRetLuaTablle(std::string_view name, const LuaValue& a1,
                                                                const LuaValue& a2, const LuaValue& a3,
                                                                const LuaValue& a4, const LuaValue& a5,
                                                                const LuaValue& a6) {
    auto result = callForFirst(name, nullptr, nonNull({a1, a2, a3, a4, a5, a6}));
    // A failed call or a nil result gives null without a further message; only a result of another
    // type is logged as wrong.
    if (!result || result->isNil()) return nullptr;
    if (const auto* table = result->as<std::shared_ptr<LuaTable>>()) return *table;
    logWrongResult(name, "a table");
    return nullptr;
}

std::optional<LuaValues> LuaManager::CallFunction(std::string_view name, const LuaValues& args) {
    return callByName(name, args, -1);
}

ScriptValues LuaManager::callScript(std::string_view function, const ScriptValues& args) {
    LuaValues in(args.begin(), args.end());
    ScriptValues out;
    // A failed call gives an empty list, just like one without results.
    if (auto results = callByName(function, in, -1))
        for (const auto& r : *results) out.push_back(r.toScriptValue());
    return out;
}

void LuaManager::startWithAssetBundles(const std::string& platformConfig) {
    startWithAssetBundles(LuaLoader::bundlesIn(engine::Application::streamingAssetsPath()), platformConfig);
}

void LuaManager::startWithAssetBundles(const std::vector<std::string>& bundleNames,
                                       const std::string& platformConfig) {
    // The order matters: require needs the mounted bundles, and GameSetting.Init is looked up only
    // after the entry script has run. A failing Require is logged and does not stop the next step.
    InitStart(bundleNames);
    Require("LuaEntry");
    CallFunctionP("GameSetting.Init", platformConfig);
}

void LuaManager::LuaGC() {
    if (lua_State* L = state()) lua_gc(L, LUA_GCCOLLECT, 0);
}

void LuaManager::OnLevelWasLoaded(std::string_view) {
    // The level left behind is the scripts' garbage too: collected now, behind the loading screen, so
    // the next level starts from what is live instead of from the heap's peak of every level before.
    LuaGC();
}

// May run more than once, from OnDestroy and again from the destructor: the looper and state are
// tested first, and resetting an empty loader does nothing. The looper goes first, so no more
// frame events are fired into the closing state.
void LuaManager::Close() {
    if (auto* looper = loop_.get()) engine::Object::Destroy(looper);
    loop_.reset();
    if (handle_ && handle_->L) {
        lua_State* L = handle_->L;
        handle_->L = nullptr;  // references released from here on leave the closing state alone
        lua_close(L);
    }
    loader_.reset();
}

void LuaManager::OnDestroy() {
    Close();
}

}  // namespace game

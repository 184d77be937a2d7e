/*
 * Builds script tables and functions from C++ values, calls script functions by name, reference or
 * table member, and adds conversions, random numbers, digests and file reads confined to the
 * application's folders. Functions that need the running state get it through luaManager() and
 * give up quietly when that is null. The New... builders leave one value on the Lua stack, which
 * luaL_ref pops into the registry, so the stack ends level and the returned wrapper carries the
 * reference. Functions that read a table push it first and must pop all they pushed before
 * returning.
 */
#include "lua/Util.h"

#include <lua.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>
#include <random>

#include "base/Errors.h"
#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UnusedAssets.h"
#include "lua/LuaBinder.h"
#include "lua/LuaObjects.h"
#include "lua/LuaProtocol.h"
#include "lua/ManagerRegistry.h"
#include "platform/Digest.h"

namespace game {
namespace {

// The arguments up to the last non-null one.
LuaValues upToLast(std::initializer_list<LuaValue> args) {
    // Nils in the middle stay so that later arguments keep their position: {a, nil, b, nil}
    // becomes {a, nil, b}.
    LuaValues out(args);
    while (!out.empty() && out.back().isNil()) out.pop_back();
    return out;
}

// Runs under lua_pcall with the table at index 1 and the key on top; lua_gettable swaps the key
// for the value and follows __index, whose errors end up at the pcall.
int getField(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

using Action = std::function<void()>;

// Lua owns the memory of the userdata and frees it itself, so only the destructor is run here.
int actionGc(lua_State* L) {
    static_cast<Action*>(lua_touserdata(L, 1))->~Action();
    return 0;
}

int runAction(lua_State* L) {
    // NewFunction hands over a single upvalue, yet it is read at index 2, so this relies on how
    // LuaBinder::pushFunction numbers the upvalues. The action runs from a copy, independent of
    // the stored one.
    const Action action = *static_cast<Action*>(lua_touserdata(L, lua_upvalueindex(2)));
    if (action) action();
    return 0;
}

// Seeded once, on first use, and shared by both Random overloads, which therefore draw from one
// sequence.
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}

// Numbers and numeric texts as a double; booleans as 1 or 0; nil as 0.
double numberOf(const LuaValue& value, const char* what) {
    if (value.isNil()) return 0;
    if (const auto n = value.number()) return *n;
    if (const auto* b = value.as<bool>()) return *b ? 1 : 0;
    if (const auto* s = value.as<std::string>()) {
        // strtod sets errno on a range error but does not clear it, hence the reset. The whole
        // text must be consumed: "12.5" passes, while "12x", "" and "1e999" fall through to the
        // throw.
        errno = 0;
        char* end = nullptr;
        const double d = std::strtod(s->c_str(), &end);
        if (!s->empty() && end && *end == '\0' && errno == 0) return d;
    }
    throw FormatError(std::string("not convertible to ") + what);
}

template <class T>
T integerOf(const LuaValue& value, const char* what) {
    // Integers are checked and cast without passing through a double, which cannot hold every
    // 64-bit value beyond 2^53 exactly.
    if (const auto* i = value.as<std::int64_t>()) {
        if (*i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max())
            throw FormatError(std::string("out of the range of ") + what);
        return static_cast<T>(*i);
    }
    const double d = std::nearbyint(numberOf(value, what));  // a midpoint goes to the even number
    // The upper bound is written as -min, 2^31 or 2^63, because a double holds that exactly, while
    // the largest 64-bit integer would round up to 2^63 and let an overflowing value through. For
    // 32 bits, 2147483647.5 rounds to 2147483648 and is refused. The negated test also refuses
    // NaN, for which both comparisons are false.
    if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
          d < -static_cast<double>(std::numeric_limits<T>::min())))
        throw FormatError(std::string("out of the range of ") + what);
    return static_cast<T>(d);
}

std::optional<std::filesystem::path> resolved(const std::string& path) {
    // A NUL would end the name the system opens before the part that was checked.
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist, so a missing file can
    // still be placed inside or outside a folder.
    auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) return std::nullopt;
    return p;
}

// Takes a null start as well as a failed search, which spares Child and Peer their own checks.
engine::GameObject* found(engine::Transform* under, std::string_view path) {
    auto* t = under ? under->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

engine::GameObject* Util::Child(engine::Object* parent, std::string_view path) {
    return found(LuaObjects::transformOf(parent), path);
}

engine::GameObject* Util::Peer(engine::Object* object, std::string_view path) {
    auto* t = LuaObjects::transformOf(object);
    // The search starts at the parent, so the path names siblings, or the object itself; without a
    // parent the result is null.
    return found(t ? t->parent() : nullptr, path);
}

void Util::ClearChild(engine::Transform* transform) {
    if (!transform) return;
    // Counting down keeps the indexes still to be visited right whether or not Destroy takes a
    // child out of the list at once.
    for (int i = transform->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(transform->GetChild(i)->gameObject());
}

std::shared_ptr<LuaTable> Util::NewTextTable(
    const std::vector<std::pair<std::string, std::string>>& entries) {
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L) return nullptr;
    // The two sizes only reserve room: no array slots and one hash slot per entry. A repeated key
    // leaves the last value.
    lua_createtable(L, 0, static_cast<int>(entries.size()));
    for (const auto& [key, value] : entries) {
        // The value is pushed with its length and may contain NUL characters; the key goes in as a
        // C string and ends at its first NUL.
        lua_pushlstring(L, value.data(), value.size());
        lua_setfield(L, -2, key.c_str());
    }
    // luaL_ref pops the table and stores it in the registry, which keeps it from being collected
    // until the reference is released.
    return std::make_shared<LuaTable>(manager->handle(), luaL_ref(L, LUA_REGISTRYINDEX));
}

std::shared_ptr<LuaTable> Util::NewTable(const std::vector<std::pair<std::string, LuaValue>>& entries) {
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L) return nullptr;
    lua_createtable(L, 0, static_cast<int>(entries.size()));
    for (const auto& [key, value] : entries) {
        // Must leave exactly one value, which lua_setfield then pops. A nil value leaves its key
        // absent from the new table.
        luavalue::push(L, value);
        lua_setfield(L, -2, key.c_str());
    }
    return std::make_shared<LuaTable>(manager->handle(), luaL_ref(L, LUA_REGISTRYINDEX));
}

std::shared_ptr<LuaFunction> Util::NewFunction(std::function<void()> action) {
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L) return nullptr;
    // The action is constructed inside memory that Lua owns. The metatable with __gc is attached
    // only afterwards, so the collector cannot run the destructor on raw memory.
    new (lua_newuserdatauv(L, sizeof(Action), 0)) Action(std::move(action));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, actionGc);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    // The userdata on top becomes an upvalue of the function, which ties the action's life to it:
    // once the function is unreachable, a collection runs actionGc.
    LuaBinder::pushFunction(L, runAction, 1);
    return std::make_shared<LuaFunction>(manager->handle(), luaL_ref(L, LUA_REGISTRYINDEX));
}

std::shared_ptr<LuaTable> Util::NewTextList(const std::vector<std::string>& texts) {
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L) return nullptr;
    lua_createtable(L, static_cast<int>(texts.size()), 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        lua_pushlstring(L, texts[i].data(), texts[i].size());
        // Lua arrays start at 1, so texts[0] goes to index 1.
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    return std::make_shared<LuaTable>(manager->handle(), luaL_ref(L, LUA_REGISTRYINDEX));
}

std::shared_ptr<LuaTable> Util::NewRecordTable(const RecordList& records) {
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L) return nullptr;
    pushRecords(L, records);
    return std::make_shared<LuaTable>(manager->handle(), luaL_ref(L, LUA_REGISTRYINDEX));
}

void Util::pushRecords(lua_State* L, const RecordList& records) {
    lua_createtable(L, static_cast<int>(records.size()), 0);
    lua_Integer n = 0;
    for (const auto& record : records) {
        if (!record) continue;
        LuaProtocol::push(L, record);
        // The index advances only for stored records: {a, null, b} becomes [1] = a, [2] = b. The
        // list's full size serves merely as the reservation above.
        lua_rawseti(L, -2, ++n);
    }
}

// A registered manager that is not running is reported as null too, so one null test covers both
// cases for the callers.
LuaManager* Util::luaManager() {
    auto* manager = ManagerRegistry::Get<LuaManager>(LuaManager::kName);
    return manager && manager->running() ? manager : nullptr;
}

std::optional<LuaValues> Util::CallMethod(std::string_view module, std::string_view function,
                                          const LuaValues& args) {
    auto* manager = luaManager();
    if (!manager) return std::nullopt;
    // The script function is addressed by its dotted name: "Shop" and "Open" become "Shop.Open".
    return manager->CallFunction(std::string(module) + "." + std::string(function), args);
}

void Util::CallMethodP(std::string_view name, const LuaValue& a1, const LuaValue& a2, const LuaValue& a3,
                       const LuaValue& a4, const LuaValue& a5, const LuaValue& a6) {
    if (auto* manager = luaManager()) manager->callByName(name, upToLast({a1, a2, a3, a4, a5, a6}), 0);
}

void Util::CallMethodP(const std::shared_ptr<LuaFunction>& function, const LuaValue& a1, const LuaValue& a2,
                       const LuaValue& a3, const LuaValue& a4, const LuaValue& a5) {
    if (auto* manager = luaManager()) manager->callByRef(function, upToLast({a1, a2, a3, a4, a5}), 0);
}

// Returns the member as a new registry reference, which CallMethodP and CallMethodPRetBool release
// after their call. A null or released table and a missing function each log their own warning;
// without a running manager the result is null with no warning.
std::shared_ptr<LuaFunction> Util::tableFunction(const std::shared_ptr<LuaTable>& table,
                                                 std::string_view name, std::string_view emptyWarning,
                                                 std::string_view missWarning) {
    auto* manager = luaManager();
    if (!manager) return nullptr;
    if (!table || table->released()) {
        Logger::LogWarning(emptyWarning, "yellow");
        return nullptr;
    }
    lua_State* L = manager->state();
    std::shared_ptr<LuaFunction> function;
    // Through the table's metatable (controller classes inherit their methods), protected: a failing
    // __index is logged instead of ending the process.
    lua_pushcfunction(L, getField);
    if (table->pushInto(L)) {
        lua_pushlstring(L, name.data(), name.size());
        if (lua_pcall(L, 2, 1, 0) != LUA_OK) {
            engine::Debug::LogError("LuaException: " + std::string(name) + ": " + lua_tostring(L, -1));
        } else if (lua_isfunction(L, -1)) {
            function = std::make_shared<LuaFunction>(manager->handle(), luaL_ref(L, LUA_REGISTRYINDEX));
            lua_pushnil(L);
        }
    }
    // One value is left on every path: getField itself if the table could not be pushed, the error
    // message, a value that is no function, or the nil that stands in for the function luaL_ref
    // popped. Without that nil this pop would take a value belonging to the caller.
    lua_pop(L, 1);
    if (!function) Logger::LogWarning(std::string(missWarning) + std::string(name), "yellow");
    return function;
}

void Util::CallMethodP(const std::shared_ptr<LuaTable>& table, std::string_view name, const LuaValue& a1,
                       const LuaValue& a2, const LuaValue& a3, const LuaValue& a4) {
    auto function = tableFunction(table, name, "CallMethodP table is empty ", "[BUG]Lua miss function: ");
    if (!function) return;
    // The table goes first as self, like table:name(a1, ...) in a script. Being non-nil, it
    // survives the trimming even when no other argument is given.
    luaManager()->callByRef(function, upToLast({LuaValue(table), a1, a2, a3, a4}), 0);
    function->Release();
}

bool Util::CallMethodPRetBool(const std::shared_ptr<LuaTable>& table, std::string_view name,
                              const LuaValue& arg) {
    auto* manager = luaManager();
    if (!manager) return false;
    // A null table is handled before tableFunction, so it selects the global function without a
    // warning; a released table still goes on and is warned about.
    if (!table) return manager->CallFunctionPRetBool(name, arg);
    auto function = tableFunction(table, name, "CallMethodP table is empty ", "Lua miss function: ");
    if (!function) return false;
    const bool result = manager->CallFunctionPRetBool(function, arg);
    function->Release();
    return result;
}

std::shared_ptr<LuaTable> Util::CallMethodPRetLuaTablle(std::string_view name, const LuaValue& a1,
                                                        const LuaValue& a2, const LuaValue& a3,
                                                        const LuaValue& a4, const LuaValue& a5,
                                                        const LuaValue& a6) {
    auto* manager = luaManager();
    return manager ? manager->CallFunctionPRetLuaTablle(name, a1, a2, a3, a4, a5, a6) : nullptr;
}

LuaValues Util::arrayOf(const LuaTable& table) {
    LuaValues out;
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L || !table.pushInto(L)) return out;
    // Raw length and raw reads bypass metamethods. In a table with holes the length may be any
    // border, so elements after a nil can be left out.
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, -1));
    for (lua_Integer i = 1; i <= n; ++i) {
        lua_rawgeti(L, -1, i);
        out.push_back(luavalue::read(L, -1, manager->handle()));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
}

bool Util::setInSubTable(const LuaTable& table, const std::string& sub, const std::string& key,
                         const LuaValue& value) {
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L || !table.pushInto(L)) return false;
    // lua_getfield follows __index, so the sub-table may be an inherited one, and the value is
    // then set there.
    const bool found = lua_getfield(L, -1, sub.c_str()) == LUA_TTABLE;
    if (found) {
        luavalue::push(L, value);
        lua_setfield(L, -2, key.c_str());
    }
    // lua_getfield pushes something even on a miss, a nil, so there are two values to remove
    // either way.
    lua_pop(L, 2);
    return found;
}

std::vector<std::pair<std::string, LuaValue>> Util::entriesOf(const LuaTable& table) {
    std::vector<std::pair<std::string, LuaValue>> out;
    auto* manager = luaManager();
    lua_State* L = manager ? manager->state() : nullptr;
    if (!L || !table.pushInto(L)) return out;
    // A nil key starts the traversal. In each round the stack holds the table, the key and the
    // value.
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        const int k = lua_type(L, -2);
        if (k == LUA_TSTRING || k == LUA_TNUMBER) {
            // A copy, so that lua_tostring does not turn a number key into text under lua_next.
            lua_pushvalue(L, -2);
            std::string key = lua_tostring(L, -1);
            lua_pop(L, 1);
            // The result is a list, not a map: a table with both the number 1 and the text "1" as
            // keys gives two entries named "1".
            out.emplace_back(std::move(key), luavalue::read(L, -1, manager->handle()));
        }
        // Only the value goes; lua_next needs the key to find the next pair. After the last pair
        // it pops the key itself, leaving the table alone.
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
}

// Only the pointer passed in is reset; copies held elsewhere still point to the released table. A
// table that was already released is left in place, not set to null.
void Util::SafeRelease(std::shared_ptr<LuaTable>& table) {
    if (table && !table->released()) {
        table->Release();
        table = nullptr;
    }
}

void Util::ClearMemory() {
    // The core has no collected heap of its own; the engine's caches and the scripts' heap are freed.
    if (auto* running = engine::Engine::currentOrNull()) engine::unloadUnusedAssets(*running);
    if (auto* manager = luaManager()) manager->LuaGC();
}

std::int32_t Util::Int(const LuaValue& value) {
    return integerOf<std::int32_t>(value, "a 32-bit integer");
}

std::int64_t Util::Long(const LuaValue& value) {
    return integerOf<std::int64_t>(value, "a 64-bit integer");
}

float Util::Float(const LuaValue& value) {
    // Narrowed to float first, so the rounding sees the value a float can hold. 0.125 gives 12.5,
    // rounds to 12 and returns 0.12; 0.375 gives 37.5, rounds to 38 and returns 0.38.
    const double x = static_cast<float>(numberOf(value, "a float"));
    return static_cast<float>(std::nearbyint(x * 100.0) / 100.0);
}

int Util::Random(int min, int max) {
    // The distribution needs its lower bound not above its upper one, so an empty or reversed
    // range returns min. Its bounds are inclusive, hence max - 1: Random(0, 3) draws 0, 1 or 2.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

float Util::Random(float min, float max) {
    if (!(max > min)) return min;
    // This distribution leaves out its upper bound; moving it to the next float above max makes
    // max itself possible.
    return std::uniform_real_distribution<float>(
        min, std::nextafter(max, std::numeric_limits<float>::max()))(generator());
}

std::string Util::Uid(std::string_view text) {
    const auto at = text.rfind('_');
    // "item_a_12" gives "12", "item_" gives an empty text, and a text without "_" comes back
    // whole.
    return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

std::int64_t Util::GetTime() {
    return engine::Engine::currentClock().utcMilliseconds();
}

std::string Util::md5(std::string_view text) {
    return md5Hex(text);
}

bool Util::insideAppFolders(const std::filesystem::path& path) {
    const auto target = resolved(path.string());
    if (!target) return false;
    for (const std::string* root :
         {&engine::Application::persistentDataPath(), &engine::Application::temporaryCachePath(),
          &engine::Application::streamingAssetsPath()}) {
        const auto base = resolved(*root);
        if (!base) continue;
        // Compared by path parts, not by characters: under the root /data/app, /data/app/x gives
        // "x" and is inside, while /data/appx gives "../appx" and is not. The root itself gives
        // "." and counts as inside.
        const auto rel = target->lexically_relative(*base);
        if (!rel.empty() && *rel.begin() != "..") return true;
    }
    return false;
}

std::string Util::md5file(const std::string& path) {
    if (!insideAppFolders(path))
        throw ScriptError("md5file() fail, error:" + path + " lies outside the application's folders");
    // Binary mode keeps line ends as stored, so the digest is that of the file's own bytes. The
    // whole file is held in memory for hashing.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError("md5file() fail, error:cannot open " + path);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) throw ScriptError("md5file() fail, error:cannot read " + path);
    return md5Hex(bytes);
}

// Logs and returns nothing where md5file throws. An empty file yields an empty text, so callers
// must test the optional and not the text.
std::optional<std::string> Util::GetFileText(const std::string& path) {
    if (!insideAppFolders(path)) {
        engine::Debug::LogError("GetFileText refused: " + path + " lies outside the application's folders");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("GetFileText: cannot open " + path);
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Util::DataPath() {
    // Ends in a slash, so a file name can be appended directly; GetRelativePath and AppContentPath
    // end the same way.
    return engine::Application::persistentDataPath() + "/ostrevel/";
}

std::string Util::GetRelativePath() {
    return "file://" + DataPath();
}

std::string Util::AppContentPath() {
    return engine::Application::streamingAssetsPath() + "/";
}

bool Util::NetAvailable() {
    return engine::Device::main().internetReachability() != engine::NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return engine::Device::main().internetReachability() == engine::NetworkReachability::ViaLocalArea;
}

void Util::Log(std::string_view text) {
    engine::Debug::Log(text);
}
void Util::LogWarning(std::string_view text) {
    engine::Debug::LogWarning(text);
}
void Util::LogError(std::string_view text) {
    engine::Debug::LogError(text);
}

}  // namespace game

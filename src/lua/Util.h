#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lua/LuaManager.h"
#include "lua/LuaValue.h"

namespace engine {
class GameObject;
class Object;
class Transform;
}  // namespace engine

namespace game {

// The core's way into the scripts, and the small utilities that scripts call. Every call fetches the
// Lua manager from the manager registry and gives the empty result without it. A null argument is a
// default-constructed LuaValue.
class Util {
public:
    static inline std::vector<std::string> luaPaths;  // never filled

    // ---- calls into the scripts
    static std::optional<LuaValues> CallMethod(std::string_view module, std::string_view function,
                                               const LuaValues& args);
    // Passes the arguments up to the last non-null one; the null ones before it as nil.
    static void CallMethodP(std::string_view name, const LuaValue& a1 = {}, const LuaValue& a2 = {},
                            const LuaValue& a3 = {}, const LuaValue& a4 = {}, const LuaValue& a5 = {},
                            const LuaValue& a6 = {});
    static void CallMethodP(const std::shared_ptr<LuaFunction>& function, const LuaValue& a1 = {},
                            const LuaValue& a2 = {}, const LuaValue& a3 = {}, const LuaValue& a4 = {},
                            const LuaValue& a5 = {});
    // The table's function of that name called with the table first (the script's method form).
    static void CallMethodP(const std::shared_ptr<LuaTable>& table, std::string_view name,
                            const LuaValue& a1 = {}, const LuaValue& a2 = {}, const LuaValue& a3 = {},
                            const LuaValue& a4 = {});
    template <class T>
    static T CallMethodPRet(std::string_view name, const LuaValue& a1 = {}, const LuaValue& a2 = {},
                            const LuaValue& a3 = {}) {
        auto* manager = luaManager();
        return manager ? manager->CallFunctionPRet<T>(name, a1, a2, a3) : T{};
    }
    template <class T>
    static T CallMethodPRet(const std::shared_ptr<LuaTable>& table, std::string_view name,
                            const LuaValue& a1 = {}, const LuaValue& a2 = {}) {
        auto function =
            tableFunction(table, name, "CallMethodPRet table is empty ", "[BUG]Lua miss function: ");
        auto* manager = luaManager();
        if (!function || !manager) return T{};
        return manager->CallFunctionPRet<T>(function, LuaValue(table), a1, a2);
    }
    // With a table: its function of that name with the one argument (the table is not passed); with a
    // null table: the global function of that name.
    static bool CallMethodPRetBool(const std::shared_ptr<LuaTable>& table, std::string_view name,
                                   const LuaValue& arg = {});
    static std::shared_ptr<LuaTable> CallMethodPRetLuaTablle(std::string_view name, const LuaValue& a1 = {},
                                                             const LuaValue& a2 = {}, const LuaValue& a3 = {},
                                                             const LuaValue& a4 = {}, const LuaValue& a5 = {},
                                                             const LuaValue& a6 = {});
    // The array part of the returned table converted to T; empty without a table.
    template <class T>
    static std::vector<T> CallMethodPRetList(std::string_view name, const LuaValue& a1 = {},
                                             const LuaValue& a2 = {}, const LuaValue& a3 = {}) {
        return CallMethodPRetArray<T>(name, a1, a2, a3).value_or(std::vector<T>{});
    }
    // The same, but nothing without a table.
    template <class T>
    static std::optional<std::vector<T>> CallMethodPRetArray(std::string_view name, const LuaValue& a1 = {},
                                                             const LuaValue& a2 = {},
                                                             const LuaValue& a3 = {}) {
        auto table = CallMethodPRetLuaTablle(name, a1, a2, a3);
        if (!table) return std::nullopt;
        std::vector<T> out;
        for (auto& element : arrayOf(*table))
            out.push_back(LuaManager::resultAs<T>(std::move(element), name));
        SafeRelease(table);
        return out;
    }
    // A new script table of text keys and text values, for calls that take a parameter table; null
    // without a running state.
    static std::shared_ptr<LuaTable> NewTextTable(
        const std::vector<std::pair<std::string, std::string>>& entries);
    // A script table of the values by name (numbers stay numbers, tables nest); null without a running
    // state.
    static std::shared_ptr<LuaTable> NewTable(const std::vector<std::pair<std::string, LuaValue>>& entries);
    // A script function that runs the action (its arguments are ignored), for parameter tables that
    // carry a callback; the action lives as long as the script holds the function. Null without a
    // running state.
    static std::shared_ptr<LuaFunction> NewFunction(std::function<void()> action);
    // A script array of the texts, in order; null without a running state.
    static std::shared_ptr<LuaTable> NewTextList(const std::vector<std::string>& texts);
    // A list of protocol records as one script array of the bound records (shared with the script, not
    // copied), for calls that hand a list to a script; null records are left out so the array stays a
    // sequence. Null without a running state.
    using RecordList = std::vector<std::shared_ptr<protocol::Message>>;
    static std::shared_ptr<LuaTable> NewRecordTable(const RecordList& records);
    template <class M>
    requires std::is_base_of_v<protocol::Message, M>
    static std::shared_ptr<LuaTable> NewRecordTable(const std::vector<std::shared_ptr<M>>& records) {
        return NewRecordTable(RecordList(records.begin(), records.end()));
    }
    // The same array pushed on the stack of the given state.
    static void pushRecords(lua_State* L, const RecordList& records);
    static void SafeRelease(std::shared_ptr<LuaTable>& table);
    // The key and value pairs of a table whose keys are texts or numbers (as their text), in the
    // state's order; tables and functions among the values become references. Empty without a state.
    static std::vector<std::pair<std::string, LuaValue>> entriesOf(const LuaTable& table);
    // The array part of a table, in order. Empty without a state.
    static LuaValues arrayOf(const LuaTable& table);

    // ---- utilities for scripts
    static void ClearMemory();
    static std::int32_t Int(const LuaValue& value);
    // Kept to 2 decimal places, a midpoint going to the even digit.
    static float Float(const LuaValue& value);
    static std::int64_t Long(const LuaValue& value);
    static int Random(int min, int max);            // [min, max)
    static float Random(float min, float max);      // [min, max]
    static std::string Uid(std::string_view text);  // the text after the last "_"
    static std::int64_t GetTime();                  // ms since 1970 UTC
    // The descendant of a game object or of its transform (any component stands for its object's
    // transform) found by the path; null when the parent is null or nothing is there.
    static engine::GameObject* Child(engine::Object* parent, std::string_view path);
    // The object found by the path under the parent of the given one.
    static engine::GameObject* Peer(engine::Object* object, std::string_view path);
    // Destroys every child, last first; a null transform is skipped.
    static void ClearChild(engine::Transform* transform);
    static std::string md5(std::string_view text);
    // Raises ScriptError "md5file() fail, error:..." for a file it cannot read or that lies outside the
    // application's folders.
    static std::string md5file(const std::string& path);
    static std::string DataPath();
    static std::string GetRelativePath();
    static std::string AppContentPath();
    // All text of a file inside the application's folders; nothing (and an error log) for a path that
    // resolves outside them or cannot be read.
    static std::optional<std::string> GetFileText(const std::string& path);
    static bool NetAvailable();
    static bool IsWifi();
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static int CheckRuntimeFile() { return 0; }
    static bool CheckEnvironment() { return true; }

    // Whether a path resolves (symbolic links and ".." followed) inside the persistent, cache or shipped
    // folder of the application.
    static bool insideAppFolders(const std::filesystem::path& path);
    static LuaManager* luaManager();

    // table[sub][key] = value, for a table that already holds the table `sub`; false (nothing set)
    // without one or without a running state.
    static bool setInSubTable(const LuaTable& table, const std::string& sub, const std::string& key,
                              const LuaValue& value);

private:
    static std::shared_ptr<LuaFunction> tableFunction(const std::shared_ptr<LuaTable>& table,
                                                      std::string_view name, std::string_view emptyWarning,
                                                      std::string_view missWarning);
};

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "lua/LuaValue.h"

namespace game {

// A list of records handed to a script as one array.
using ScriptRecords = std::vector<std::shared_ptr<protocol::Message>>;
template <class M>
ScriptRecords scriptRecords(const std::vector<std::shared_ptr<M>>& list) {
    return ScriptRecords(list.begin(), list.end());
}
// A table of named values handed to a script.
struct ScriptTable {
    std::vector<std::pair<std::string, LuaValue>> values;
    std::vector<std::pair<std::string, ScriptRecords>> lists;
};
using ScriptArg = std::variant<LuaValue, ScriptRecords, ScriptTable>;

// The script functions the room and team services call by name. The room and team services hold one;
// the Lua one calls the scripts through the Lua manager, tests record the calls.
class RoomScripts {
public:
    virtual ~RoomScripts() = default;
    virtual void call(std::string_view function, std::vector<ScriptArg> args) = 0;
    // The first result read as a boolean (false without one).
    virtual bool callBool(std::string_view function, std::vector<ScriptArg> args) = 0;

    // The scripts of the running Lua manager.
    static std::shared_ptr<RoomScripts> lua();
};

}  // namespace game

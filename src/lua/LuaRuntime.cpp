/*
 * Installs a Lua chunk that gives scripts per-frame events and routines that sleep across frames.
 * A routine that waits is parked in the waiting list of one beat and yields; whoever calls that
 * beat's `Fire(dt)` runs the listeners first and then resumes the routines that are due. Errors
 * from listeners and routines end in `__RuntimeError`, which logs them, so one failing callback
 * does not stop the others.
 */
#include "lua/LuaRuntime.h"

#include <lua.hpp>

#include <string>

#include "engine/Debug.h"

namespace game {
namespace {

// `Fire` swaps in an empty waiting list and copies the listeners first, so a routine that parks
// again, or a listener added meanwhile, has its turn at the next `Fire`. With dt 0.02,
// `wait(0.05)` leaves 0.03, then 0.01, then -0.01 and resumes on the third `Fire`; `step` has no
// time left to count and resumes on the next one. A remainder up to 1e-9 counts as elapsed, which
// absorbs rounding. `stop` only marks the parked entry, and `Fire` then drops it.
constexpr const char* kBase = R"lua(
local rawload = load
-- Scripts compile only text: a binary chunk from untrusted text is refused.
load = function(chunk, name, mode, ...) return rawload(chunk, name, "t", ...) end

local routines = setmetatable({}, { __mode = "k" })

local function resumeRoutine(co, ...)
  local ok, err = coroutine.resume(co, ...)
  if not ok then __RuntimeError("coroutine", debug.traceback(co, err)) end
end

local function newBeat(name)
  local beat = { name = name, listeners = {}, waiting = {} }
  function beat:Add(fn, obj) self.listeners[#self.listeners + 1] = { fn, obj } end
  function beat:Remove(fn, obj)
    for i, h in ipairs(self.listeners) do
      if h[1] == fn and h[2] == obj then table.remove(self.listeners, i) return end
    end
  end
  function beat.Fire(dt)
    local waiting = beat.waiting
    beat.waiting = {}
    local list = table.move(beat.listeners, 1, #beat.listeners, 1, {})
    for _, h in ipairs(list) do
      local ok, err
      if h[2] ~= nil then ok, err = xpcall(h[1], debug.traceback, h[2], dt)
      else ok, err = xpcall(h[1], debug.traceback, dt) end
      if not ok then __RuntimeError(name, err) end
    end
    for _, w in ipairs(waiting) do
      if not w.stopped then
        if w.left then w.left = w.left - dt end
        if w.left and w.left > 1e-9 then beat.waiting[#beat.waiting + 1] = w else resumeRoutine(w.co) end
      end
    end
  end
  return beat
end

UpdateBeat = newBeat("UpdateBeat")
LateUpdateBeat = newBeat("LateUpdateBeat")
FixedUpdateBeat = newBeat("FixedUpdateBeat")

local function park(beat, left)
  local co, main = coroutine.running()
  if main then error("a routine can only wait inside coroutine.start", 3) end
  local w = { co = co, left = left }
  routines[co] = w
  beat.waiting[#beat.waiting + 1] = w
  return coroutine.yield()
end

function coroutine.start(f, ...)
  local co = coroutine.create(f)
  resumeRoutine(co, ...)
  return co
end
function coroutine.wait(seconds) return park(UpdateBeat, seconds) end
function coroutine.step() return park(UpdateBeat, nil) end
function coroutine.waitforfixedupdate() return park(FixedUpdateBeat, nil) end
function coroutine.waitforendofframe() return park(LateUpdateBeat, nil) end
function coroutine.stop(co)
  local w = routines[co]
  if w then w.stopped = true end
end
)lua";

int runtimeError(lua_State* L) {
    const char* what = luaL_optstring(L, 1, "script");
    const char* message = luaL_optstring(L, 2, "");
    engine::Debug::LogError(std::string("LuaException: ") + what + ": " + message);
    return 0;
}

}  // namespace

// The standard libraries must be open already, since the chunk uses `setmetatable`, `coroutine`,
// `table` and `debug` while it runs or later.
bool LuaRuntime::open(lua_State* L) {
    lua_register(L, "__RuntimeError", runtimeError);
    if (luaL_loadbufferx(L, kBase, std::char_traits<char>::length(kBase), "=LuaRuntime", "t") != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK) {
        // A failed load and a failed call both leave one message on the stack, so a single pop
        // restores it.
        engine::Debug::LogError(std::string("LuaException: LuaRuntime: ") + lua_tostring(L, -1));
        lua_pop(L, 1);
        return false;
    }
    return true;
}

}  // namespace game

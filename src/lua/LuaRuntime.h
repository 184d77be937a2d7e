#pragma once

struct lua_State;

namespace game {

// The script runtime's own base: text-only `load`, the frame events "UpdateBeat", "LateUpdateBeat" and
// "FixedUpdateBeat" (Add(function, self), Remove(function, self), Fire(seconds)) and the time-sliced
// routines coroutine.start, wait(seconds), step, waitforfixedupdate, waitforendofframe and stop.
class LuaRuntime {
public:
    // Runs the base in the state; false (and a log line) when it fails.
    static bool open(lua_State* L);
};

}  // namespace game

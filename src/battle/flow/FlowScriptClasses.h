#pragma once

struct lua_State;

namespace game {

// The battle flow's script-facing members: "CameraShare", "FunctionTriggerHelper.attemptTrigger" and
// "LuaHelper.CameraSmoothFollowcsfSwitchScope".
void bindFlowClasses(lua_State* L);

}  // namespace game

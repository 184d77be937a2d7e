#pragma once
#include "services/room_team/BuffData.h"

struct lua_State;

namespace game {

// The script-facing buff classes: "BuffData", a record scripts construct (`BuffData.New(tankid, buffid,
// endtime, cdtime, itemno, extraid, sourceType, sourceNo)`) and whose fields they read and write, and
// "BuffGroup", the icon row's operations and fields.
void bindBuffClasses(lua_State* L);

// A buff record as a script value of its own (a copy).
void pushBuffData(lua_State* L, const BuffData& buff);
// The record at a stack index; ArgumentError when the value is no buff record.
BuffData& toBuffData(lua_State* L, int index);

}  // namespace game

#pragma once

struct lua_State;

namespace game {

// Every constant of the client configuration, and its constant tables, as fields of the script table
// "ClientConfig" (the scripts read the same names).
void bindClientConfigConstants(lua_State* L);

}  // namespace game

#include "lua/LuaTypes.h"

#include "engine/TypeRegistry.h"
#include "lua/CsCallLua.h"
#include "lua/InputFieldChangeCallLua.h"
#include "lua/LuaLooper.h"
#include "lua/LuaManager.h"
#include "lua/SoundManager.h"

namespace game {

void registerLuaTypes(engine::TypeRegistry& types) {
    types.add<LuaManager>("LuaManager");
    types.add<LuaLooper>("LuaLooper");
    types.add<CsCallLua>("CsCallLua");
    types.add<InputFieldChangeCallLua>("InputFieldChangeCallLua");
    types.add<SoundManager>("SoundManager");
}

}  // namespace game

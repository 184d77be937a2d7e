/*
 * Maps text keys to component classes in the registry it is given. The keys are written out by
 * hand and nothing ties them to the C++ identifiers: renaming a class leaves its key as it was,
 * while changing a key breaks the lookup for scene data that still holds the old one.
 */
#include "lua/LuaTypes.h"

#include "engine/TypeRegistry.h"
#include "lua/CloneLuaPart.h"
#include "lua/CsCallLua.h"
#include "lua/InputFieldChangeCallLua.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaLooper.h"
#include "lua/LuaManager.h"
#include "lua/LuaWindow.h"
#include "lua/NetworkManager.h"
#include "lua/OpenLuaWindow.h"
#include "lua/PanelManager.h"
#include "lua/SoundManager.h"

namespace game {

void registerLuaTypes(engine::TypeRegistry& types) {
    types.add<LuaManager>("LuaManager");
    types.add<LuaLooper>("LuaLooper");
    types.add<CsCallLua>("CsCallLua");
    types.add<InputFieldChangeCallLua>("InputFieldChangeCallLua");
    types.add<NetworkManager>("NetworkManager");
    types.add<PanelManager>("PanelManager");
    types.add<LuaWindow>("LuaWindow");
    types.add<LuaCommonUI>("LuaCommonUI");
    types.add<LuaUICacheObject>("LuaUICacheObject");
    types.add<OpenLuaWindow>("OpenLuaWindow");
    types.add<CloneLuaPart>("CloneLuaPart");
    types.add<SoundManager>("SoundManager");
}

}  // namespace game

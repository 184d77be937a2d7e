/*
 * Plays the button sound and asks the Lua UI manager to open the tank tree window by name.
 * OpenTankTreeWindow is registered in describe under its text name, so both must be renamed
 * together.
 */
#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "helpers/HelperGeneral.h"
#include "lua/Util.h"

namespace game {

// The tank-tree button: the scripts' tank tree window.
class TankTree : public engine::Component {
public:
    void OpenTankTreeWindow() {
        HelperGeneral::hlpPlyButtonSound();
        Util::CallMethodP("LuaUIManager.Open", "GarageTankTree");
    }
    static void describe(engine::TypeBuilder<TankTree>& t) {
        t.method("OpenTankTreeWindow", &TankTree::OpenTankTreeWindow);
    }
};

}  // namespace game

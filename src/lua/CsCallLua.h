#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Lets a control of a template call a script: `Method`, bound to the control in scene data, calls the
// global script function named by `luamethod` with no arguments.
class CsCallLua : public engine::Component {
public:
    std::string luamethod;

    void Method();

    static void describe(engine::TypeBuilder<CsCallLua>& t) {
        t.field("luamethod", &CsCallLua::luamethod).method("Method", &CsCallLua::Method);
    }
};

}  // namespace game

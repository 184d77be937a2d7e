/*
 * Leaves the text parameter unnamed because the event list is invoked without it.
 */
#include "lua/InputFieldChangeCallLua.h"

namespace game {

void InputFieldChangeCallLua::inputchange(const std::string&) {
    CallLua.Invoke();
}

}  // namespace game

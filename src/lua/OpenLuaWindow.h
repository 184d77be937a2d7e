#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A launcher on a template: requires its script module on creation, and opens a script window by name
// from a button.
class OpenLuaWindow : public engine::Component {
public:
    std::string RequireStr;
    std::string LuaWindowName;

    void Awake() override;
    // Bound to a button: the button sound, then "LuaUIManager.Open" with the window name.
    void OpenWindow();

    static void describe(engine::TypeBuilder<OpenLuaWindow>& t) {
        t.field("RequireStr", &OpenLuaWindow::RequireStr)
            .field("LuaWindowName", &OpenLuaWindow::LuaWindowName)
            .method("OpenWindow", &OpenLuaWindow::OpenWindow);
    }
};

}  // namespace game

#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"

namespace game {

// Bound to an input field's change event in a template: fires its `CallLua` event list (script calls set
// in scene data, such as a CsCallLua's Method). The changed text is not passed on.
class InputFieldChangeCallLua : public engine::Component {
public:
    engine::EventBinding CallLua;

    void inputchange(const std::string& text);

    static void describe(engine::TypeBuilder<InputFieldChangeCallLua>& t) {
        t.field("CallLua", &InputFieldChangeCallLua::CallLua)
            .method("inputchange", &InputFieldChangeCallLua::inputchange);
    }
};

}  // namespace game

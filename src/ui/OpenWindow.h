#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A button's action that opens the window named in the template.
class OpenWindow : public engine::Component {
public:
    std::string windowname;

    void OpenWindow_Method();

    static void describe(engine::TypeBuilder<OpenWindow>& t) {
        t.field("windowname", &OpenWindow::windowname)
            .method("OpenWindow_Method", &OpenWindow::OpenWindow_Method);
    }
};

}  // namespace game

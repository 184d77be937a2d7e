#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// A place in a window's template for a pane built elsewhere: the first time it is shown it loads the
// template "Prefab/UI/Panel/<templateName>" under itself and keeps it when the instance carries a
// component of the type `componentType`. A template or type that does not exist leaves the place empty
// and is logged.
class PaneHost : public engine::Component {
public:
    std::string templateName, componentType;
    engine::Ref<engine::GameObject> content;

    void OnEnable() override;
    // Loads the pane now when it is not loaded yet; whether it is there.
    bool load();

    static void describe(engine::TypeBuilder<PaneHost>& t);

private:
    bool tried_ = false;
};

}  // namespace game

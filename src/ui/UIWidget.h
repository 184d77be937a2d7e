#pragma once
#include "engine/Component.h"

namespace game {

// A component with start and end hooks: `init` when it starts, `fini` when it is destroyed.
class UIWidget : public engine::Component {
public:
    virtual void init() = 0;
    virtual void fini() = 0;
    void Start() override { init(); }
    void OnDestroy() override { fini(); }
};

}  // namespace game

#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Hides its object `delayTime` seconds after each activation (muzzle effects and the like).
class DelayDisable : public engine::Component {
public:
    float delayTime = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Shows the object; when it already shows, the hide delay starts again.
    void setActive();

    static void describe(engine::TypeBuilder<DelayDisable>& t) {
        t.field("delayTime", &DelayDisable::delayTime).method("hide", &DelayDisable::hide);
    }

private:
    void hide();
};

}  // namespace game

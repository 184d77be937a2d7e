#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Switches its object off `delayTime` seconds after each time it was switched on.
class ParticleActive : public engine::Component {
public:
    float delayTime = 1.0f;

    // A delay other than -1 replaces `delayTime`; an object already on starts its wait again.
    void setActive(float delay);
    void onDeActive();

    void OnEnable() override;
    void OnDisable() override;

    static void describe(engine::TypeBuilder<ParticleActive>& t) {
        t.field("delayTime", &ParticleActive::delayTime).method("onDeActive", &ParticleActive::onDeActive);
    }
};

}  // namespace game

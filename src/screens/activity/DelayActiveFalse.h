#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Hides its object a moment (`delayTime` seconds) after each time it is shown.
class DelayActiveFalse : public engine::Component {
public:
    float delayTime = 1;

    void OnEnable() override { Invoke("AcitveFalse", delayTime); }
    void AcitveFalse();

    static void describe(engine::TypeBuilder<DelayActiveFalse>& t) {
        t.field("delayTime", &DelayActiveFalse::delayTime)
            .method("AcitveFalse", &DelayActiveFalse::AcitveFalse);
    }
};

}  // namespace game

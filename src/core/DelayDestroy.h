#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Releases its object `delayTime` seconds after each activation: back to the pool when pooled,
// otherwise destroyed.
class DelayDestroy : public engine::Component {
public:
    float delayTime = 1.0f;
    bool isCache = false;
    std::string objName;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<DelayDestroy>& t) {
        t.field("delayTime", &DelayDestroy::delayTime)
            .field("isCache", &DelayDestroy::isCache)
            .method("release", &DelayDestroy::release);
    }

private:
    void release();
};

}  // namespace game

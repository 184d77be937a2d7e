#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// Releases its object, or a pooled particle effect instead, a given time after `ddmStart`.
class DelayDestroyManual : public engine::Component {
public:
    bool isCache = false;
    std::string objName;
    std::uint32_t particleId = 0;  // 0: none
    engine::Ref<ObjectCache> objCache;

    // Arms the release, replacing a pending one.
    void ddmStart(float delayTime, std::uint32_t particleId);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<DelayDestroyManual>& t) {
        t.field("isCache", &DelayDestroyManual::isCache).method("release", &DelayDestroyManual::release);
    }

private:
    void release();
    // True when there was an effect to release.
    bool releaseEffect();
};

}  // namespace game

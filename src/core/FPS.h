#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Frame-rate meter: the average since start-up, refreshed once a second, for analytics and reports.
class FPS : public engine::Component {
public:
    FPS();
    ~FPS() override;

    static FPS* instance() { return instance_; }

    int FramesPerSec = 0;
    float frequency = 1.0f;
    int lastfps = 0;
    int averagefps = 0;

    void Start() override;
    // The bucket label of `averagefps` (">=40", "30~39", ..., "1~4").
    std::string getFPSRange() const;

    static void describe(engine::TypeBuilder<FPS>& t) { t.method("fpsUpdate", &FPS::fpsUpdate); }

private:
    void fpsUpdate();
    static inline FPS* instance_ = nullptr;
};

}  // namespace game

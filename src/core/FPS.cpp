/*
 * Once a second divides the clock's total frame count by the seconds since start-up, and keeps the
 * rounded result for `getFPSRange` to label.
 */
#include "core/FPS.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {

FPS::FPS() {
    instance_ = this;
}

FPS::~FPS() {
    // A newer meter may have taken the pointer, so an older one leaves it alone.
    if (instance_ == this) instance_ = nullptr;
}

void FPS::Start() {
    InvokeRepeating("fpsUpdate", 0, 1.0);
}

void FPS::fpsUpdate() {
    const engine::Clock& clock = gameObject()->engine().clock();
    const double seconds = clock.realtimeSinceStartup();
    if (seconds <= 0) return;  // no time has passed yet: no figure rather than a division by zero
    // For example, 1830 frames in 61 seconds give 30.
    averagefps = static_cast<int>(std::nearbyint(static_cast<double>(clock.frameCount()) / seconds));
}

std::string FPS::getFPSRange() const {
    if (averagefps >= 40) return ">=40";
    if (averagefps >= 30) return "30~39";
    if (averagefps >= 20) return "20~29";
    if (averagefps >= 10) return "10~19";
    if (averagefps >= 5) return "5~9";
    return "1~4";
}

}  // namespace game

/*
 * Steps an image through a list of sprite names by accumulated frame time.
 */
#include "resources/SpriteAnimation.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void SpriteAnimation::Start() {
    if (isAutoPlay) Play();
}

void SpriteAnimation::show() {
    auto* image = GetComponent<engine::ui::Image>();
    if (image && mIndex >= 0 && mIndex < frames())
        image->setSprite(mSpriteNames[static_cast<std::size_t>(mIndex)]);
}

// Restarts from frame 0 and enables the component again, since Update disables it after the last
// pass.
bool SpriteAnimation::Play() {
    hasLoopTimes = 0;
    mIndex = 0;
    mDelta = 0;
    setEnabled(true);
    if (frames() > 0) show();
    isPlay_ = true;
    return true;
}

bool SpriteAnimation::Stop() {
    isPlay_ = false;
    return true;
}

void SpriteAnimation::Update() {
    if (FPS <= 0 || !isPlay_ || frames() < 2) return;
    if (loopTimes > 0 && hasLoopTimes >= loopTimes) return;
    mDelta += static_cast<float>(gameObject()->engine().clock().deltaTime());
    const float step = 1.0f / static_cast<float>(FPS);
    if (mDelta <= step) return;
    // Only one step is subtracted, so the surplus carries over: at 30 FPS a step is about 0.033 s,
    // and a 0.050 s update leaves about 0.017 s.
    mDelta -= step;
    if (++mIndex >= frames()) {
        mIndex = 0;
        ++hasLoopTimes;
    }
    show();
    if (loopTimes > 0 && hasLoopTimes >= loopTimes) setEnabled(false);
}

}  // namespace game

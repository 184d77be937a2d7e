#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Frame-by-frame animation of an interface image: at most one frame per update, `FPS` frames a second,
// `loopTimes` passes (0 or less: endless), ending on frame 0.
class SpriteAnimation : public engine::Component {
public:
    int FPS = 30;
    std::string prefix;
    int loopTimes = 0;
    bool isAutoPlay = false;
    std::vector<std::string> mSpriteNames;  // the frames, as sprite names
    int hasLoopTimes = 0;
    bool isPlay_ = false;
    float mDelta = 0;
    int mIndex = 0;

    int frames() const { return static_cast<int>(mSpriteNames.size()); }
    bool Play();
    bool Stop();

    void Start() override;
    void Update() override;

    static void describe(engine::TypeBuilder<SpriteAnimation>& t) {
        t.field("FPS", &SpriteAnimation::FPS)
            .field("prefix", &SpriteAnimation::prefix)
            .field("loopTimes", &SpriteAnimation::loopTimes)
            .field("isAutoPlay", &SpriteAnimation::isAutoPlay)
            .field("mSpriteNames", &SpriteAnimation::mSpriteNames);
    }

private:
    void show();
};

}  // namespace game

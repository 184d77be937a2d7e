#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/TypeRegistry.h"

namespace game {

enum class ANIMATION_EVENT { SOUND_PLAY = 0 };

// An animation event added to a clip at run time.
struct AnimationEventGem {
    ANIMATION_EVENT triggerEvent = ANIMATION_EVENT::SOUND_PLAY;
    std::string eventParam;
    std::string functionName;
    float triggerTime = 0;
    // The parameter does not count.
    bool sameEvent(const AnimationEventGem& o) const {
        return triggerEvent == o.triggerEvent && functionName == o.functionName &&
               triggerTime == o.triggerTime;
    }
};

// Adds each distinct event to a clip once, however many objects use the clip (by clip name).
class AnimationEventManager : public engine::Facility {
public:
    explicit AnimationEventManager(engine::Engine&) {}
    static AnimationEventManager& current();

    void aemAddClipEvent(engine::AnimationClip& clip, const AnimationEventGem& gem);

private:
    std::map<std::string, std::vector<AnimationEventGem>> eventGems_;
};

// Puts its events on its animator's first clip and forwards sound events to the audio manager.
class AnimationEventTrigger : public engine::Component {
public:
    std::vector<AnimationEventGem> animationEvents;

    void cbAnimationEventTrigger(std::string parameter);
    void Start() override;

    static void describe(engine::TypeBuilder<AnimationEventTrigger>& t) {
        t.method("cbAnimationEventTrigger", &AnimationEventTrigger::cbAnimationEventTrigger);
    }
};

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A call an animation makes when its time passes `time`: the method `functionName` on the animator's
// object, with `stringParameter`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

// A named, timed animation; its events are shared by every animator that plays it.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float seconds, bool looping = false)
        : name(std::move(clipName)), length(seconds), loop(looping) {}

    std::string name;
    float length = 0;  // seconds
    bool loop = false;

    void AddEvent(AnimationEvent event) { events_.push_back(std::move(event)); }
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::vector<AnimationEvent> events_;
};

}  // namespace engine

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// A call an animation makes when its time passes `time`: the method `functionName` on the animator's
// object, with `stringParameter`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

// A value an animation sets as its time passes: one property of a component on the object at `path`
// below the animator's object (empty: that object itself), keyed by (time, value) and straight between
// keys; a switch is on while its value is not 0.
struct AnimationCurve {
    enum class Property { CanvasGroupAlpha, CanvasGroupInteractable, CanvasGroupBlocksRaycasts };

    std::string path;
    Property property = Property::CanvasGroupAlpha;
    std::vector<glm::vec2> keys;

    // The property a component type's property name stands for; none for one no clip can set.
    static std::optional<Property> propertyOf(std::string_view type, std::string_view name);
    static const char* nameOf(Property property);
    float evaluate(float time) const;
    // Writes the value at `time` to the property under `root`; false when the object or its component
    // is missing (nothing is written then).
    bool apply(GameObject& root, float time) const;
};

// A named, timed animation; its events and curves are shared by every animator that plays it.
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
    void AddCurve(AnimationCurve curve) { curves_.push_back(std::move(curve)); }
    const std::vector<AnimationCurve>& curves() const { return curves_; }

private:
    std::vector<AnimationEvent> events_;
    std::vector<AnimationCurve> curves_;
};

}  // namespace engine

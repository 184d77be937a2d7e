#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// Values of the animation table's enumerations that the manager below names; the others pass through.
enum class AnimState : int { SLEEP = 25 };
enum class MorphState : int { NONE = 0 };
enum class TouchState : int { TOUCH_END = -1, TOUCH_NONE = 0, WAKE = 12 };

// The animator states of a character: its body animator, a second animator for facial morphs ("brow")
// and touch reactions ("touchId") that run until the animator has moved on to the reaction's clip.
class MecAnimManager {
public:
    // The animation table's emote (a morph state) of a touch state; none when it has none.
    using EmoteLookup = std::function<std::optional<MorphState>(TouchState)>;

    explicit MecAnimManager(engine::Animator* animator, EmoteLookup emotes = {});
    ~MecAnimManager();
    MecAnimManager(const MecAnimManager&) = delete;
    MecAnimManager& operator=(const MecAnimManager&) = delete;

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Animator> animatorMorph_;
    AnimState curAnimState_ = AnimState::SLEEP;
    MorphState curMorphState_ = MorphState::NONE;
    TouchState curTouchState = TouchState::TOUCH_NONE;
    MorphState cacheMorphState_ = MorphState::NONE;
    std::string nextTouchClipName_;
    float touchClipDelayTime_ = 0;
    std::uint32_t randomMorphTimerId_ = 0;
    std::uint32_t touchStateId_ = 0;
    TouchState lastTouchName_ = TouchState::TOUCH_NONE;

    // The animator object's world position and forward direction; zero without an animator.
    glm::vec3 mamGetPosition() const;
    glm::vec3 mamGetDirection() const;
    void mamSetMorphAnimator(engine::Animator* morph);
    MorphState mamMorphState() const { return curMorphState_; }
    void setMamMorphState(MorphState state);
    TouchState mamTouchState() const { return curTouchState; }
    void setMamTouchState(TouchState state);
    AnimState AminiationState() const { return curAnimState_; }
    // The state is not written from outside.
    void setAminiationState(AnimState) {}
    // The name of the clip playing on layer 0; empty when none.
    std::string mamGetCurClipState() const;
    void mamSetAnimation(const std::string& parameter, int value, const std::string& animationKey);
    void animationReset();
    void OnEnterWorld() {}
    void OnLeaveWorld();
    bool mamTouchStateFiniCallback();

private:
    // Runs each frame while a touch reaction plays; true once the animator reached the reaction's clip.
    bool touchWatcher();
    bool _mamSetMorphByAnimation() const;
    void removeTimers();

    EmoteLookup emotes_;
};

}  // namespace game

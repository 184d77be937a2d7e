#pragma once
#include <memory>
#include <string>

#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class BaseAnimationGem;

// Plays an entity's actions by state name on its action animator, and the facial or shape state that
// goes with an action on its morph animator. The play rule of a request decides whether the same state,
// playing now or requested last, restarts, repeats or is left alone.
class AnimationCaster {
public:
    enum class PLAY_ACTION_TYPE {
        PAT_NEW = 0,
        PAT_LOOP = 1,
        PAT_LOOP_TRIGGER = 2,
        PAT_LOOP_TRANSITION_TRIGGER = 3,
        PAT_LOOP_WAIT = 4
    };

    static constexpr const char* actionStateKey = "action";
    static constexpr const char* randomActionStateKey = "random";
    static constexpr const char* speedStateKey = "speed";
    static constexpr const char* triggerSecondStateKey = "repeat";

    std::string lastRequestState;
    float transitionDurationTime = 0.1f;  // seconds of a cross-fade asked for with -1
    // The states the current model has; when set, requests for other states are refused.
    std::shared_ptr<const BaseAnimationGem> curAnimationGem;

    void amcActionHandleSet(engine::Animator* animator);
    void amcMorphHandleSet(engine::Animator* animator);
    void amcSetAction(int value);
    void amcSetRandomAction(float value);
    void amcSetSpeed(float value);
    // Forgets the last request, then tells whether the controller asks for a looping state once more.
    bool isSecondPlay();
    bool amcIsCurrentStateName(const std::string& stateName) const;
    bool amcIsSameLastState(const std::string& stateName) const;
    // Whether the state started playing (never without an action animator). `durationTime`: 0 switches at
    // once, -1 cross-fades over `transitionDurationTime`, any other value over that many seconds.
    bool amcSetAction(const std::string& stateName, PLAY_ACTION_TYPE playType, float durationTime);
    void amcSetMorphByAnimationState(const std::string& stateName);

    void OnEnterWorld() {}
    void OnLeaveWorld() {}
    void OnUpdate() {}

private:
    void play(engine::Animator& action, const std::string& stateName, float durationTime);

    engine::Ref<engine::Animator> hAction_;
    engine::Ref<engine::Animator> hMorph_;
};

}  // namespace game

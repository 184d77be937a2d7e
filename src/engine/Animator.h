#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

// A state machine of named states, each playing a clip, on one or more layers. Parameters (int, float,
// bool, trigger) drive the transitions; a clip's events call methods on the object as its time passes
// them, and its curves set their properties from the moment it plays until it ends (a looping state
// keeps setting them); a state that does not loop ends once, telling the end listeners its name. A
// state that is not declared has no clip and never ends.
class Animator : public Component {
public:
    enum class ParameterType { Int, Float, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    // From `from` (empty: any state of the target's layer) to `to` when every condition holds and, with an
    // exit time, once the source has played that fraction of its clip.
    struct Transition {
        std::string from, to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0;  // seconds of the cross-fade
    };
    struct StateInfo {
        std::string name;
        float length = 0;
        float normalizedTime = 0;  // whole loops included
        bool loop = false;
        bool valid() const { return !name.empty(); }
    };

    // The controller document whose states come first (see AnimatorController); the lists below add
    // states or give one of the same name its length, loop and events, keeping its curves.
    std::string controller;
    std::vector<std::string> stateNames;      // from scene data, paired with stateLengths
    std::vector<float> stateLengths;          // seconds
    std::vector<int> stateLoops;              // non-zero: the state's clip loops
    std::vector<int> stateLayers;             // absent: layer 0
    std::vector<std::string> stateEndEvents;  // paired with stateNames: the method the object is sent
                                              // when that state ends; empty: none
    // Calls at a time into a state (scene data, paired lists): the method the object is sent then.
    std::vector<std::string> eventStates;
    std::vector<float> eventTimes;  // seconds into the state
    std::vector<std::string> eventFunctions;
    std::vector<std::string> parameterNames;  // from scene data, paired with parameterTypes
    std::vector<int> parameterTypes;          // ParameterType values: 0 int, 1 float, 2 bool, 3 trigger
    float speed = 1.0f;

    void addState(const std::string& name, float seconds, int layer = 0, bool loop = false);
    void addState(const std::string& name, std::shared_ptr<AnimationClip> clip, int layer = 0);
    bool hasState(const std::string& name) const;
    void addParameter(const std::string& name, ParameterType type, float initial = 0);
    int parameterCount() const;
    void addTransition(Transition transition);

    // Starts a state on its layer at once; a negative layer means the state's own.
    void Play(const std::string& name, int layer = -1, float normalizedTime = 0);
    void CrossFade(const std::string& name, float seconds);
    const std::string& currentState() const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    StateInfo GetCurrentAnimatorStateInfo(int layer) const;
    StateInfo GetNextAnimatorStateInfo(int layer) const;  // invalid when not in a transition
    bool IsInTransition(int layer) const;
    std::shared_ptr<AnimationClip> currentClip(int layer) const;
    std::shared_ptr<AnimationClip> clipOf(const std::string& state) const;

    // Setting a parameter that was not declared only warns, as on a device.
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    // Moves the float toward `value` over one step of `deltaTime`, settling in about `dampTime` seconds.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    // Listeners of state ends (the animation events at the end of a clip).
    void onStateEnd(std::function<void(const std::string&)> listener) {
        endListeners_.push_back(std::move(listener));
    }

    void Awake() override;
    void Update() override;

    static void describe(TypeBuilder<Animator>& t) {
        t.field("controller", &Animator::controller)
            .field("stateNames", &Animator::stateNames)
            .field("stateLengths", &Animator::stateLengths)
            .field("stateLoops", &Animator::stateLoops)
            .field("stateLayers", &Animator::stateLayers)
            .field("stateEndEvents", &Animator::stateEndEvents)
            .field("eventStates", &Animator::eventStates)
            .field("eventTimes", &Animator::eventTimes)
            .field("eventFunctions", &Animator::eventFunctions)
            .field("parameterNames", &Animator::parameterNames)
            .field("parameterTypes", &Animator::parameterTypes)
            .field("speed", &Animator::speed);
    }

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        int layer = 0;
    };
    struct Layer {
        int current = -1, next = -1;   // state indices
        float time = 0, nextTime = 0;  // seconds into each
        float fade = 0, fadeLength = 0;
        bool ended = true;
    };
    struct Parameter {
        ParameterType type;
        float value = 0;
        float velocity = 0;  // of the damped float setting
    };

    int indexOf(const std::string& name) const;
    Parameter* parameter(const std::string& name, ParameterType type);
    const Parameter* parameter(const std::string& name) const;
    // Takes in the states of the serialized lists not seen yet.
    void sync() const;
    Layer& layer(int index);
    StateInfo info(int state, float time) const;
    void advance(int layerIndex, float dt, std::vector<std::string>& ended);
    void fireEvents(const State& state, float from, float to);
    // Sets the state's curves to their values at `time` (seconds into the state).
    void applyCurves(const State& state, float time);
    // The controller's states, once.
    void takeController() const;
    void sendEndEvent(const std::string& state);
    bool conditionsHold(const Transition& t);
    void startTransition(Layer& l, int to, float duration);

    mutable std::vector<State> states_;
    mutable std::vector<Layer> layers_;
    mutable std::size_t synced_ = 0;
    mutable bool controllerTaken_ = false;
    bool warnedCurve_ = false;
    std::size_t parametersSynced_ = 0;
    std::vector<Transition> transitions_;
    std::map<std::string, Parameter> parameters_;
    std::vector<std::function<void(const std::string&)>> endListeners_;
    std::string noState_;
};

}  // namespace engine

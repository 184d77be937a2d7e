#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimatorController.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"

namespace engine {

void Animator::takeController() const {
    if (controllerTaken_ || controller.empty()) return;
    controllerTaken_ = true;
    try {
        for (const auto& s : AnimatorController::load(controller)->states()) {
            // Each animator its own copy: code may add events to a clip it plays.
            states_.push_back({s.name, std::make_shared<AnimationClip>(*s.clip), s.layer});
            if (layers_.size() <= static_cast<std::size_t>(s.layer)) layers_.resize(s.layer + 1);
        }
    } catch (const EngineError& e) {
        Debug::LogError("animator controller " + controller + ": " + e.what());
    }
}

void Animator::sync() const {
    takeController();
    const std::size_t n = std::min(stateNames.size(), stateLengths.size());
    for (; synced_ < n; ++synced_) {
        const std::size_t i = synced_;
        const bool loop = i < stateLoops.size() && stateLoops[i] != 0;
        const int layer = i < stateLayers.size() ? std::max(stateLayers[i], 0) : 0;
        auto clip = std::make_shared<AnimationClip>(stateNames[i], stateLengths[i], loop);
        const std::size_t events = std::min({eventStates.size(), eventTimes.size(), eventFunctions.size()});
        for (std::size_t e = 0; e < events; ++e)
            if (eventStates[e] == stateNames[i]) clip->AddEvent({eventTimes[e], eventFunctions[e], ""});
        auto it = std::find_if(states_.begin(), states_.end(),
                               [&](const State& s) { return s.name == stateNames[i]; });
        if (it != states_.end()) {
            // A list retimes a controller's state: what the state sets stays.
            if (it->clip)
                for (const AnimationCurve& curve : it->clip->curves()) clip->AddCurve(curve);
            it->clip = clip;
            continue;
        }
        states_.push_back({stateNames[i], clip, layer});
        if (layers_.size() <= static_cast<std::size_t>(layer)) layers_.resize(layer + 1);
    }
}

int Animator::indexOf(const std::string& name) const {
    sync();
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

Animator::Layer& Animator::layer(int index) {
    if (layers_.size() <= static_cast<std::size_t>(index)) layers_.resize(index + 1);
    return layers_[index];
}

void Animator::addState(const std::string& name, float seconds, int layerIndex, bool loop) {
    addState(name, std::make_shared<AnimationClip>(name, seconds, loop), layerIndex);
}

void Animator::addState(const std::string& name, std::shared_ptr<AnimationClip> clip, int layerIndex) {
    layerIndex = std::max(layerIndex, 0);
    layer(layerIndex);
    if (int i = indexOf(name); i >= 0) {
        states_[i].clip = std::move(clip);
        return;
    }
    states_.push_back({name, std::move(clip), layerIndex});
}

bool Animator::hasState(const std::string& name) const {
    return indexOf(name) >= 0;
}

void Animator::addParameter(const std::string& name, ParameterType type, float initial) {
    parameters_[name] = Parameter{type, type == ParameterType::Trigger ? 0.0f : initial};
}

void Animator::addTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

void Animator::Awake() {
    sync();
    const std::size_t n = std::min(parameterNames.size(), parameterTypes.size());
    for (; parametersSynced_ < n; ++parametersSynced_) {
        const int type = parameterTypes[parametersSynced_];
        if (type < 0 || type > static_cast<int>(ParameterType::Trigger)) {
            Debug::LogWarning("Parameter '" + parameterNames[parametersSynced_] + "' has an unknown type.");
            continue;
        }
        if (!parameters_.contains(parameterNames[parametersSynced_]))
            addParameter(parameterNames[parametersSynced_], static_cast<ParameterType>(type));
    }
}

int Animator::parameterCount() const {
    return static_cast<int>(parameters_.size());
}

void Animator::Play(const std::string& name, int layerIndex, float normalizedTime) {
    const int i = indexOf(name);
    if (i < 0) {
        // Unknown states play nothing and never end; the layer still reads the name.
        Layer& l = layer(std::max(layerIndex, 0));
        l.current = -1, l.next = -1, l.ended = true;
        noState_ = name;
        return;
    }
    Layer& l = layer(layerIndex < 0 ? states_[i].layer : layerIndex);
    l.current = i;
    l.next = -1;
    l.fade = l.fadeLength = 0;
    const float length = states_[i].clip ? states_[i].clip->length : 0;
    l.time = normalizedTime * length;
    l.ended = false;
    noState_.clear();
    // What the state sets holds from now, not from the next frame.
    applyCurves(states_[i], l.time);
}

void Animator::CrossFade(const std::string& name, float seconds) {
    const int i = indexOf(name);
    if (i < 0) return Play(name);
    Layer& l = layer(states_[i].layer);
    if (l.current < 0 || seconds <= 0) return Play(name);
    startTransition(l, i, seconds);
}

const std::string& Animator::currentState() const {
    sync();
    if (!layers_.empty() && layers_[0].current >= 0) return states_[layers_[0].current].name;
    return noState_;
}

Animator::StateInfo Animator::info(int state, float time) const {
    if (state < 0) return {};
    const State& s = states_[state];
    const float length = s.clip ? s.clip->length : 0;
    return StateInfo{s.name, length, length > 0 ? time / length : 0, s.clip && s.clip->loop};
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int index) const {
    sync();
    if (index < 0 || static_cast<std::size_t>(index) >= layers_.size()) return {};
    return info(layers_[index].current, layers_[index].time);
}

Animator::StateInfo Animator::GetNextAnimatorStateInfo(int index) const {
    sync();
    if (index < 0 || static_cast<std::size_t>(index) >= layers_.size()) return {};
    return info(layers_[index].next, layers_[index].nextTime);
}

bool Animator::IsInTransition(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < layers_.size() && layers_[index].next >= 0;
}

std::shared_ptr<AnimationClip> Animator::currentClip(int index) const {
    sync();
    if (index < 0 || static_cast<std::size_t>(index) >= layers_.size() || layers_[index].current < 0)
        return nullptr;
    return states_[layers_[index].current].clip;
}

std::shared_ptr<AnimationClip> Animator::clipOf(const std::string& state) const {
    const int i = indexOf(state);
    return i < 0 ? nullptr : states_[i].clip;
}

Animator::Parameter* Animator::parameter(const std::string& name, ParameterType type) {
    auto it = parameters_.find(name);
    if (it == parameters_.end() || it->second.type != type) {
        Debug::LogWarning("Parameter '" + name + "' does not exist.");
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::parameter(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = parameter(name, ParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = parameter(name, ParameterType::Float)) p->value = value, p->velocity = 0;
}
void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    auto* p = parameter(name, ParameterType::Float);
    if (!p) return;
    if (!(dampTime > 0) || !std::isfinite(value) || !std::isfinite(deltaTime)) {
        p->value = value, p->velocity = 0;
        return;
    }
    // A critically damped spring: no overshoot, settles in about dampTime.
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = p->value - value;
    const float temp = (p->velocity + omega * change) * deltaTime;
    p->velocity = (p->velocity - omega * temp) * decay;
    p->value = value + (change + temp) * decay;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = parameter(name, ParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = parameter(name, ParameterType::Trigger)) p->value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = parameter(name, ParameterType::Trigger)) p->value = 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    const auto* p = parameter(name);
    return p ? static_cast<int>(p->value) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    const auto* p = parameter(name);
    return p ? p->value : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const auto* p = parameter(name);
    return p && p->value != 0;
}

bool Animator::conditionsHold(const Transition& t) {
    for (const Condition& c : t.conditions) {
        const Parameter* p = parameter(c.parameter);
        if (!p) return false;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = p->value != 0;
                break;
            case ConditionMode::IfNot:
                holds = p->value == 0;
                break;
            case ConditionMode::Greater:
                holds = p->value > c.threshold;
                break;
            case ConditionMode::Less:
                holds = p->value < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = p->value == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = p->value != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    // A transition taken uses up the triggers it asked for.
    for (const Condition& c : t.conditions)
        if (auto it = parameters_.find(c.parameter);
            it != parameters_.end() && it->second.type == ParameterType::Trigger)
            it->second.value = 0;
    return true;
}

void Animator::startTransition(Layer& l, int to, float duration) {
    if (duration <= 0) {
        l.current = to, l.next = -1, l.time = 0, l.ended = false;
        applyCurves(states_[to], 0);
        return;
    }
    l.next = to, l.nextTime = 0, l.fade = 0, l.fadeLength = duration;
}

void Animator::fireEvents(const State& s, float from, float to) {
    if (!s.clip || s.clip->events().empty()) return;
    // Copies: a receiver may change the clip's events.
    const auto events = s.clip->events();
    for (const AnimationEvent& e : events)
        if (e.time >= from && e.time < to)
            gameObject()->SendMessage(e.functionName, Argument(e.stringParameter),
                                      SendMessageOptions::DontRequireReceiver);
}

void Animator::applyCurves(const State& state, float time) {
    if (!state.clip) return;
    for (const AnimationCurve& curve : state.clip->curves())
        if (!curve.apply(*gameObject(), time) && !warnedCurve_) {
            warnedCurve_ = true;
            Debug::LogWarning("animator of " + gameObject()->name() + ": state " + state.name + " sets " +
                              AnimationCurve::nameOf(curve.property) + " of \"" + curve.path +
                              "\", which has none");
        }
}

void Animator::advance(int index, float dt, std::vector<std::string>& ended) {
    Layer& l = layers_[index];
    if (l.current < 0) return;
    const State s = states_[l.current];
    const float length = s.clip ? s.clip->length : 0;
    const float before = l.time;
    const bool wasEnded = l.ended;
    l.time += dt;
    if (s.clip && s.clip->loop && length > 0) {
        // Each pass over the clip calls its events; a long frame calls each at most once per pass.
        float from = before;
        while (l.time >= length) {
            fireEvents(s, from, length);
            l.time -= length;
            from = 0;
        }
        fireEvents(s, from, l.time);
    } else {
        fireEvents(s, before, std::min(l.time, length) + (l.time >= length ? 1e-6f : 0.0f));
        if (!l.ended && l.time >= length) {
            l.ended = true;
            ended.push_back(s.name);
        }
    }
    // A state that has ended no longer holds its values: the object's code may change them.
    const bool loops = s.clip && s.clip->loop;
    if (!wasEnded || loops) applyCurves(s, loops ? l.time : std::min(l.time, length));
    if (l.next >= 0) {
        l.nextTime += dt;
        l.fade += dt;
        if (l.fade >= l.fadeLength) {
            l.current = l.next, l.time = l.nextTime, l.next = -1, l.ended = false;
            applyCurves(states_[l.current], l.time);
        }
        return;
    }
    for (const Transition& t : transitions_) {
        const int to = indexOf(t.to);
        if (to < 0 || states_[to].layer != index) continue;
        if (!t.from.empty() && t.from != s.name) continue;
        if (t.from.empty() && to == l.current) continue;
        if (t.hasExitTime && (length <= 0 ? false : (before + dt) / length < t.exitTime)) continue;
        if (!conditionsHold(t)) continue;
        startTransition(l, to, t.duration);
        break;
    }
}

void Animator::Update() {
    sync();
    const float dt = static_cast<float>(gameObject()->engine().clock().deltaTime()) * speed;
    std::vector<std::string> ended;
    Ref<Animator> alive(this);
    for (std::size_t i = 0; i < layers_.size() && alive; ++i) advance(static_cast<int>(i), dt, ended);
    if (!alive) return;
    // Copies: a listener may play another state or add listeners.
    auto listeners = endListeners_;
    for (const auto& name : ended) {
        for (auto& l : listeners) l(name);
        if (!alive) return;
        sendEndEvent(name);
    }
}

void Animator::sendEndEvent(const std::string& state) {
    const auto it = std::find(stateNames.begin(), stateNames.end(), state);
    const auto i = static_cast<std::size_t>(it - stateNames.begin());
    if (it == stateNames.end() || i >= stateEndEvents.size() || stateEndEvents[i].empty()) return;
    const std::string method = stateEndEvents[i];  // a receiver may change the lists
    gameObject()->SendMessage(method, Argument(), SendMessageOptions::DontRequireReceiver);
}

}  // namespace engine

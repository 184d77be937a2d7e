#include "engine/Animator.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

int Animator::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < stateNames.size() && i < stateLengths.size(); ++i)
        if (stateNames[i] == name) return static_cast<int>(i);
    return -1;
}

void Animator::addState(const std::string& name, float seconds) {
    if (int i = indexOf(name); i >= 0) {
        stateLengths[i] = seconds;
        return;
    }
    stateNames.resize(stateLengths.size());
    stateNames.push_back(name);
    stateLengths.push_back(seconds);
}

bool Animator::hasState(const std::string& name) const {
    return indexOf(name) >= 0;
}

void Animator::Play(const std::string& name) {
    current_ = name;
    elapsed_ = 0;
    ended_ = !hasState(name);
}

void Animator::Update() {
    if (ended_) return;
    elapsed_ += gameObject()->engine().clock().deltaTime();
    const int i = indexOf(current_);
    if (i < 0 || elapsed_ < stateLengths[i]) return;
    ended_ = true;
    // Copies: a listener may play another state or add listeners.
    const std::string ended = current_;
    auto listeners = endListeners_;
    for (auto& l : listeners) l(ended);
}

}  // namespace engine

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

// A small state machine of named, timed states. Playing a state restarts its time; when the time
// reaches the state's length the end event fires once with the state's name. A state that is not
// declared has no length and never ends.
class Animator : public Component {
public:
    std::vector<std::string> stateNames;  // from scene data, paired with stateLengths
    std::vector<float> stateLengths;      // seconds

    void addState(const std::string& name, float seconds);
    bool hasState(const std::string& name) const;
    void Play(const std::string& name);
    const std::string& currentState() const { return current_; }
    // Listeners of state ends (the animation events at the end of a clip).
    void onStateEnd(std::function<void(const std::string&)> listener) {
        endListeners_.push_back(std::move(listener));
    }

    void Update() override;

    static void describe(TypeBuilder<Animator>& t) {
        t.field("stateNames", &Animator::stateNames).field("stateLengths", &Animator::stateLengths);
    }

private:
    int indexOf(const std::string& name) const;

    std::string current_;
    double elapsed_ = 0;
    bool ended_ = true;
    std::vector<std::function<void(const std::string&)>> endListeners_;
};

}  // namespace engine

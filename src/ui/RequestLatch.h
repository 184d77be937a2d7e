#pragma once

#include "engine/Engine.h"

namespace game {

// Lets a button send its request once until the answer arrives (`release`), or until `holdSeconds` of
// game time have passed without one, so that a refused request leaves the button usable again.
class RequestLatch {
public:
    explicit RequestLatch(double holdSeconds = 3.0) : hold_(holdSeconds) {}

    // True when the request may go now; it then holds until released or timed out.
    bool take() {
        const double now = engine::Engine::current().clock().time();
        if (held_ && now - since_ < hold_) return false;
        held_ = true;
        since_ = now;
        return true;
    }
    void release() { held_ = false; }
    bool held() const { return held_; }

private:
    double hold_;
    double since_ = 0;
    bool held_ = false;
};

}  // namespace game

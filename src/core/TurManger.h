#pragma once

namespace game {

// The tutorial's state as the rest of the client asks for it.
class TurManger {
public:
    static TurManger& instance() {
        static TurManger manager;
        return manager;
    }
    // True while a tutorial runs; the tutorial sets it.
    bool isTuring = false;
};

}  // namespace game

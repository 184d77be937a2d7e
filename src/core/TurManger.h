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
    // The first battle is the tutorial battle; the login sets it for a new player, the scripts read it.
    bool battleTur = false;
};

}  // namespace game

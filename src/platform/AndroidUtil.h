#pragma once

namespace engine {
class Phone;
}

namespace game {

// Access to the application's current activity on the phone's platform side.
class AndroidUtil {
public:
    static engine::Phone& Activity();
};

}  // namespace game

#pragma once

namespace engine {

// The device's vibration motor. Headless there is no motor: each request is counted and logged, so a
// run or a test can tell that the device would have vibrated.
class Vibration {
public:
    static void Vibrate();
    // Requests since the start or the last reset.
    static int count();
    static void reset();
};

}  // namespace engine

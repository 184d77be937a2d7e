#pragma once
#include <glm/vec2.hpp>

namespace game {

// The on-screen joystick of the battle screen, as the movement axes read it.
class IJoyStick {
public:
    virtual ~IJoyStick() = default;
    // The stick's current deflection, each component in [-1, 1].
    virtual glm::vec2 position() const = 0;
};

// The movement axes of the tank controls and the battle camera: the keyboard axes unless the scripts
// say key movement is on, and the on-screen joystick where the keyboard gives nothing.
class InputUtils {
public:
    static inline float horizontal = 0;
    static inline float vertical = 0;
    // Registered by the battle screen while it shows; it clears the entry before it goes away.
    static inline IJoyStick* joystick = nullptr;

    static float getHorizontal();
    static float getVertical();
};

}  // namespace game

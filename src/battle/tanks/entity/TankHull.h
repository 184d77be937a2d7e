#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class TankAvatar;

// The body of a tank: the box collider of its chassis. Tanks are solid to one another: a drive or turn
// that takes a tank's body into another live tank's body is not made.
class TankHull {
public:
    // Where a tank's transform stands and how it faces.
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        static Pose of(const engine::Transform& transform);
    };
    // Whether the tank's body, taken from the pose `from` to the pose `to`, presses into another live
    // tank: it stands in that tank's body at `to` where it did not at `from`, or nearer to it than it
    // stood. A move out of a body it already stands in is made. A tank without a body presses into
    // nothing.
    static bool pressesInto(const TankAvatar& tank, const Pose& from, const Pose& to);
    // Puts the tank back at `from` when its move to where it stands now presses into another tank.
    static bool keepOut(TankAvatar& tank, const Pose& from);
};

}  // namespace game

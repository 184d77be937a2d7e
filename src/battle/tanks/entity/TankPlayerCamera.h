#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The player's tank's calls on the battle's follow camera; each does nothing while no follow camera
// exists.
struct PlayerFollowCamera {
    static bool exists();
    // Puts a follow camera on the main camera's object when there is none.
    static void ensure();
    static void init(engine::GameObject* anchor, float rotationSpeed);
    static void setValidControl(bool control);
    static void disable();
    static void simpleUpdate(float horizontal, float vertical, bool onlyTurret);
    // The camera's yaw, when it exists.
    static bool yaw(float& degrees);
    static void setRotationSpeed(float degreesPerSecond);
    static void onDead();
    static void onReborn();
    static void hitShake();
    static void fireShake();
    static void preView(engine::Transform* target, bool useUpdate);
};

}  // namespace game

#pragma once

namespace game {

// What the battle cameras do for the layers below them.
class CameraPatrolService {
public:
    static constexpr const char* kServiceName = "camera patrol";
    virtual ~CameraPatrolService() = default;

    // Stops the camera patrol of the level being released.
    virtual void stopCameraPatrol() = 0;
};

}  // namespace game

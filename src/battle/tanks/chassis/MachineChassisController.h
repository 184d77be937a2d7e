#pragma once
#include "battle/tanks/chassis/ChassisController.h"

namespace game {

// A chassis whose motion its animator plays: walking speed and direction go to the animator's floats.
class MachineChassisController : public ChassisController {
public:
    enum AnimationState : int { AS_IDLE = 0, AS_RUN = 1 };

    float speedMatch = 1.3f;  // animation speed per metre per second
    int animationState = AS_IDLE;

    void TrackAndWheelUpdate(float h, float v, float tankSpeedMeterPerSecond, float chassisRotateSpeed,
                             float deltaTime, bool isStop) override;

    static void describe(engine::TypeBuilder<MachineChassisController>& t) {
        t.inherit<ChassisController>().field("speedMatch", &MachineChassisController::speedMatch);
    }
};

}  // namespace game

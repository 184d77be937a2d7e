#pragma once
#include "battle/tanks/chassis/ChassisController.h"

namespace game {

// A wheeled chassis: steers its animator by "Direction" and spins its wheels by the distance driven;
// its tracks do not scroll.
class CarController : public ChassisController {
public:
    void TrackAndWheelUpdate(float h, float v, float tankSpeedMeterPerSecond, float chassisRotateSpeed,
                             float deltaTime, bool isStop) override;

    static void describe(engine::TypeBuilder<CarController>& t) { t.inherit<ChassisController>(); }
};

}  // namespace game

#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Turns its object at constant speeds (degrees a second) on real time, so a paused game still turns it.
class EffectRotate : public engine::Component {
public:
    float SpeedX = 0, SpeedY = 0, SpeedZ = 0;
    void Update() override;
    static void describe(engine::TypeBuilder<EffectRotate>& t) {
        t.field("SpeedX", &EffectRotate::SpeedX)
            .field("SpeedY", &EffectRotate::SpeedY)
            .field("SpeedZ", &EffectRotate::SpeedZ);
    }
};

// Keeps its object's world rotation at zero whatever its parent does.
class Freezerotation : public engine::Component {
public:
    void Update() override;
};

// Clears its object's engine trail each time the object is switched on.
class TrailRendererHelper : public engine::Component {
public:
    float mTime = 0;
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game

#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A slot plate on the turntable's wheel: it goes round with the wheel, but after each frame's turn it takes
// the wheel's rotation back off itself, so its "?" and its reward read upright wherever the wheel stops.
class TurntablePlate : public engine::Component {
public:
    void LateUpdate() override;

    static void describe(engine::TypeBuilder<TurntablePlate>&) {}
};

}  // namespace game

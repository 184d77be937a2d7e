#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// Drops an effect object onto the ground below it when it is first enabled: onto the last collider
// tagged "Ground" that a ray straight down meets. Above no ground it stays where it is.
class AnchoringGround : public engine::Component {
public:
    static constexpr const char* kGroundTag = "Ground";

    void Start() override;

    static void describe(engine::TypeBuilder<AnchoringGround>&) {}
};

}  // namespace game

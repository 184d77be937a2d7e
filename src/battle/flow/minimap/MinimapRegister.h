#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

// A battle level's map for the minimap: the map sprite, the world length its side covers and the world
// point its centre shows. One per level; the running engine's newest is `instance()`.
class MinimapRegister : public engine::Component {
public:
    std::string minimapTex;  // sprite name; empty: the level has no minimap
    float realSize = 0;
    glm::vec3 originalOffset{0.0f};

    static MinimapRegister* instance();

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<MinimapRegister>& t) {
        t.field("minimapTex", &MinimapRegister::minimapTex)
            .field("realSize", &MinimapRegister::realSize)
            .field("originalOffset", &MinimapRegister::originalOffset);
    }
};

}  // namespace game

#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {

// Draws its object's text (or graphic) once more beneath it, moved by `effectDistance` (y upwards).
class Shadow : public Component {
public:
    glm::vec4 effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    // Offsets (in canvas units) of the copies drawn beneath.
    virtual std::vector<glm::vec2> offsets() const { return {effectDistance}; }

    static void describe(TypeBuilder<Shadow>& t) {
        t.field("effectColor", &Shadow::effectColor)
            .field("effectDistance", &Shadow::effectDistance)
            .field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

// A shadow on all four diagonal sides: an outline.
class Outline : public Shadow {
public:
    std::vector<glm::vec2> offsets() const override {
        const glm::vec2 d = effectDistance;
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
    static void describe(TypeBuilder<Outline>& t) { t.inherit<Shadow>(); }
};

}  // namespace engine::ui

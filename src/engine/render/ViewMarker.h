#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

// Draws the colliders of its object and its children in the top-down view in its own colour, with
// an optional label beside them.
class ViewMarker : public Component {
public:
    glm::vec4 colour{1.0f, 1.0f, 0.0f, 1.0f};
    std::string label;

    static void describe(TypeBuilder<ViewMarker>& t) {
        t.field("colour", &ViewMarker::colour).field("label", &ViewMarker::label);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace engine

#pragma once
#include <glm/vec4.hpp>

namespace engine {

// How a debug panel label is drawn.
struct GuiStyle {
    int fontSize = 14;
    glm::vec4 textColor{1.0f};
};

}  // namespace engine

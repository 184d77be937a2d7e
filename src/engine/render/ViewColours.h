#pragma once
#include <glm/glm.hpp>

namespace engine {

class Renderer;
class Transform;
class ViewMarker;
namespace ui {
class SpriteLibrary;
}

// The enabled view marker on the object or the nearest one above it; null when there is none.
const ViewMarker* markerOf(const Transform* from);
// A model's colour in the screenshots: its material's tint over its texture's mean colour, or over
// `fill` when it has no texture the sprite library knows.
glm::vec4 modelColour(Renderer& renderer, ui::SpriteLibrary& sprites, const glm::vec4& fill);

}  // namespace engine

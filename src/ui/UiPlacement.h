#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

// Moves a UI object so that the layout keeps it there: a rectangle's anchored position moves by the
// same amount (the layout derives the local position from it); other transforms just move.
void placeLocal(engine::Transform& transform, const glm::vec3& localPosition);
void placeWorld(engine::Transform& transform, const glm::vec3& position);

}  // namespace game

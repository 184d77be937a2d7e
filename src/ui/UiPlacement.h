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
// Moves a UI object under `parent` where it stands on the screen: for a rectangle, where its anchors put
// it, also while it has not been laid out (hidden since its window opened).
void reparentKeepingPlace(engine::Transform& transform, engine::Transform& parent);

}  // namespace game

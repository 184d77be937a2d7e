#pragma once
#include <memory>

#include <glm/vec3.hpp>

namespace game::protocol {

class RoomVector3f;

// Scene vectors and their protocol form, coordinate by coordinate.
struct RoomVectors {
    // An absent coordinate reads as 0.
    static glm::vec3 toScene(const RoomVector3f& vector);
    // All three coordinates are set, zeros included.
    static std::shared_ptr<RoomVector3f> fromScene(const glm::vec3& vector);
};

}  // namespace game::protocol

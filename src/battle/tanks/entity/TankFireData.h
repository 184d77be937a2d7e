#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace game {

// A fire order handed to weapon code.
struct TankFireData {
    engine::Ref<engine::Transform> target;
    glm::vec3 direction{0};
    std::string bulletId;
    bool isPlayer = false;
};

}  // namespace game

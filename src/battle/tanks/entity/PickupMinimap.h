#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace game {

// The battle minimap's markers of pick-ups. Absent: no minimap exists, so no pick-up is marked.
class PickupMinimap {
public:
    static constexpr const char* kServiceName = "battle minimap";
    virtual ~PickupMinimap() = default;
    // Whether a minimap is shown now.
    virtual bool exists() = 0;
    virtual void msgSceneTriggerEnter(std::int64_t triggerId, glm::vec3 position) = 0;
    virtual void msgSceneTriggerLeave(std::int64_t triggerId) = 0;
};

}  // namespace game

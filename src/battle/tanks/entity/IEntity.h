#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

// What every battle object answers, whatever its class.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual void chrOnEnterWorld() = 0;
    virtual void chrOnLeaveWorld() = 0;
    // Null when the entity keeps no list of its own.
    virtual std::optional<std::vector<std::string>> chrGetModelPaths() = 0;
    virtual void avtActionHandleSet(engine::Animator* animator) = 0;
    virtual void avtSyncMovement(const std::any& movement, bool reset) = 0;
};

}  // namespace game

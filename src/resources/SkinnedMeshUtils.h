#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game::PaperdollSpace {

// Moves skinned parts onto another skeleton: each skinned renderer is copied onto a new object under
// the root whose bones are the root's transforms of the same names.
class SkinnedMeshUtils {
public:
    // One new object per skinned renderer of the source object and its active children, in order.
    static std::vector<engine::GameObject*> AddSkinnedMeshTo(engine::GameObject* source,
                                                             const std::optional<std::string>& texture,
                                                             engine::Transform* root);
    // The new object of one renderer; with a texture, it is the main texture of every material.
    static engine::GameObject* ProcessBonedObject(const engine::SkinnedMeshRenderer& source,
                                                  const std::optional<std::string>& texture,
                                                  engine::Transform* root);
    // Depth first, the start itself first; null when no transform has the name.
    static engine::Transform* FindChildByName(const std::string& name, engine::Transform* start);
};

}  // namespace game::PaperdollSpace

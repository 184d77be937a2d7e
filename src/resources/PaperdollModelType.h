#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::PaperdollSpace {

using ModelParts = std::map<std::string, engine::Ref<engine::GameObject>>;

// A built set of parts by model path; none rather than an empty table.
class PaperdollModelType {
public:
    PaperdollModelType() = default;
    explicit PaperdollModelType(std::optional<ModelParts> parts);

    std::optional<ModelParts> modelParts;

    void pmdUpdate(const PaperdollModelType& other);
    void pmdManualDestruct();
    void pmdEnable(bool enabled);
};

// Finds a transform by name, the start first, then its children depth first.
engine::Transform* FindChildByName(const std::string& name, engine::Transform* start);

}  // namespace game::PaperdollSpace

#pragma once
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace game {

// One lockable point of an avatar: what targeting aims at. Without a transform it aims at `targetPos`.
struct LockData {
    LockData() = default;
    LockData(std::int64_t entity, engine::Transform* point, std::string partIdx)
        : lockId(std::to_string(entity) + "_" + partIdx),
          entityId(entity),
          target(point),
          usePos(point == nullptr),
          lockPartIdx(std::move(partIdx)) {}

    std::string lockId;
    std::int64_t entityId = 0;  // 0 for an empty lock
    engine::Ref<engine::Transform> target;
    glm::vec3 targetPos{0.0f};
    bool usePos = false;
    std::string lockPartIdx;
};

// Marks a part of a model as lockable; the part name comes with the model asset.
class LockPoint : public engine::Component {
public:
    std::string lockPartName;

    static void describe(engine::TypeBuilder<LockPoint>& t) {
        t.field("lockPartName", &LockPoint::lockPartName);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game

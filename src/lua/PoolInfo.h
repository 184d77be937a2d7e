#pragma once
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A pool the scripts ask for: its name, the template its objects are copied from and its size.
struct PoolInfo {
    std::string poolName;
    engine::Ref<engine::GameObject> prefab;
    int poolSize = 0;
    bool fixedSize = false;
};

}  // namespace game

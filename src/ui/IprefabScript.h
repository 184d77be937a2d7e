#pragma once
#include "core/ObjectCache.h"
#include "engine/Transform.h"

namespace game {

// A pooled item that comes back from the pool at its natural scale.
class IprefabScript : public ObjectCache {
public:
    void objEnable() override {
        ObjectCache::objEnable();
        transform()->setLocalScale({1, 1, 1});
    }
};

}  // namespace game

/*
 * Stores the pool key before objEnable runs, and also runs objDisable on destruction.
 */
#include "core/ObjectCache.h"

#include "engine/GameObject.h"

namespace game {

void ObjectCache::Awake() {
    mTrans = transform();
}

void ObjectCache::objInit(const std::string& key) {
    objKey = key;
    objEnable();
}

void ObjectCache::OnDestroy() {
    objDisable(nullptr);
}

}  // namespace game

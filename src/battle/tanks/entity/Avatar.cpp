/*
 * Answers lock-on queries from the lockPoints list and reports the avatar's visibility to
 * EntityManager by entity id.
 */
#include "battle/tanks/entity/Avatar.h"

#include "battle/tanks/entity/EntityManager.h"

namespace game {

void Avatar::describe(engine::TypeBuilder<Avatar>& t) {
    t.inherit<Entity>().method("onDead", &Avatar::onDead).method("onFini", &Avatar::onFini);
}

std::vector<LockData> Avatar::getLockTransform() const {
    std::vector<LockData> alive;
    for (const auto& point : lockPoints)
        if (point.target) alive.push_back(point);
    return alive;
}

// Unlike getLockTransform, this does not test the target, so callers must expect a null one even
// when lock points exist.
LockData Avatar::getLockBody() const {
    if (!lockPoints.empty()) return lockPoints.front();
    return LockData(entityId(), nullptr, "");
}

// The first match wins and its target may be gone; the fallback carries an empty part name, which
// tells it from a match on a named part.
LockData Avatar::getLockData(const std::string& lockPartIdx) const {
    for (const auto& point : lockPoints)
        if (point.lockPartIdx == lockPartIdx) return point;
    return LockData(entityId(), getTransform(), "");
}

void Avatar::chrOnBecameVisible() {
    EntityManager::PushVisibleEntity(entityId());
}

void Avatar::chrOnBecameInvisible() {
    EntityManager::PopVisibleEntity(entityId());
}

}  // namespace game

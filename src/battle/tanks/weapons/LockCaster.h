#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/tanks/entity/LockData.h"
#include "engine/Clock.h"

namespace engine {
class Transform;
}

namespace game {

class Avatar;

// A weapon's target search: a few times a second it picks the avatars the weapon may shoot at, nearest
// first, in its lock area and in sight (the firing list also within the lock distance), and keeps a
// wider list for the HUD's markers. The last lock found stays readable for two seconds.
class LockCaster {
public:
    engine::Transform* mTrans_ = nullptr;  // lock root
    std::vector<LockData> lockedEntitys;
    std::vector<LockData> uilockedEntitys;
    LockData lastLockData;
    double lastLockTime = -1e9;  // real time since start
    float lockDistance_ = 0;
    int lockMaxCount = 1;
    float lockAngle_ = 0;
    double nextLockTime_ = 0;
    // Whether an update now looks for targets (at most every lockCheckRate seconds).
    bool searchesNow() const { return nextLockTime_ <= engine::Clock::main().time(); }
    float lockCheckRate = 0.2f;
    float lockOffset_ = 0;
    bool isGuidance_ = false;
    bool isAutoLock = true;
    std::vector<LockData> lockDatas;

    LockCaster(engine::Transform* root, float lockDistance, int maxCount, bool isGuidance, float lockOffset,
               float lockAngle);

    void lkcSetRoot(engine::Transform* root) { mTrans_ = root; }
    void lkcUpdate(Avatar* owner, glm::vec3 look, bool useLockRoot);
    void lkcSetLock(std::int64_t entityId, bool isTransform);
    void lkcClearAllLock();
    glm::vec3 lkcGetLockPoint() const;
    float lkcDistance(const engine::Transform* target) const;

    void setLastLockData(const LockData& lock);
    const LockData& getLastLockData() const { return lastLockData; }
    bool isValidLastLockData() const;

    // Whether a point lies in the lock area: a corridor along the root's heading cut off at the lock
    // angle, widened to a broad cone close to the root.
    bool isInRect2(const glm::vec3& point) const;

private:
    void record(const LockData& lock);
    bool full() const { return static_cast<int>(uilockedEntitys.size()) >= lockMaxCount; }
};

}  // namespace game

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/flow/npc/NPCControlBase.h"
#include "battle/tanks/entity/LockData.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class Avatar;
class TurretController;

// A turret tower: it shows up after a delay and then, on the client that drives it, searches a target,
// turns its turret to it and fires; the other clients turn its turret to the relayed heading.
class TowerAttackNPC : public NPCControlBase {
public:
    static inline const glm::vec3 offsetRayStart{0, 0.2f, 0};
    // A visible target is ray-tested again after this many real-time seconds.
    static constexpr double kSeeCheckSeconds = 1.0;

    engine::Ref<TurretController> turretControl;
    float waitTime = 1;
    float waitTimeShowModel = 1;
    engine::Ref<engine::AudioSource> showModelAudio;
    engine::Ref<engine::GameObject> tipObj;
    engine::Ref<engine::GameObject> rootObj;
    bool isShowFinished = false;
    bool activeAttack = false;
    std::function<void()> prepareCallback;
    std::vector<LockData> tmpLockDatas;
    engine::Ref<engine::Transform> targetTrans;
    engine::Ref<Avatar> curTargetAvt;
    double nextCheckSeeTime = 0;
    glm::vec3 tmpDir{0.0f};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void npcPrepareStep(std::function<void()> done) override;
    void npcControlInit(NPCBuilding* npcBuilding, const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                        TurretController* turretControl) override;
    glm::vec3 getDirection() override;
    void UpdateMove(GameAvatarControl& gameAvtControl) override;

    void TowerAttack() { activeAttack = true; }
    void ShowModel();
    void StartSysnc();
    bool canSeeAvatar(Avatar* avatar, bool checkIntervalTime);
    void aiSearchTarget();

    static void describe(engine::TypeBuilder<TowerAttackNPC>& t);

private:
    void playShowModelAudio();
};

}  // namespace game

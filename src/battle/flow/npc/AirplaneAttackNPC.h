#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "battle/flow/npc/NPCControlBase.h"
#include "core/Callback.h"
#include "engine/Engine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// A bomber the room sends at one tank: it marks the target's ground point with a warning circle, flies
// straight toward it at its flight height and, on the client that drives it, drops one attack on
// arrival. One of its own bullets hitting clears the circle.
class AirplaneAttackNPC : public NPCControlBase {
public:
    static constexpr const char* kWarningCircle = "BombWarningCircle";

    bool isGuidance = false;
    bool activeAttack = false;
    std::int64_t targetId = 0;
    engine::Ref<engine::Transform> airplaneTrans;  // what flies; the own transform when unset
    float hitDistance = 1;
    float speed = 0;
    engine::Ref<engine::AudioSource> mAudioSource;
    float volumedamping = 0.4f;  // volume lost per second
    bool startFly = false;
    int leftHit = 1;
    glm::vec3 spwanPosition{0.0f};
    glm::vec3 targetPosition{0.0f};
    engine::Ref<engine::GameObject> bombGameObject;
    engine::Ref<engine::Transform> ghostTrans;

    // The warning-circle template, loaded once for the engine's bombers.
    struct Shared : engine::Facility {
        explicit Shared(engine::Engine&) {}
        engine::Ref<engine::GameObject> bombPrefab;
    };
    static Shared& shared() { return engine::Engine::current().facility<Shared>(); }

    void npcControlInit(NPCBuilding* npcBuilding, const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                        TurretController* turretControl) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void setTargetPos(const glm::vec3& pos) { targetPosition = {pos.x, spwanPosition.y, pos.z}; }
    void msgBulletHit(std::string bulletId);
    void onClean();
    void StartupFly();
    void RunLoop(float step);
    void ShowBombWarning(const glm::vec3& position);
    void DestroyBombWarning();

    static void describe(engine::TypeBuilder<AirplaneAttackNPC>& t);

private:
    void placeWarning(const glm::vec3& position, float radius);

    Callback<std::string> bulletHit_;
    bool listening_ = false;
};

}  // namespace game

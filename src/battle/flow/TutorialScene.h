#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/flow/ICFSM.h"
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/BuffData.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The scene component of the tutorial level: it locks and unlocks the player's tank, reports the
// player's first hit and first repair, places each attack wave's bots at the level's slots and reacts
// when the player reaches the way point.
class TutorialScene : public engine::Component {
public:
    // One bot slot: where it stands and the behaviour its bot runs (state nodes as level text).
    struct TankSpawnInfo {
        std::int64_t tankId = 0;
        engine::Ref<engine::GameObject> trans;
        std::vector<CFSM::FSMNode> fsmNode;
    };
    static inline TutorialScene* instance = nullptr;

    glm::vec3 supperWeaponPoint{0.0f};
    engine::Ref<engine::GameObject> pointWayObj, pointWayObj2;
    // The slots' objects and their state nodes (as level text), as the level sets them.
    engine::Ref<engine::GameObject> tank1, tank2, tank3, tank4, tank5, tank6, tank7;
    std::string tank1Fsm, tank2Fsm, tank3Fsm, tank4Fsm, tank5Fsm, tank6Fsm, tank7Fsm;
    std::array<TankSpawnInfo, 7> tanks;  // slot k at index k - 1
    std::int32_t curAttackOtherId = 0;
    bool isPlayerFireBeHit = true;
    bool isFirstUpBlood = true;
    bool isFirstTakeSupperWeapon = true;
    std::int32_t curTriggerOp = 1;

    TutorialScene();
    void Start() override;
    void OnDestroy() override;

    void takeBigAttackItem(std::string itemno, std::int64_t userId, bool showText);
    void msgPointWayOnTriggerEnter(engine::Collider* other);
    void msgAttackOther(std::int32_t wave);
    void msgDamage(std::int64_t target, std::int64_t source, std::int32_t damage, std::int32_t hp,
                   bool critical);
    void msgBuffAdd(BuffData buff, bool showMessage);
    // Spawns a bot of the PvE row into slot k (1 to 7) for team t.
    void spawnSlot(int k, const std::string& npcId, std::int64_t team);

    static void describe(engine::TypeBuilder<TutorialScene>& t);

private:
    void listen(bool on);

    Callback<> lock_, unlock_, op2_, trigger_;
    Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool> damage_;
    Callback<BuffData, bool> buff_;
    Callback<std::string, std::int64_t, bool> bigAttack_;
    Callback<std::int32_t> attackOther_;
    bool listening_ = false;
};

}  // namespace game

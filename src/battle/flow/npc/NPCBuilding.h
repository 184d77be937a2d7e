#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/npc/IFire.h"
#include "battle/flow/npc/NPC.h"
#include "battle/tanks/entity/AvatarNet.h"
#include "core/Callback.h"
#include "engine/TypeRegistry.h"
#include "protocol/room/room_records.h"
#include "services/room_team/RMKillMsg.h"

namespace game {

class NPCControlBase;

// A building of the battle map (a tower, a trigger, a bomber, a destructible prop) on its level
// placeholder: placed from its room record, built from its NPC row's equipment, given its behaviour by
// the control component of its model, moved by the client that drives it and removed when the room says
// it died.
class NPCBuilding : public NPC<protocol::RoomBuilding>, public IFire {
public:
    static constexpr int kBuildingLayer = 15;
    static constexpr int kBulletLayer = 2;

    std::shared_ptr<protocol::RoomBuilding> rmBuilding;
    std::unique_ptr<BuildingNet> netHandle_;
    bool isShowNameCard = true;
    bool isCollider = true;
    engine::Ref<NPCControlBase> npcControl;

    void Awake() override;
    void OnDestroy() override;

    glm::vec3 getHpPoint() const override;
    std::string chrGetType() const override { return "npc"; }
    void entInitNetDefine() override;
    void onDead() override;
    void onInit(const std::shared_ptr<protocol::RoomBuilding>& record) override;
    using Avatar::onInit;
    bool canLockByPlayer(Avatar* locker, bool ignoreSelfData) override;
    LockData getLockBody() const override;
    bool hasNameCard() const override { return isShowNameCard; }
    // The control's heading; zero without a control.
    glm::vec3 direction() const override;
    void cbModelLoadFinished() override;
    void iFireTarget(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                     const std::string& spellId, bool isPlayerFire) override;
    void npcPhysicsStep() override;
    bool canBeLock() const;

    void msgBattleOver(std::int64_t mvpGuid);
    void msgHealthUpdate(std::int64_t entityId, std::int32_t curHealth, float maxHealth);
    void msgBattleKill(RMKillMsg killMsg);
    // Finds the control on `object` and prepares it; adds the building's collider.
    void initNpcControl(engine::GameObject* object);

    static void describe(engine::TypeBuilder<NPCBuilding>& t);

private:
    void listen(bool on);
    engine::Routine spellTask(std::string spellId);

    bool listening_ = false;
    Callback<std::int64_t> battleOver_;
    Callback<std::int64_t, std::int32_t, float> health_;
    Callback<RMKillMsg> kill_;
};

}  // namespace game

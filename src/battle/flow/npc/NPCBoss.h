#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/npc/IFire.h"
#include "battle/flow/npc/NPC.h"
#include "core/Callback.h"
#include "engine/TypeRegistry.h"
#include "protocol/room/room_records.h"
#include "services/room_team/RMKillMsg.h"

namespace game {

// A boss of the boss battles: stands where its room record puts it, plays a sound as its health falls
// below 80, 50 and 25 percent, its death when the room reports its kill, and casts the room's spells,
// launching their bullets itself.
class NPCBoss : public NPC<protocol::RoomBuilding>, public IFire {
public:
    // The speed, range and life of a spell's bullets.
    static constexpr float kSpellBulletSpeed = 5;
    static constexpr float kSpellBulletRange = 100;
    static constexpr float kSpellBulletLife = 1.5f;

    std::shared_ptr<protocol::RoomBuilding> rmBoss;
    std::array<bool, 3> hitSteps{false, false, false};  // below 25, 50, 80 percent

    void Awake() override;
    void OnDestroy() override;

    glm::vec3 getHpPoint() const override { return lastPosition() + glm::vec3(0, 12, 0); }
    std::string chrGetType() const override { return "npc"; }
    void onInit(const std::shared_ptr<protocol::RoomBuilding>& record) override;
    using Avatar::onInit;
    bool canLockByPlayer(Avatar*, bool) override { return true; }
    LockData getLockBody() const override;
    void iFireTarget(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                     const std::string& spellId, bool isPlayerFire) override;

    void msgHealthUpdate(std::int64_t entityId, std::int32_t curHealth, float maxHealth);
    void msgBattleKill(RMKillMsg killMsg);

    static void describe(engine::TypeBuilder<NPCBoss>& t) { t.inherit<Avatar>(); }

private:
    void listen(bool on);
    engine::Routine fireTask(std::vector<std::shared_ptr<protocol::RoomBullet>> bullets, std::string spellId,
                             bool isPlayerFire);

    bool listening_ = false;
    Callback<std::int64_t, std::int32_t, float> health_;
    Callback<RMKillMsg> kill_;
};

}  // namespace game

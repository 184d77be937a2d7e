#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/tanks/bullets/BombPointToBodyBlock.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/MovePointData.h"
#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "services/room_team/BuffData.h"
#include "services/room_team/RMKillMsg.h"

namespace engine {
class GameObject;
class NavMeshObstacle;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class ChassisController;
class TurretController;
class FireControlEx;

// A battle tank as every client sees it: set up from the room's record of it, moved toward the samples
// that the room relays while another client drives it, built from its equipment, and showing what the
// room server decides (hits, buffs, hiding, death). The player's own and the computer tanks derive
// from it.
class TankAvatar : public Avatar {
public:
    enum TankState { TS_BATTLE = 0, TS_DEAD = 1, TS_REBORN = 2 };
    using RoomMovePoint = protocol::RoomTank::RoomMovePoint;

    // Where the attached model sits on the turret base and its scale on the player's own tank and others'
    // (scripts may change them).
    static inline glm::vec3 attachModelOffset{0, 0.65f, 0};
    static inline glm::vec3 attachScaleSelf{0.5f, 0.5f, 0.5f};
    static inline glm::vec3 attachScaleOther{1, 1, 1};
    // The sync interval when the configuration gives none that can be divided by.
    static constexpr float kDefaultMoveFrequency = 0.2f;
    // A sample at least this far away (horizontally) is taken at once.
    static constexpr float kSnapDistance = 10.0f;
    // A chassis yaw error of at least this many degrees is taken at once.
    static constexpr float kSnapYaw = 30.0f;
    static constexpr glm::vec4 kHitColor{1, 0.5f, 0.5f, 1};

    std::shared_ptr<protocol::RoomTank> roomTank;
    bool moved = false;
    engine::Ref<TurretController> turretControl;
    engine::Ref<FireControlEx> fireHandle;  // the turret model's weapon
    engine::Ref<ChassisController> chassisControl;
    std::vector<std::shared_ptr<MovePointData>> movePoints;  // kept empty
    engine::Ref<engine::Rigidbody> chassisRigidbody;
    std::string coatingAsset;
    std::map<std::string, BuffData> buffMaps;
    std::map<std::string, std::vector<std::uint32_t>> buffParticles;
    BombPointToBodyBlock bombPointToBodyBlock;
    engine::Ref<engine::Transform> lockPoint;
    TankState curTankState = TS_REBORN;
    std::shared_ptr<MovePointData> curMovePoint_;
    glm::quat lastTurretRotation_{1, 0, 0, 0};
    double lastUpdateTime = 0;
    // The speed the tank last travelled toward a sample at: a standing sample (no offset) that arrives
    // before the tank reached the one before is finished at it, not left short.
    float travelSpeed_ = 0;
    bool rebornReady = false;
    engine::Ref<engine::GameObject> attachModelObj;
    engine::Ref<engine::NavMeshObstacle> navMeshObs;  // other agents steer round the tank while it lives
    bool reloadPaint_ = false;
    std::string paintTex_;  // the loaded paint texture's name; empty while none
    glm::vec3 colliderHalfSize{0};
    engine::Ref<engine::Transform> previewPoint;
    float hitFlashIntervalTime = 0.05f;
    float hitFlashHoldTime = 0.3f;
    bool isHitFlashing = false;
    double hitFlashStartTime = 0;
    bool isResetBuff = false;
    std::string cacheTurretEquipno;
    std::uint32_t tankDestroyParticle = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override { tnkPhysicsStep(); }

    // Set-up from the room's record, at spawn and at every rebirth.
    void onInit(const std::shared_ptr<protocol::RoomTank>& rmTank) override;
    using Avatar::onInit;
    std::int64_t teamId() const { return teamId_; }
    bool isEnemy(const Avatar* avatar) const;
    bool canLockByPlayer(Avatar* avatar, bool ignoreOwnState) override;

    // Takes in relayed movement samples; only the latest (by move time) stays as the current one.
    void addMovePoints(const std::vector<std::shared_ptr<RoomMovePoint>>& points, bool clear);
    static int MovePointsComparison(const std::shared_ptr<MovePointData>& a,
                                    const std::shared_ptr<MovePointData>& b);
    // One physics step toward the current sample; subclasses that drive the tank replace it.
    virtual void tnkPhysicsStep();
    virtual void tkpResetPosition();
    virtual void tkResetPositionFinished() {}
    virtual void onUpdateTank(const std::shared_ptr<protocol::RoomTank>& rmTank);
    bool isMoved(bool clear);
    virtual bool isAI() const { return false; }
    virtual void activeAI(bool) {}
    virtual void disableAI() {}
    virtual void tnkPhysicsState(bool canControl);
    std::int64_t tnkGetUserId() const;

    engine::Transform* getTransform() const override { return mTrans; }
    glm::vec3 getHpPoint() const override { return lastPosition() + glm::vec3(0, 0.5f, 0); }
    std::string chrGetType() const override { return "tank"; }
    // The turret's forward; zero without a turret.
    glm::vec3 direction() const override;
    engine::Transform* getTurretTransform() const;
    int getHarmIndex(const glm::vec3& bulletPosition, const glm::vec3& bulletForward);
    static glm::vec3 ingoreY(glm::vec3 v) { return {v.x, 0, v.z}; }

    // Damage, buffs, hiding and death.
    virtual void msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage,
                           std::int32_t curHp, bool critical);
    void tnkAddBuff(BuffData buff, bool showMessage);
    void tnkRemoveBuff(std::int64_t tankId, std::string buffId);
    void tnkTriggerBuff(std::int64_t tankId, std::string buffId);
    void tnkResetBuffs(bool force);
    void tnkBuffClean(bool particlesOnly);
    // Releases the buff effects and puts those of every buff in `buffMaps` on again.
    void tankResetBuffParticle();
    void tankSetParticleToModel(const std::string& buffId, const std::string& extraId, bool isAttach);
    std::vector<BuffData> tnkGetBuffDatas() const;
    std::vector<std::string> tnkGetBuffs() const;
    virtual void onHide(bool hide);
    // The weapon may fire (false blocks every volley).
    virtual void tnkSetFireControl(bool canFire);
    // A volley of this tank relayed by the room server; one of a weapon the tank no longer carries is
    // dropped.
    virtual void iFireTarget(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                             bool isPlayerFire);
    // The weapon reports a shot: a hidden tank shows itself and the chassis plays the fire animation.
    virtual void fsFireReadyCallback();
    // The tank carries a temporary super weapon that is fired by hand.
    bool isEquipSuperWeaponManualFire() const;
    void onDead() override;
    virtual void msgBattleKill(RMKillMsg kill);
    void msgBattleOver(std::int64_t mvpId);
    void CleanAllModels();
    void testDead();
    // An extra model on the turret base (a carried item), pooled by its asset key; one at a time.
    void attachModel(const std::string& assetKey);
    void dettachModel();

    // Building the tank from its equipment. An empty equip number leaves that part as it is.
    bool tnkUpdateTankPD(const std::string& chassisEquipno, const std::string& turretEquipno,
                         const std::string& paintEquipno, bool chassisFocus, bool turretFocus,
                         bool isResetCache, bool isReborn);
    // Whether a turret change waits for the special weapon's next volley; never without a weapon.
    bool tnkCanCachePd(const std::string& turretEquipno) const;
    // Finds the turret model's weapon and gives it the numbers of the turret and the room record.
    void initWeapon();
    void resetCachePd(const std::string& equipno);
    void chrUpdatePaperdoll() override;
    virtual void tnkEquipPaperdollUpdate();
    // Colours the tank in the top-down view by its side as the player sees it: its own, a teammate's or
    // an enemy's.
    void markInTopDownView(engine::GameObject& chassis) const;
    // The paint texture's name, empty while a new one loads.
    const std::string& tnkGetPaintTex() const { return reloadPaint_ ? kNoPaint : paintTex_; }
    void msgTankLevelup(std::int64_t tankId, std::int32_t level);

    static void describe(engine::TypeBuilder<TankAvatar>& t);
    // The local player's avatar, when it exists.
    static const Avatar* playerAvatar();

protected:
    // The configured sync interval in seconds; the default when it is not above 0.
    float moveFrequency();
    bool isHiddenEnemyOfPlayer() const;
    void setChassisColor(const glm::vec4& color);

    std::int64_t teamId_ = 0;
    bool canControl_ = false;
    // The tank's event subscriptions on or off; the computer tanks go without the buff trigger.
    void listen(bool on, bool buffTrigger = true);

private:
    static inline const std::string kNoPaint;
    engine::Routine tnkHitFlash();
    // The light or heavy fire animation of the chassis, unless a hit flash runs or a controller is missing.
    void playFireAnimation();
    void cbModelLoadFinished();
    void unloadModels(bool force);
    // The steps of hiding and showing, each on its own: the renderers, the weapon's fire, the buff effects.
    void hideParts(bool enemy);
    void showParts(bool enemy);
    // The model asset of an equipment row; none (logged) when the table has no row for the number.
    std::optional<std::string> equipAsset(const std::string& equipno) const;
    // Attaches the effect of every buff in `buffMaps`.
    void attachBuffParticles();

    // Turns the tank to the yaw alone, and keeps the yaw of the rotation it made.
    void turnTo(engine::Transform& trans, float yaw);

    // The rotation the tank was last turned to and its yaw, so that a tank still so turned is not read
    // back into degrees.
    glm::quat turnedTo_{1.0f, 0.0f, 0.0f, 0.0f};
    float turnedYaw_ = 0;
    bool frequencyWarned_ = false;
    bool listening_ = false;
    bool buffTriggerHeard_ = false;
    Callback<BuffData, bool> buffAdd_;
    Callback<std::int64_t, std::string> buffRemove_, buffTrigger_;
    Callback<std::int64_t> battleOver_;
    Callback<std::int64_t, std::int32_t> levelUp_;
    Callback<RMKillMsg> kill_;
    Callback<std::int64_t, std::int64_t, std::int32_t, std::int32_t, bool> damage_;
};

}  // namespace game

/*
 * Turns a buff being added to or removed from a tank into something visible.
 * SetBuffParticleToTankEntry is the way in: it picks the table row that supplies the effect, asks
 * SetParticleBefore whether it may show, runs the attach or detach handler for the row's effect
 * kind, and ends with SetParticleAfter. The class holds no state of its own; the ids of running
 * timed effects sit in the tank's `buffParticles`, keyed by the buff's id, so a removal must name
 * the same `buffId` as the addition. getPassivityBuffs stands apart and only filters a buff map
 * against the table.
 */
#include "battle/tanks/buffs/ClientTankBuffs.h"

#include <glm/vec3.hpp>

#include "battle/tanks/chassis/ChassisController.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "engine/Transform.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "resources/ParticleManager.h"

namespace game {
namespace {

// Seconds an effect outlives its buff's duration, and the whole life of an untimed buff's effect.
constexpr float kEffectTail = 5.0f;

// Callers keep the returned pointer in a local for as long as they use a row reference taken from
// the table.
std::shared_ptr<DataBuff> buffTable() {
    return DataAccessor::instance().bufGetData();
}

// The buff's duration in seconds; a 1 ms duration counts as none (an untimed buff).
float buffSeconds(const std::string& buffId) {
    // A missing table or unknown id also gives 0, so such a buff is handled as untimed. 3000 ms
    // gives 3.0. The exact float comparison works because 1.0f / 1000.0f rounds to the same value
    // as the literal 0.001f.
    const auto table = buffTable();
    if (!table || !table->buffExist(buffId)) return 0;
    const float seconds = static_cast<float>(table->buffGetDuration(buffId)) / 1000.0f;
    return seconds == 0.001f ? 0.0f : seconds;
}

// The points an effect of the attach kind goes on; none for an unknown kind.
std::vector<engine::Transform*> attachPoints(TankAvatar& tank, const std::string& attachPoint) {
    // `chassisControl` is used here without a null check, so the caller must test it first, as
    // Buff_Attach_DEFAULT does. The pointers are borrowed from the tank. "turret_fire" yields one
    // point per existing fire point, so a tank with two barrels gets the effect twice.
    std::vector<engine::Transform*> points;
    if (attachPoint == "turret_base") {
        if (engine::Transform* base = tank.chassisControl->GetTurretBasePoint()) points.push_back(base);
    } else if (attachPoint == "chassis_base") {
        if (engine::Transform* own = tank.getTransform()) points.push_back(own);
    } else if (attachPoint == "turret_fire") {
        if (const FireControlEx* fire = tank.fireHandle.get())
            for (const auto& point : fire->firePoints)
                if (point) points.push_back(point.get());
    }
    return points;
}

bool isOwnTank(const TankAvatar& tank) {
    // Without a current player or its user record no tank counts as the own one.
    const Player* player = Player::current();
    return player && player->user && tank.entityId() == player->user->id();
}

}  // namespace

const std::map<std::string, ClientTankBuffs::AttachHandler>& ClientTankBuffs::supportBuffs_Attach() {
    // The "DEFAULT" entry must stay in both maps: the lookup falls back to it with `at`, which
    // throws when the key is absent.
    static const std::map<std::string, AttachHandler> handlers{{EFT_STEALTH, &Buff_Attach_STEALTH},
                                                               {EFT_DEFAULT, &Buff_Attach_DEFAULT}};
    return handlers;
}

const std::map<std::string, ClientTankBuffs::DetachHandler>& ClientTankBuffs::supportBuffs_Detach() {
    static const std::map<std::string, DetachHandler> handlers{{EFT_STEALTH, &Buff_Detach_STEALTH},
                                                               {EFT_DEFAULT, &Buff_Detach_DEFAULT}};
    return handlers;
}

void ClientTankBuffs::SetBuffParticleToTankEntry(TankAvatar* tank, const std::string& buffId,
                                                 const std::string& extraid, bool isAttach) {
    const auto table = buffTable();
    if (!tank || tank->isDead || !TankAvatar::playerAvatar() || !tank->getTransform()) return;
    if (!table || !table->buffExist(buffId) || !table->buffIsShow(buffId)) return;
    // A non-empty `extraid` decides the attach point alone. If its row is unknown or names no
    // point, `attachPoint` stays empty and the effect row falls back to `buffId`, and then only a
    // stealth row gets past SetParticleBefore.
    std::string extra = extraid;
    std::string attachPoint;
    if (!extra.empty())
        attachPoint = table->buffExist(extra) ? table->buffGetAttachPoint(extra) : std::string();
    else
        attachPoint = table->buffGetAttachPoint(buffId);
    if (attachPoint.empty()) extra.clear();
    // The key is sure to be in the table: `buffId` was checked above, and `extra` is still set
    // only if its row exists and named an attach point. `key` refers to `extra` or `buffId`
    // itself, so neither may change from here on.
    const std::string& key = extra.empty() ? buffId : extra;
    const BuffInfo& row = table->buffGet(key);
    if (!SetParticleBefore(tank, row, buffId, attachPoint)) return;
    if (isAttach) {
        const auto& handlers = supportBuffs_Attach();
        // The handlers receive `buffId`, not `key`, so duration and particle records follow the
        // buff itself even when `extraid` supplies the look.
        const auto it = handlers.find(row.effectKey);
        (it != handlers.end() ? it->second : handlers.at(EFT_DEFAULT))(tank, row, buffId, attachPoint);
    } else {
        const auto& handlers = supportBuffs_Detach();
        const auto it = handlers.find(row.effectKey);
        (it != handlers.end() ? it->second : handlers.at(EFT_DEFAULT))(tank, row, buffId);
    }
    SetParticleAfter(tank, row, buffId, isAttach);
}

bool ClientTankBuffs::SetParticleBefore(TankAvatar* tank, const BuffInfo& row, const std::string&,
                                        const std::string& attachPoint) {
    const bool stealth = row.effectKey == EFT_STEALTH;
    if (tank && tank->isHideModel() && tank->isEnemy(TankAvatar::playerAvatar()) && !stealth) return false;
    // Stealth needs no attach point because its handlers hide or show the whole model; other kinds
    // have nowhere to go without one.
    return stealth || !attachPoint.empty();
}

void ClientTankBuffs::SetParticleAfter(TankAvatar* tank, const BuffInfo&, const std::string& buffId,
                                       bool isAttach) {
    if (!tank || !isOwnTank(*tank)) return;
    const auto table = buffTable();
    if (!table || !table->buffExist(buffId)) return;
    // Reads the buff's own row, since the row passed in may be the one of `extraid`. This step is
    // reached only after SetParticleBefore agreed, so a speed buff without an attach point draws
    // no line either.
    const BuffInfo& own = table->buffGet(buffId);
    // A value of 0 or below, such as a slowdown, gives no line. `isAttach` is passed on, so the
    // same event switches the line on and off.
    if (own.effectKey == "speed" && HelperConversions::hlpObjectToInt(own.value) > 0)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_EFFECT_SPEED_LINE), isAttach, false);
}

void ClientTankBuffs::Buff_Attach_STEALTH(TankAvatar* tank, const BuffInfo&, const std::string&,
                                          const std::string&) {
    if (tank) tank->onHide(true);
}

void ClientTankBuffs::Buff_Detach_STEALTH(TankAvatar* tank, const BuffInfo&, const std::string&) {
    if (tank) tank->onHide(false);
}

void ClientTankBuffs::Buff_Attach_DEFAULT(TankAvatar* tank, const BuffInfo& row, const std::string& buffId,
                                          const std::string& attachPoint) {
    if (!tank) return;
    const float seconds = buffSeconds(buffId);
    const bool timed = seconds != 0;
    // A timed buff that is added again keeps its running effects; they are neither doubled nor
    // restarted.
    if (const auto it = tank->buffParticles.find(buffId); it != tank->buffParticles.end()) {
        if (timed) return;  // already showing
        tank->buffParticles.erase(it);
    }
    if (!tank->chassisControl || attachPoint.empty()) return;
    std::vector<std::uint32_t> handles;
    // A 3000 ms buff gets effects that live 3 + 5 = 8 s, so normally the detach removes them and
    // the tail is only a limit. An untimed buff gets 0 + 5 = 5 s.
    for (engine::Transform* point : attachPoints(*tank, attachPoint))
        handles.push_back(ParticleManager::ptmAttach(row.assets, glm::vec3(0), glm::vec3(0),
                                                     seconds + kEffectTail, point, true));
    // Only timed buffs are recorded, because the detach ignores untimed ones. An empty list is not
    // stored, as it would make the next attach believe the effect is already showing.
    if (timed && !handles.empty()) tank->buffParticles[buffId] = std::move(handles);
}

void ClientTankBuffs::Buff_Detach_DEFAULT(TankAvatar* tank, const BuffInfo&, const std::string& buffId) {
    if (!tank || buffSeconds(buffId) == 0) return;
    const auto it = tank->buffParticles.find(buffId);
    if (it == tank->buffParticles.end()) return;
    for (const std::uint32_t handle : it->second) ParticleManager::ptmPop(handle);
    // The record must go together with the effects, or the next attach of this buff would return
    // early and show nothing.
    tank->buffParticles.erase(it);
}

std::vector<std::shared_ptr<BuffInfo>> ClientTankBuffs::getPassivityBuffs(
    const std::string& sourceType, const std::string& sourceId, const std::string& effect_property,
    const std::map<std::string, BuffData>& buffs) {
    std::vector<std::shared_ptr<BuffInfo>> rows;
    const auto table = buffTable();
    if (!table) return rows;
    for (const auto& [id, buff] : buffs) {
        auto row = table->buffGetShared(id);
        // The test is on the raw duration, so a 1 ms row is left out here although buffSeconds
        // treats it as untimed. Ids without a table row are skipped, and the result follows the
        // map's order of ids.
        if (row && row->duration == 0 && buff.sourceType == sourceType && buff.sourceNo == sourceId &&
            row->effect_property == effect_property)
            rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace game

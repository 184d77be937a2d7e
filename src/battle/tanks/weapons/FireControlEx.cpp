/*
 * Runs a weapon from trigger request to flying shells, in one of three fire modes that FixedUpdate
 * picks: simple, charge-up or self-filling. A request sets the auto-fire flag, the mode's update
 * calls _fire once its timers allow, and _fire builds one bullet record per shell from the current
 * locks, sends them to the room and hands them to the volley coroutine. The volley takes loaded
 * shells in fire point order, and _loadBullet fills the points again only after the last shell is
 * gone. The methods share m_fireData, the loaded shells with their count, and deadlines on the
 * main clock where 0 means none is pending. Awake and _Init have to run before anything can fire.
 */
#include "battle/tanks/weapons/FireControlEx.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include <boost/json.hpp>
#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/tanks/bullets/BulletProjectile.h"
#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/entity/TurretController.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "core/GameEvents.h"

#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Animator.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "helpers/HelperItems.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_records.h"
#include "resources/ParticleManager.h"
#include "resources/TemplateLibrary.h"
#include "services/room_team/RoomCaster.h"

namespace game {

namespace {

// Deadlines and intervals in this class are seconds on this clock; only the prepare step times are
// kept in milliseconds.
float now() {
    return static_cast<float>(engine::Clock::main().time());
}

// A / b, or 0 when b is 0: the HUD's ratios of weapons without a magazine or a charge.
float ratio(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}

// May return null, so callers need a fallback: lockActive takes the static default angle,
// getBulletTarget goes without auto lock.
FrameHost* frameHost() {
    return Services::current().find<FrameHost>();
}

// std::stoi throws on text that is no number or does not fit an int; such an equipment number
// counts as not temporary.
bool isTempEquip(const std::string& equipno) {
    try {
        return HelperItems::hlpIsTempEquip(std::stoi(equipno));
    } catch (const std::exception&) {
        return false;
    }
}

// Null when there is no entity manager, the id is unknown or the entity is not an Avatar. Callers
// look the id up again each time instead of keeping the pointer.
Avatar* avatarOf(std::int64_t id) {
    EntityManager* entities = EntityManager::instance();
    return entities ? dynamic_cast<Avatar*>(entities->getEntity(id)) : nullptr;
}

// The prepare step times of one equipment level from a configuration value: one row per level, each an
// array of milliseconds. Levels past the rows take the last row.
std::optional<std::vector<float>> prepareSteps(const std::string& key, int level) {
    const auto config = DataAccessor::instance().configGetData();
    if (!config || !config->rows().contains(key)) {
        Logger::LogWarning("prepare config " + key + " is missing", "white");
        return std::nullopt;
    }
    // Parsing may throw or yield nothing; both end as an empty optional, so the one check below
    // covers them together with an empty array.
    std::optional<boost::json::array> rows;
    try {
        rows = HelperConversions::hlpGetArrayFromJson(config->GetConfigInfo(key).configValue());
    } catch (const std::exception&) {
        rows.reset();
    }
    if (!rows || rows->empty()) {
        Logger::LogWarning("prepare config " + key + " is no array of rows", "white");
        return std::nullopt;
    }
    // Level 1 reads row 0, and levels of 0 or less do too. With 3 rows, level 5 gives min(4, 2) =
    // 2, the last row. The subtraction relies on the check above that there is at least one row.
    const std::size_t row =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, level - 1)), rows->size() - 1);
    std::optional<std::vector<float>> steps;
    try {
        steps = HelperConversions::hlpGetFloatArrayFromJson((*rows)[row]);
    } catch (const std::exception&) {
        steps.reset();
    }
    if (!steps) Logger::LogWarning("prepare config " + key + " row is no array of times", "white");
    return steps;
}

// Particle systems are played or stopped, while other renderers are switched on and off. Particle
// renderers are left alone, so a stopped system is not hidden by this method.
void switchEffect(engine::GameObject* ps, bool on) {
    if (!ps) return;
    for (auto* system : ps->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (on)
            system->Play(false);
        else
            system->Stop(false);
    }
    for (auto* renderer : ps->GetComponentsInChildren<engine::Renderer>(true))
        if (!dynamic_cast<engine::ParticleSystemRenderer*>(renderer)) renderer->setEnabled(on);
}

// A relayed bullet without a direction, or with a non-finite one, cannot be aimed.
bool aimable(const protocol::RoomBullet& bullet) {
    // launch dereferences the direction without a check of its own, so each bullet has to pass
    // here first.
    if (!bullet.direction()) return false;
    const glm::vec3 direction = protocol::RoomVectors::toScene(*bullet.direction());
    return std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z);
}

}  // namespace

// Spreads a volley over the locks in runs of equal length, the last lock taking the remainder: 5
// shells on 2 locks give 0,0,1,1,1. With fewer shells than locks each shell gets its own lock and
// the later locks get none: 2 shells on 3 locks give 0,1. Without locks each entry is -1.
std::vector<int> volleyLockIndices(int onceBullet, int lockCount) {
    std::vector<int> indices;
    const int perLock = lockCount > 0 ? std::max(1, onceBullet / lockCount) : 1;
    int lockIndex = -1;
    for (int i = 0; i < onceBullet; ++i) {
        if (lockCount == 0) {
            indices.push_back(-1);
            continue;
        }
        if (i % perLock == 0) ++lockIndex;
        indices.push_back(std::min(lockIndex, lockCount - 1));
    }
    return indices;
}

// Reads the process-wide counter that _fire draws shot ids from, so the value covers the shots of
// other weapons too.
std::int32_t FireControlEx::bulletTickId() {
    return protocol::ShotIdCounter::process().last();
}

FireControlEx::FireControlEx() = default;
FireControlEx::~FireControlEx() = default;

void FireControlEx::Awake() {
    // fire() refuses to start a volley while this is null.
    mTrans = transform();
    m_TurretControl = GetComponent<TurretController>();
    // Entries already present are kept; gathering is only the fallback. It has to come before
    // initParticle, which walks this list to request the prefabs.
    if (prt_startIds.empty()) prt_startIds = RunTimeParticleEntry::gather(*gameObject(), "volley");
    initParticle();
}

bool FireControlEx::isOwnersPlayerTank() const {
    const Player* player = Player::current();
    return player && player->user && player->user->id() == m_fireData.ownerEntityId;
}

// ---- set-up and loading

void FireControlEx::_Init(const FireBaseData& data, bool loadBullet) {
    m_fireData = data;
    if (!prepareConfigKey.empty()) prepareStepTimes = prepareSteps(prepareConfigKey, m_fireData.equiplv);
    // Set-up can only switch magazine counting on: a weapon configured with it keeps it even when
    // the data has no clip.
    if (!checkLeftBullet) checkLeftBullet = m_fireData.clipCount >= 1 && m_fireData.reloadTime > 0;
    // Starts the fill store full: 5 shells of 2 seconds each make 10.
    fillFirePower = static_cast<float>(m_fireData.maxBulletCount) * m_fireData.fillTime;
    if (loadBullet) _loadBullet();
    // FixedUpdate does nothing until this is set, so no mode update runs on unset fire data.
    m_isInit = true;
}

void FireControlEx::_loadBullet() {
    // An empty magazine is refilled from the clip size first, so the check below sees the new
    // count. Passing false keeps resetBulletCount from calling back into this method.
    if (m_fireData.leftBulletCount == 0 && checkLeftBullet && m_fireData.clipCount >= 1)
        resetBulletCount(m_fireData.equipno, m_fireData.clipCount, false);
    // Loading happens for all fire points at once and only when no loaded shell is left; a partly
    // fired set is used up first.
    if (curReadyBulletCount != 0 || (checkLeftBullet && m_fireData.leftBulletCount < 1) || !bulletPrefab)
        return;
    // Clearing the deadline is what lets simpleUpdate and firePrepareRequire go on to the next
    // shot.
    waitLoadBulletTime = 0;
    // The first load appends one slot per fire point. Fired slots are set to null but stay in the
    // list, so later loads overwrite them and slot i keeps belonging to fire point i.
    const bool refill = loadedBullets.size() == firePoints.size();
    for (std::size_t i = 0; i < firePoints.size(); ++i) {
        engine::GameObject* shell =
            TankUtils::tkuLoadBullet(firePoints[i].get(), bulletPrefab->name(), bulletPrefab.get());
        if (refill)
            loadedBullets[i] = shell;
        else
            loadedBullets.emplace_back(shell);
        if (hideCallback && shell) hideCallback(shell);
        // Counts fire points rather than shells: a slot whose shell is null still takes its turn
        // in the volley, where launch leaves without firing it.
        ++curReadyBulletCount;
    }
    for (std::size_t i = 0; i < loadedBullets.size(); ++i) {
        auto* projectile = loadedBullets[i] ? loadedBullets[i]->GetComponent<BulletProjectile>() : nullptr;
        if (!projectile) continue;
        // A list shorter than the fire points leaves the remaining shells with the arc value they
        // came with.
        if (i < bulletFlyradianY.size()) projectile->radianY = bulletFlyradianY[i];
        // The local player's waiting shells sit on layer 9, which getBulletTarget leaves out of
        // this player's aiming ray. launch moves each one to layer 0 as it leaves.
        if (isOwnersPlayerTank() && projectile->bulletModel)
            TankUtils::tkuSetLayer(projectile->bulletModel.get(), true, 9);
    }
}

void FireControlEx::resetBulletCount(const std::string& equipno, int bulletCount, bool loadBullet) {
    // A count meant for another weapon is ignored.
    if (equipno != m_fireData.equipno) return;
    // The count is only ever raised here: with 3 left, a reset to 2 changes nothing and broadcasts
    // nothing.
    if (m_fireData.leftBulletCount < bulletCount) {
        m_fireData.leftBulletCount = bulletCount;
        if (isOwnersPlayerTank())
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_FIRE_BULLET_UPDATE), 0.0f, false);
    }
    // While a deadline is pending, loading is left to the mode update that watches it, so a reset
    // cannot shorten a reload.
    if (waitLoadBulletTime == 0 && loadBullet) _loadBullet();
}

// ---- fire modes

void FireControlEx::FixedUpdate() {
    if (!m_isInit) return;
    switch (fireControlType) {
        case FCT_PREPARE:
            prepareUpdate();
            break;
        case FCT_FILL:
            fillUpdate(static_cast<float>(engine::Clock::main().fixedDeltaTime()));
            break;
        default:
            simpleUpdate();
            break;
    }
    // Runs after the mode update, so a volley fired in this step uses the locks found in an
    // earlier one. Locks are refreshed only on frames whose number divides by 3.
    if (engine::Clock::main().frameCount() % 3 == 0) fireLockUpdate();
}

void FireControlEx::simpleUpdate() {
    if (m_autoFire && waitLoadBulletTime <= 0) {
        const bool fired = canFireControl && _fire();
        // A refused shot alone does not end auto-fire, since it may just be waiting for an
        // interval. It ends when there is no clip, no counted shell and no loaded shell.
        if (!fired && m_fireData.clipCount == 0 && m_fireData.leftBulletCount == 0 &&
            curReadyBulletCount == 0)
            m_autoFire = false;
    }
    // The return keeps the block below from trying a second load in the same step.
    if (waitLoadBulletTime > 0 && now() >= waitLoadBulletTime) {
        waitLoadBulletTime = 0;
        _loadBullet();
        return;
    }
    // Weapons that must be loaded before firing try again each step once the shot limit has
    // passed; _loadBullet itself returns early while shells are still loaded.
    if (checkLoadBulletBeforeFire && now() >= m_nextLimitFireTime) {
        waitLoadBulletTime = 0;
        _loadBullet();
    }
}

void FireControlEx::fillUpdate(float step) {
    const float full = static_cast<float>(m_fireData.maxBulletCount) * m_fireData.fillTime;
    // While the trigger is held the store drains and shells are fired; otherwise it fills and
    // shells are won back.
    if (m_autoFire && prepareFireTime == 0) {
        // The store paces the shots. With fillTime 2, interval 0.5 and 5 shells left, it drains by
        // 4 a second and a shot is due below 10. That leaves 4 shells and a threshold of 8, which
        // is reached 0.5 seconds later. With no shells the threshold is 0, the store cannot fall
        // below it, and the other branch ends auto-fire.
        if (fillFirePower < static_cast<float>(m_fireData.leftBulletCount) * m_fireData.fillTime) {
            if (now() >= m_lastFireTime + m_fireData.bulletIntervalTime && canFireControl) _fire();
        } else if (m_fireData.leftBulletCount == 0) {
            m_autoFire = false;
        }
        // An interval of 0 makes the ratio 0, so the store does not drain at all.
        fillFirePower =
            std::max(0.0f, fillFirePower - ratio(m_fireData.fillTime, m_fireData.bulletIntervalTime) * step);
    } else {
        fillFirePower = std::min(full, fillFirePower + step);
        // The fire effect outlasts the last shot by fillTime, so short pauses between shots do not
        // make it flicker.
        if (!fireParticles.empty() && now() > m_lastFireTime + m_fireData.fillTime)
            activeHoldParticle(fireParticles, false);
        // One shell is won back per step at most: with fillTime 2 and 3 left, the fourth comes
        // when the store reaches 8. The minimum below holds the count at its maximum, and the
        // callback runs only on a real gain.
        if (fillFirePower >= m_fireData.fillTime * static_cast<float>(m_fireData.leftBulletCount + 1)) {
            const int n = std::min(m_fireData.maxBulletCount, m_fireData.leftBulletCount + 1);
            if (n > m_fireData.leftBulletCount) {
                m_fireData.leftBulletCount = n;
                if (m_reloadCallback) m_reloadCallback();
            }
        }
    }
    if (waitLoadBulletTime > 0 && now() >= waitLoadBulletTime) _loadBullet();
}

// Returns whether the charge still runs and puts the step reached in step. With times of 1000 and
// 2000 and a start at 10, a call at 11.5 gives true and step 0, at 12.3 true and 1, at 12.6 false
// and 2.
bool FireControlEx::getPrepareStep(int& step) const {
    step = 0;
    const std::vector<float> none;
    const std::vector<float>& times = prepareStepTimes ? *prepareStepTimes : none;
    float last = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Seconds since the charge passed this time, negative while it is still ahead. After the
        // loop it holds the value of the last entry.
        last = now() - (times[i] * 0.001f + prepareFireTime);
        if (last > 0) step = static_cast<int>(i) + 1;
    }
    // A finished charge is held for another half second. Without any times last stays 0, so the
    // charge counts as running for ever and prepareUpdate never fires it by itself; releasing the
    // trigger still does.
    const bool running = step < static_cast<int>(times.size()) || last <= 0.5f;
    if (running) step = std::max(0, step - 1);
    return running;
}

void FireControlEx::prepareUpdate() {
    int step = 0;
    // A charge held to its end fires on its own; one released earlier is fired by fireStopRequest.
    if (prepareFireTime != 0 && !getPrepareStep(step) && canFireControl) _fire();
    // A held trigger starts the next charge as soon as the shot interval has passed.
    if (m_autoFire) {
        if (now() >= m_lastFireTime + m_fireData.bulletIntervalTime)
            firePrepareRequire();
        else if (m_fireData.leftBulletCount == 0 && curReadyBulletCount == 0)
            m_autoFire = false;
    }
    if (waitLoadBulletTime > 0 && now() >= waitLoadBulletTime) _loadBullet();
}

// Starts a charge only with a loaded shell, no running charge and no pending load. The room is
// told before the local start.
void FireControlEx::firePrepareRequire() {
    if (now() - m_lastFireTime < m_fireData.bulletIntervalTime || prepareFireTime != 0 ||
        curReadyBulletCount == 0 || waitLoadBulletTime != 0)
        return;
    if (RoomCaster* room = RoomCaster::instance) room->sevRoomFirePrepareRequest(m_fireData.ownerEntityId);
    clientFirePrepare();
}

void FireControlEx::clientFirePrepare() {
    // A second call leaves the running charge alone, so its start time and with it the step
    // reached are kept.
    if (prepareFireTime != 0) return;
    prepareFireTime = now();
    activeHoldParticle(prepareParticles, true);
}

// ---- requests

void FireControlEx::fireRequest() {
    // Repeated requests while the trigger is held do nothing.
    if (!canFireControl || m_autoFire) return;
    if (fireControlType == FCT_PREPARE) firePrepareRequire();
    m_autoFire = true;
}

void FireControlEx::fireStopRequest() {
    // Cleared before the shot so that prepareUpdate does not begin another charge. If the charge
    // has already gone off, _fire refuses because prepareFireTime is 0.
    m_autoFire = false;
    if (fireControlType == FCT_PREPARE && canFireControl) _fire();
}

bool FireControlEx::fire() {
    return canFireControl && _fire();
}

bool FireControlEx::canReload() const {
    return m_fireData.clipCount >= 1 && checkLeftBullet;
}

void FireControlEx::fireReloadRequest() {
    // A negative reloadTime marks a weapon that cannot reload, and a pending deadline is not
    // restarted.
    if (m_fireData.reloadTime < 0 || !checkLeftBullet || waitLoadBulletTime > 0) return;
    m_autoFire = false;
    // The shells left are given up. The zero count blocks _fire during the wait and makes
    // _loadBullet refill the magazine from clipCount afterwards.
    m_fireData.leftBulletCount = 0;
    waitLoadBulletTime = now() + m_fireData.reloadTime;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_FIRE_BULLET_UPDATE), m_fireData.reloadTime,
                         false);
}

// ---- HUD

float FireControlEx::getReloeadProgress() const {
    // -1 tells the caller that there is no progress to show: the weapon cannot reload, or it has
    // neither shells nor a clip.
    if (m_fireData.reloadTime < 0 ||
        (checkLeftBullet && m_fireData.leftBulletCount <= 0 && m_fireData.clipCount == 0))
        return -1;
    // For self-filling weapons the value is the filled share and rises; for the others below it is
    // the share of the wait still to go and falls.
    if (autoFillBullet)
        return ratio(fillFirePower, static_cast<float>(m_fireData.maxBulletCount) * m_fireData.fillTime);
    if (waitLoadBulletTime == INVALID_LOAD_TIME) return 1;
    const float wait = m_fireData.clipCount >= 1 ? m_fireData.reloadTime : m_fireData.bulletIntervalTime;
    // With a reload of 4 seconds and 1 left the result is 0.25. Without a deadline the difference
    // is negative and is clamped to 0.
    return std::clamp(ratio(waitLoadBulletTime - now(), wait), 0.0f, 1.0f);
}

float FireControlEx::getCurLeftBulletPercent() const {
    return ratio(static_cast<float>(m_fireData.leftBulletCount),
                 static_cast<float>(m_fireData.maxBulletCount));
}

// The moment the ready animation of the latest volley ends, on the same clock as the deadlines.
float FireControlEx::getLastShootReady() const {
    return m_lastFireTime + ani_shootReady.time;
}

void FireControlEx::onDead() {
    if (animator && animator->parameterCount() > 0) animator->SetTrigger("dead");
}

void FireControlEx::onReborn() {
    if (animator && animator->parameterCount() > 0) animator->SetTrigger("reborn");
}

// ---- locks

void FireControlEx::lockActive(engine::Transform* lockRoot, bool focuslockerRaySrc) {
    // The caster is built once and keeps its range, count and angle until lockDisable; a further
    // call only looks up the owner again.
    if (!lockHandle) {
        const int count = maxLockCount != 0 ? maxLockCount : m_fireData.onceBullet;
        // Has to be set before the caster is built, because getLockTransPoint prefers this source
        // over the others.
        if (focuslockerRaySrc) lockerRaySrc = lockRoot;
        float angle = m_fireData.attackangle;
        // No angle of its own: the host supplies a default that depends on the lock count.
        if (angle <= 0) {
            FrameHost* host = frameHost();
            angle = host ? host->lockDefaultAngle(count) : FrameHost::defaultLockAngle(count);
        }
        lockHandle = std::make_unique<LockCaster>(getLockTransPoint(), m_fireData.bulletMaxDistance, count,
                                                  isGuidance, lockOffset, angle);
    }
    owner = avatarOf(m_fireData.ownerEntityId);
}

void FireControlEx::lockDisable() {
    lockHandle.reset();
    owner = nullptr;
}

std::vector<LockData> FireControlEx::getLocks() const {
    return lockHandle ? lockHandle->lockedEntitys : std::vector<LockData>{};
}

std::vector<LockData> FireControlEx::getUILocks() const {
    return lockHandle ? lockHandle->uilockedEntitys : std::vector<LockData>{};
}

// The order of preference matters: a configured ray source, then a lone fire point of an unguided
// weapon, then the turret, then the weapon itself. The last line also works before Awake has set
// mTrans.
engine::Transform* FireControlEx::getLockTransPoint() const {
    if (lockerRaySrc) return lockerRaySrc.get();
    if (firePoints.size() == 1 && !isGuidance && firePoints[0]) return firePoints[0].get();
    if (m_TurretControl) return m_TurretControl->transform();
    return mTrans ? mTrans : transform();
}

float FireControlEx::fireLockDistance(engine::Transform* target) const {
    // Returns 0 without a caster too, so 0 does not prove that the target is close.
    return lockHandle ? lockHandle->lkcDistance(target) : 0.0f;
}

void FireControlEx::fireLockUpdate() {
    if (!lockHandle) return;
    // The caster reads the aim only on the steps it searches (at most every lockCheckRate seconds):
    // the barrel's forward is worked out only for those.
    if (m_TurretControl)
        lockHandle->lkcUpdate(
            owner, lockHandle->searchesNow() ? m_TurretControl->turretGetFireForward() : glm::vec3(0.0f),
            false);
    else
        lockHandle->lkcUpdate(owner, glm::vec3(0.0f), true);
}

// ---- volleys

bool FireControlEx::_fire() {
    // These checks come before any change, so a refused shot leaves charge, counts and deadlines
    // as they were. A limit time of 0 means no volley has set one yet.
    if (m_fireData.reloadTime < 0) return false;
    if (m_nextLimitFireTime != 0 && now() < m_nextLimitFireTime) return false;
    if (checkLeftBullet && m_fireData.leftBulletCount == 0) return false;
    if (checkLoadBulletBeforeFire && curReadyBulletCount == 0) return false;
    if (fireControlType == FCT_PREPARE && prepareFireTime == 0) return false;

    int step = 0;
    if (prepareStepTimes) {
        // The step is measured from prepareFireTime, so it has to be read before that is cleared.
        getPrepareStep(step);
        prepareFireTime = 0;
    }
    std::vector<std::shared_ptr<protocol::RoomBullet>> bullets;
    // Without a caster the list stays empty: the volley still runs its timers and effects but
    // launches no shell.
    if (lockHandle) {
        tmpLockDatas = lockHandle->lockedEntitys;
        const auto locks = volleyLockIndices(m_fireData.onceBullet, static_cast<int>(tmpLockDatas.size()));
        auto& random = engine::Random::current();
        for (const int lockIndex : locks) {
            auto bullet = std::make_shared<protocol::RoomBullet>();
            // The id carries shooter and weapon; the volley later checks it against the weapon
            // held at that time.
            bullet->set_id(
                protocol::ShotIdCounter::process().next(m_fireData.ownerEntityId, m_fireData.equipno));
            const LockData lock =
                lockIndex >= 0 ? tmpLockDatas[static_cast<std::size_t>(lockIndex)] : LockData{};
            bullet->set_targetid(lock.entityId);
            bullet->set_targetpart(lock.lockPartIdx);
            // Starts outside the unit circle so that the loop draws at least once. Points outside
            // are drawn again, which keeps the spread even over the disc: (0.8, 0.7) gives 1.13
            // and is rejected, (0.6, 0.5) gives 0.61 and is kept.
            glm::vec2 spread{1.0f};
            while (glm::dot(spread, spread) > 1.0f)
                spread = {random.between(-10000, 10000) / 10000.0f, random.between(-10000, 10000) / 10000.0f};
            // hit scales the spread. With hit 2, the point (0.6, 0.5) turns the shot by -1.2 about
            // x and 1 about y; the sign of the first angle does not depend on the draw.
            const glm::quat deviation = engine::Transform::fromEuler(
                {-std::abs(spread.x) * m_fireData.hit, spread.y * m_fireData.hit, 0});
            glm::vec3 direction;
            if (lock.entityId != 0) {
                // The live position of the target is used unless the lock asks for its stored
                // point or has no transform.
                const glm::vec3 aim = lock.usePos || !lock.target ? lock.targetPos : lock.target->position();
                direction = deviation * (aim - lockHandle->lkcGetLockPoint());
            } else if (m_TurretControl) {
                direction = deviation * m_TurretControl->turretGetFireForward();
            } else {
                direction = deviation * glm::normalize(getLockTransPoint()->forward());
            }
            bullet->set_direction(protocol::RoomVectors::fromScene(direction));
            bullet->set_preparetype(step);
            bullet->set_equipno(m_fireData.equipno);
            bullets.push_back(std::move(bullet));
        }
    }
    // Orders the shells by how far their targets lie to one side, so that neighbouring fire points
    // serve neighbouring targets. Facing along +z, targets at x = -3 and x = 2 yield -3 and 2, so
    // the first goes earlier. Missing targets count as 0, and the stable sort keeps shells of one
    // target in their order.
    if (bullets.size() > 1) {
        engine::Transform* reference = m_TurretControl ? m_TurretControl->transform() : mTrans;
        const auto side = [reference](const std::shared_ptr<protocol::RoomBullet>& bullet) {
            const Avatar* target = avatarOf(bullet->targetid());
            if (!target || !reference) return 0.0f;
            return glm::cross(reference->forward(), target->transform()->position() - reference->position())
                .y;
        };
        std::stable_sort(bullets.begin(), bullets.end(),
                         [&side](const auto& a, const auto& b) { return side(a) < side(b); });
    }
    // Announces the last shot of a temporary weapon when this volley uses up its shells, for
    // example 2 bullets with 2 left. It comes after the sort, so the id is that of the shell
    // launched last.
    if (!bullets.empty() && static_cast<int>(bullets.size()) >= m_fireData.leftBulletCount &&
        isTempEquip(m_fireData.equipno) && m_fireData.turretdrop == 0 && isOwnersPlayerTank())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_WAIT_WEAPON_CD), bullets.back()->id(),
                             false);
    if (RoomCaster* room = RoomCaster::instance) {
        // The sign of the owner id picks the request: positive goes as a normal shot, negative as
        // a building's, which also needs the weapon number. An owner id of 0 sends nothing.
        if (m_fireData.ownerEntityId > 0)
            room->sevRoomFireRequest(bullets, m_fireData.ownerEntityId);
        else if (m_fireData.ownerEntityId < 0)
            room->sevRoomBuildingFireRequest(bullets, m_fireData.ownerEntityId, m_fireData.equipno);
    }
    // The local volley starts whatever the room may answer.
    fire(bullets, true);
    return true;
}

// Expects k to be inside loadedBullets and the bullet to have a direction; volley checks both.
// target is passed by reference and lives for the whole volley, so a shell that finds no target of
// its own goes on with the one before.
void FireControlEx::launch(const protocol::RoomBullet& rmBullet, std::size_t k, bool isPlayerControl,
                           engine::Transform*& target) {
    if (k < ani_shootStart.size()) {
        AnimationData& start = ani_shootStart[k];
        if (animator && !start.name.empty()) animator->Play(start.name);
        if (start.audioSrc) start.audioSrc->Play();
        for (auto& entry : start.psDatas) {
            if (!FrameHost::battleEffectsOff() && entry.ps) {
                // A prefab effect is attached to the shell so that it travels along; this needs
                // the slot to be still filled, which volley clears only after the call.
                if (entry.isPrefab)
                    ParticleManager::ptmAttach(entry.ps.get(), glm::vec3(0.0f), glm::vec3(0.0f), 0,
                                               loadedBullets[k] ? loadedBullets[k]->transform() : nullptr);
                else
                    entry.ps->SetActive(true);
            }
            if (entry.audioSrc) entry.audioSrc->PlayOneShot(entry.audioSrc->clip);
        }
    }
    if (const Avatar* entity = avatarOf(rmBullet.targetid())) {
        target = entity->getLockData(rmBullet.targetpart()).target.get();
    } else if (!targetTest.empty() && curReadyBulletCount >= static_cast<int>(targetTest.size())) {
        target = targetTest[std::min(k, targetTest.size() - 1)].get();
    }
    engine::GameObject* shell = loadedBullets[k].get();
    auto* bullet = shell ? shell->GetComponent<BulletBase>() : nullptr;
    if (!bullet) return;
    const glm::vec3 direction = protocol::RoomVectors::toScene(*rmBullet.direction());
    bullet->bulletId = rmBullet.id();
    bullet->destroyTime = m_fireData.bulletAutoDestroyTime;
    bullet->speed = m_fireData.speed;
    bullet->damageRate = m_fireData.bulletIntervalTime;
    bullet->bulletMaxDistance = m_fireData.bulletMaxDistance;
    bullet->attackangle = m_fireData.attackangle;
    bullet->attackradius = m_fireData.attackradius;
    bullet->isTargetPosRange = isTargetPosRange;
    bullet->isPlayer = isPlayerControl;
    // Runs while the shell is still on its waiting layer, so the local player's aiming ray passes
    // through it.
    const BulletTargetInfo aim = getBulletTarget(rmBullet.targetid(), target, direction,
                                                 k < firePoints.size() ? firePoints[k].get() : nullptr);
    if (isOwnersPlayerTank() && bullet->bulletModel)
        TankUtils::tkuSetLayer(bullet->bulletModel.get(), true, 0);
    bullet->Fire(m_fireData.ownerEntityId, aim, direction, rmBullet.equipno(), 0);
}

BulletTargetInfo FireControlEx::getBulletTarget(std::int64_t guid, engine::Transform* target,
                                                const glm::vec3& direction,
                                                engine::Transform* firePointTrans) {
    // One entry per target id, made on first use and overwritten below; the caller receives a
    // copy.
    BulletTargetInfo& stored = bulletTargetInfos[guid];
    std::int64_t hitId = 0;
    const float maxDist = m_fireData.bulletMaxDistance;
    engine::Transform* origin = getLockTransPoint();
    // Where nothing is hit, the aim is a point along the direction, scaled by the maximum
    // distance.
    glm::vec3 aim = origin->position() + direction * maxDist;
    // A guided shot with a target follows that target, so it needs no ray.
    if (!(isGuidance && target)) {
        const glm::vec3 start = origin->position() + origin->forward() * lockOffset;
        // Each cleared bit takes one layer out of the ray: layer 2 always, 15 for temporary
        // weapons, 9 for the local player's own waiting shells.
        int mask = ~(1 << 2);
        if (isTempEquip(m_fireData.equipno)) mask &= ~(1 << 15);
        if (isOwnersPlayerTank()) mask &= ~(1 << 9);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(start, direction, hit, maxDist + 1, mask)) {
            aim = hit.point;
            // The ray starts at the lock point, which may lie behind the muzzle. With the muzzle 2
            // away, an avatar struck at 1.5 stands closer than the shell's starting point, so its
            // id is handed over as already hit. Otherwise hitId stays 0.
            const float muzzle = firePointTrans ? glm::distance(start, firePointTrans->position()) : 0.0f;
            if (hit.distance <= muzzle && hit.transform)
                if (const auto* struck = hit.transform->gameObject()->GetComponentInParent<Avatar>())
                    hitId = struck->entityId();
        }
    }
    FrameHost* host = frameHost();
    const bool aimAtTarget = target && ((host && host->controlAutoLock()) || isGuidance || isTargetPosRange);
    stored.shooterRaySrcPosition = mTrans ? mTrans->position() : glm::vec3(0.0f);
    stored.targetPosition = aimAtTarget ? target->position() : aim;
    stored.targetTrans = target;
    stored.hitId = hitId;
    stored.hitRadius = hitRadius;
    return stored;
}

void FireControlEx::fire(const std::vector<std::shared_ptr<protocol::RoomBullet>>& rmBullets,
                         bool isPlayerControl) {
    // The callback runs only for a volley that really starts.
    if (!isActiveAndEnabled() || !mTrans) return;
    if (m_fireCallback) m_fireCallback();
    StartCoroutine(volley(rmBullets, isPlayerControl));
}

// Takes the bullets by value: the coroutine outlives the call to fire, whose reference may be gone
// after the first wait.
engine::Routine FireControlEx::volley(std::vector<std::shared_ptr<protocol::RoomBullet>> bullets,
                                      bool isPlayerControl) {
    if (checkLoadBulletBeforeFire) {
        // Ends before any deadline is set, so the weapon is not slowed by a volley that never ran.
        if (curReadyBulletCount < m_fireData.onceBullet) co_return;
    } else {
        _loadBullet();
    }
    // The times are set before the first wait, so the mode updates already respect them while the
    // ready animation plays.
    m_lastFireTime = now();
    // With 4 shells loaded and 2 per volley, 2 stay loaded and only the shot interval applies.
    // Otherwise a load is due as well.
    if (curReadyBulletCount > m_fireData.onceBullet) {
        m_nextLimitFireTime = now() + m_fireData.bulletIntervalTime;
    } else {
        // With 3 left and 3 per volley nothing remains, so the longer reload time applies; with 4
        // left and 2 per volley it is still the interval.
        const bool emptied = m_fireData.leftBulletCount - m_fireData.onceBullet < 1 && checkLeftBullet &&
                             m_fireData.clipCount >= 1;
        m_nextLimitFireTime = now() + (emptied ? m_fireData.reloadTime : m_fireData.bulletIntervalTime);
        waitLoadBulletTime = m_nextLimitFireTime;
    }
    const std::int64_t ownerId = m_fireData.ownerEntityId;
    prepareFireTime = 0;
    // The weapon may have changed since the shots were numbered. An empty list has no id to
    // compare and counts as this weapon's.
    const bool ours =
        bullets.empty() || protocol::ShotId::isFromWeapon(bullets.front()->id(), m_fireData.equipno);
    if (!ours) {
        // Shared by all weapons of the process, so each shooter is logged once however many
        // foreign volleys follow.
        static std::set<std::int64_t> reported;  // shooters whose foreign volleys were logged
        const std::int64_t shooter = protocol::ShotId::shooterOf(bullets.front()->id());
        if (reported.insert(shooter).second)
            Logger::LogWarning("volley " + bullets.front()->id() + " is not of weapon " + m_fireData.equipno +
                                   "; nothing fired",
                               "white");
    }
    if (ours) {
        if (fireControlType == FCT_PREPARE) {
            activeHoldParticle(prepareParticles, false);
        } else if (fireControlType == FCT_FILL) {
            activeHoldParticle(fireParticles, true);
        } else {
            showFireParticle();
            activeHoldParticle(fireParticles, true);
        }
        if (animator) {
            if (!ani_shootReady.name.empty()) animator->Play(ani_shootReady.name);
            if (ani_shootReady.audioSrc) ani_shootReady.audioSrc->Play();
            if (ani_shootReady.time > 0) {
                if (auto* tank = dynamic_cast<TankAvatar*>(avatarOf(ownerId))) {
                    // Physics are off for the length of the ready animation. The avatar is looked
                    // up again afterwards because it may have disappeared during the wait.
                    tank->tnkPhysicsState(false);
                    co_await engine::WaitForSeconds{ani_shootReady.time};
                    if (auto* still = dynamic_cast<TankAvatar*>(avatarOf(ownerId)))
                        still->tnkPhysicsState(true);
                }
            }
        }
        if (m_TurretControl) m_TurretControl->ShowFireWastegasParticle(true);
        engine::Transform* target = nullptr;
        for (std::size_t i = 0;
             static_cast<int>(i) < m_fireData.onceBullet && curReadyBulletCount > 0 && i < bullets.size();
             ++i) {
            // The index carries over between volleys, so the next one goes on at the fire point
            // after the last used.
            const int k = curFirePointIdx;
            if (k >= static_cast<int>(loadedBullets.size())) {
                Logger::LogError("loadBullets count = " + std::to_string(loadedBullets.size()) +
                                     " curFirePointIdx = " + std::to_string(k) + " out of range",
                                 "white");
                co_return;
            }
            if (!aimable(*bullets[i])) {
                Logger::LogWarning("bullet " + bullets[i]->id() + " has no usable direction", "white");
                // The shell is not used up: the next bullet record takes the same fire point.
                continue;
            }
            launch(*bullets[i], static_cast<std::size_t>(k), isPlayerControl, target);
            // Counted down after launch, which still needs the shell in its slot, and before the
            // broadcast, which depends on the new count.
            --m_fireData.leftBulletCount;
            loadedBullets[static_cast<std::size_t>(k)] = nullptr;
            --curReadyBulletCount;
            // With 3 fire points the order is 0, 1, 2, 0.
            curFirePointIdx = firePoints.empty() ? 0 : (k + 1) % static_cast<int>(firePoints.size());
            if (isOwnersPlayerTank()) {
                float wait = m_fireData.bulletIntervalTime;
                // A self-filling weapon has no wait to show; an emptied magazine with a clip shows
                // the reload time instead of the interval.
                if (fireControlType == FCT_FILL)
                    wait = 0;
                else if (m_fireData.leftBulletCount == 0 && m_fireData.clipCount >= 1)
                    wait = m_fireData.reloadTime;
                Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_FIRE_BULLET_UPDATE), wait, false);
            }
            // Pauses after each full group: with a group size of 2, after shells 2 and 4. A size
            // of 0 would make fmod yield no number, so it is ruled out first.
            if (bulletDelayTime > 0 && bulletDelayFireCount != 0 &&
                std::fmod(static_cast<float>(i + 1), bulletDelayFireCount) == 0)
                co_await engine::WaitForSeconds{bulletDelayTime};
        }
        if (autoFillBullet && m_fireData.leftBulletCount == 0) m_autoFire = false;
    }
    // Looked up afresh, as the pauses above may have outlasted the avatar. This also runs for a
    // volley that was not of this weapon.
    if (auto* tank = dynamic_cast<TankAvatar*>(avatarOf(ownerId)); tank && tank->chrGetType() != "npc")
        tank->resetCachePd(m_fireData.equipno);
}

// ---- effects

void FireControlEx::activeHoldParticle(std::vector<LocalFireParticleData>& particle, bool isEnable) {
    if (FrameHost::battleEffectsOff()) return;
    for (auto& entry : particle) {
        // Only a change of state does anything. fillUpdate calls this step after step, and without
        // the check the sounds would be stopped or restarted each time.
        if (entry.enable == isEnable) continue;
        entry.enable = isEnable;
        switchEffect(entry.ps.get(), isEnable);
        if (!entry.audioSrc) continue;
        if (!isEnable)
            entry.audioSrc->Stop();
        else if (entry.isLoop)
            entry.audioSrc->Play();
        else
            entry.audioSrc->PlayOneShot(entry.audioSrc->clip);
    }
}

void FireControlEx::initParticle() {
    // Loading may finish after this weapon is gone; the callback tests the reference before it
    // stores the prefab.
    engine::Ref<FireControlEx> alive(this);
    for (const RunTimeParticleData& entry : prt_startIds) {
        const std::string name = entry.effectName();
        if (name.empty()) continue;
        TemplateLibrary::current().load(name, name, [alive, name](engine::GameObject* loaded) {
            if (alive && loaded) alive->particlePrefabs[name] = loaded;
        });
    }
}

void FireControlEx::showFireParticle() {
    if (FrameHost::battleEffectsOff()) return;
    isShowHoldParticle = true;
    if (prt_startIds.empty() || particlePrefabs.empty()) return;
    const std::string key = gameObject()->name() + "_fire";
    for (const RunTimeParticleData& entry : prt_startIds) {
        engine::Transform* at = entry.attachPoint.get();
        if (!at) continue;
        // The loaded prefab has priority; the entry's own object fills in while loading is
        // unfinished or has failed.
        const auto found = particlePrefabs.find(entry.effectName());
        engine::GameObject* effect =
            found != particlePrefabs.end() && found->second ? found->second.get() : entry.prefabObj.get();
        // A destroy time of 0 ties the effect to its attach point; with any other time it gets no
        // parent and is only placed there.
        if (effect)
            ParticleManager::ptmAttach(effect, at->position(), at->eulerAngles(), entry.destroyTime,
                                       entry.destroyTime == 0 ? at : nullptr);
        if (entry.audio) playEntrySound(key, at->position(), entry.audio, nullptr, entry, true, true);
    }
}

// Does not ask whether effects are switched off, so effects started earlier can still be stopped
// after that setting changes.
void FireControlEx::hideFireParticle() {
    if (!isShowHoldParticle) return;
    isShowHoldParticle = false;
    for (auto& entry : fireParticles) {
        switchEffect(entry.ps.get(), false);
        if (entry.audioSrc) entry.audioSrc->Stop();
    }
}

void FireControlEx::describe(engine::TypeBuilder<FireControlEx>& t) {
    // The keys are spelled apart from the members, so renaming a member leaves its key as it is.
    t.field("fireControlType", &FireControlEx::fireControlType)
        .field("checkLoadBulletBeforeFire", &FireControlEx::checkLoadBulletBeforeFire)
        .field("allowAutoFire", &FireControlEx::allowAutoFire)
        .field("bulletPrefab", &FireControlEx::bulletPrefab)
        .field("animator", &FireControlEx::animator)
        .field("lockerRaySrc", &FireControlEx::lockerRaySrc)
        .field("checkLeftBullet", &FireControlEx::checkLeftBullet)
        .field("isGuidance", &FireControlEx::isGuidance)
        .field("isTargetPosRange", &FireControlEx::isTargetPosRange)
        .field("lockOffset", &FireControlEx::lockOffset)
        .field("prepareConfigKey", &FireControlEx::prepareConfigKey)
        .field("firePoints", &FireControlEx::firePoints)
        .field("bulletFlyradianY", &FireControlEx::bulletFlyradianY)
        .field("autoFillBullet", &FireControlEx::autoFillBullet)
        .field("targetTest", &FireControlEx::targetTest)
        .field("bulletDelayTime", &FireControlEx::bulletDelayTime)
        .field("bulletDelayFireCount", &FireControlEx::bulletDelayFireCount)
        .field("maxLockCount", &FireControlEx::maxLockCount)
        .field("hitRadius", &FireControlEx::hitRadius)
        .field("reloadAudioClip", &FireControlEx::reloadAudioClip);
}

}  // namespace game

/*
 * Drives the weapon on the same object from the space bar or from `fsFire`, with numbers taken
 * from its own fields instead of a battle. `Start` finds the weapon, gives it a child object as
 * lock root and then initialises it with a shell loaded. From then on `Update` turns key changes
 * into fire and stop requests. The hit listener added in `Start` is removed in `OnDestroy`.
 */
#include "battle/tanks/weapons/FireSimulation.h"

#include <algorithm>

#include "battle/tanks/entity/TurretController.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/InputKeys.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "resources/AudioManager.h"

namespace game {

void FireSimulation::Awake() {
    mTrans_ = transform();
}

void FireSimulation::Start() {
    if (AudioManager* audio = AudioManager::instance())
        audio->admSetVolumeSetting(AudioManager::AUDIO_VOLUME_EFFECT_KEY, 1);
    engine::PlayerPrefs::Save();
    fireHandle = GetComponent<FireControlEx>();
    turretControl = GetComponent<TurretController>();
    // Kept in a member because `OnDestroy` has to pass this same callback to remove the listener.
    bulletHit_ = Callback<std::string>::bind(this, &FireSimulation::msgBulletHit);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT), bulletHit_);
    auto* point = engine::GameObject::Create("lockRayPoint");
    point->transform()->SetParent(mTrans_, true);
    lockPoint = point->transform();
    if (fireHandle) {
        fireHandle->lockActive(lockPoint, false);
        fireHandle->Init(fireBaseData, true);
    }
}

void FireSimulation::Update() {
    const bool space = engine::InputKeys::GetKey("space");
    // `spaceHeld_` holds the key state of the previous frame, so only a change counts: a key held
    // for 30 frames gives one request, not 30. A press is ignored while `m_autoFire` is on, but a
    // release still sends the stop.
    if (fireHandle && space && !spaceHeld_ && !fireHandle->m_autoFire) fireHandle->fireRequest();
    if (fireHandle && !space && spaceHeld_) fireHandle->fireStopRequest();
    spaceHeld_ = space;
}

void FireSimulation::OnDestroy() {
    CancelInvoke();
    // The callback is empty if `Start` never ran, and then there is no listener to remove.
    if (bulletHit_) Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_BULLET_HIT), bulletHit_);
}

void FireSimulation::msgBulletHit(std::string bulletId) {
    // An id that is not in the list is ignored, and a duplicate id loses one entry per hit.
    const auto it = std::find(waitBulletHit_.begin(), waitBulletHit_.end(), bulletId);
    if (it != waitBulletHit_.end()) waitBulletHit_.erase(it);
}

void FireSimulation::fsAutoLock() {
    // Cleared before the parent is tested, so a missing parent leaves an empty list and not the
    // targets of an earlier call.
    lockTargets.clear();
    if (!targetParent) return;
    for (int i = 0; i < targetParent->childCount(); ++i) lockTargets.emplace_back(targetParent->GetChild(i));
}

void FireSimulation::fsFire() {
    fsAutoLock();
    if (fireHandle) fireHandle->fireRequest();
}

void FireSimulation::describe(engine::TypeBuilder<FireSimulation>& t) {
    using D = FireControlEx::FireBaseData;
    // The record is no field of its own here: each of its numbers is registered through a pair of
    // member pointers, first to the record and then to the number inside it.
    constexpr auto data = &FireSimulation::fireBaseData;
    t.field("targetParent", &FireSimulation::targetParent)
        .field("lockTargets", &FireSimulation::lockTargets)
        .field("fireBaseData.speed", data, &D::speed)
        .field("fireBaseData.onceBullet", data, &D::onceBullet)
        .field("fireBaseData.leftBulletCount", data, &D::leftBulletCount)
        .field("fireBaseData.clipCount", data, &D::clipCount)
        .field("fireBaseData.hit", data, &D::hit)
        .field("fireBaseData.maxBulletCount", data, &D::maxBulletCount)
        .field("fireBaseData.reloadTime", data, &D::reloadTime)
        .field("fireBaseData.fillTime", data, &D::fillTime)
        .field("fireBaseData.bulletIntervalTime", data, &D::bulletIntervalTime)
        .field("fireBaseData.bulletMaxDistance", data, &D::bulletMaxDistance)
        .field("fireBaseData.attackradius", data, &D::attackradius)
        .field("fireBaseData.attackangle", data, &D::attackangle)
        .field("fireBaseData.bulletAutoDestroyTime", data, &D::bulletAutoDestroyTime)
        .field("fireBaseData.ownerEntityId", data, &D::ownerEntityId)
        .field("fireBaseData.equipno", data, &D::equipno)
        .field("fireBaseData.equiplv", data, &D::equiplv)
        .field("fireBaseData.turretdrop", data, &D::turretdrop);
}

}  // namespace game

/*
 * Prepares the control component of a building's model, and its weapon if it has one. Awake
 * creates the lock ray point; npcControlInit then links the control to its building, looks up the
 * NPC row and turns the first equipment into weapon data. That data combines equipment properties
 * with limits from the room record. A building without a weapon or equipment is linked but gets no
 * weapon setup.
 */
#include "battle/flow/npc/NPCControlBase.h"

#include <cmath>

#include "battle/flow/npc/NPCBuilding.h"
#include "battle/flow/npc/NpcLookups.h"
#include "battle/tanks/entity/LockData.h"
#include "battle/tanks/entity/TurretController.h"
#include "data/DataNpc.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperTank.h"
#include "protocol/room/room_records.h"

namespace game {

void NPCControlBase::describe(engine::TypeBuilder<NPCControlBase>& t) {
    t.field("fireControl", &NPCControlBase::fireControl)
        .field("lockPoints", &NPCControlBase::lockPoints)
        .field("hp_point", &NPCControlBase::hp_point);
}

void NPCControlBase::Awake() {
    mTrans = transform();
    InitLockPoint();
}

void NPCControlBase::InitLockPoint() {
    auto* ray = engine::GameObject::Create("lockRayPoint");
    // Awake sets mTrans first; the fallback to transform() covers a call made before that.
    ray->transform()->SetParent(mTrans ? mTrans : transform(), true);
    lockPoint = ray->transform();
}

void NPCControlBase::npcPrepareStep(std::function<void()> done) {
    // The base version calls back before it returns; overrides may delay it, so callers must not
    // rely on either timing.
    if (done) done();
}

FireControlEx::FireBaseData NPCControlBase::fireBaseData(
    const std::string& equipno, const protocol::RoomBuilding& record, bool checkLeftBullet,
    const std::function<float(const std::string&)>& property) {
    FireControlEx::FireBaseData data;
    const float fireRate = property("ui_property_firerate");
    data.speed = property("ui_property_flyvelocity");
    data.onceBullet = static_cast<int>(property("ui_property_onebullet"));
    // The record's bullet limit fills the remaining count only when the weapon checks it;
    // otherwise that count is 0, while maxBulletCount is set in both cases.
    data.leftBulletCount = checkLeftBullet ? record.maxbullet() : 0;
    data.clipCount = static_cast<int>(property("ui_property_clipcount"));
    data.hit = 0;
    data.maxBulletCount = record.maxbullet();
    // The fraction is dropped, not rounded: 2.7 becomes 2.
    data.reloadTime = std::trunc(property("ui_property_reloadclip"));
    // The rate is divided by 1000, so 500 gives 0.5 for both the fill time and the interval
    // between bullets.
    data.fillTime = fireRate / 1000.0f;
    data.bulletIntervalTime = fireRate / 1000.0f;
    data.bulletMaxDistance = property("ui_property_range");
    data.attackradius = property("ui_property_attackradius");
    data.attackangle = property("ui_property_attackangle");
    data.bulletAutoDestroyTime = static_cast<float>(record.fireKeepTime()) / 1000.0f;
    data.ownerEntityId = record.id();
    data.equipno = equipno;
    data.equiplv = 0;
    data.turretdrop = 0;
    return data;
}

void NPCControlBase::npcControlInit(NPCBuilding* npcBuilding,
                                    const std::shared_ptr<protocol::RoomBuilding>& rmBuilding,
                                    TurretController* turretControl) {
    // The owner is set before the checks below, so it is known even when the record, row or weapon
    // is missing.
    ownerNpcBuilding = npcBuilding;
    if (!rmBuilding) return;
    buildingno = rmBuilding->buildingno();
    controlId = rmBuilding->controlby();
    const auto row = findNpcRow(buildingno);
    if (!row) {
        engine::Debug::LogError("building " + std::to_string(rmBuilding->id()) + ": no NPC row '" +
                                buildingno + "'; its control stays uninitialised");
        return;
    }
    const auto& equips = row->npcEquipnos;
    FireControlEx* weapon = fireControl.get();
    if (!weapon || !equips || equips->empty()) return;
    if (!lockPoint) lockPoint = mTrans;
    // The ray source is the weapon's own if set, else its fire point if there is exactly one. With
    // several fire points no single one is chosen, and the control's transform is used.
    engine::Transform* raySource = mTrans;
    if (weapon->lockerRaySrc)
        raySource = weapon->lockerRaySrc.get();
    else if (weapon->firePoints.size() == 1 && weapon->firePoints.front())
        raySource = weapon->firePoints.front().get();
    if (lockPoint && raySource) lockPoint->setPosition(raySource->position());
    const std::string& equipno = equips->front();
    const auto data = fireBaseData(
        equipno, *rmBuilding, weapon->checkLeftBullet,
        [&](const std::string& key) { return HelperTank::hlpGetTankPropertyDefault(key, equipno); });
    // A fireKeepTime of 0 in the record turns automatic target search on; 3000 gives 3.0 and turns
    // it off.
    autoSerachTarget = data.bulletAutoDestroyTime == 0;
    weapon->Init(data, true);
    if (turretControl)
        turretControl->rotateSpeed =
            HelperTank::hlpGetTankPropertyDefault("ui_property_turretrotation", equipno);
}

}  // namespace game
